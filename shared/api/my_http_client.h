#pragma once

#include "shared/api/my_http_result.h"
#include "shared/api/my_url.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <memory>

class QNetworkAccessManager;

// How one exchange is made: the long-lived manager and the two time-outs.
struct MyHttpOptions
{
    QPointer<QNetworkAccessManager> manager;
    qint64 connectTimeoutMs = 30'000;
    // Longest silence while the request is sent and the answer comes in.
    qint64 receiveTimeoutMs = 30'000;
    // A post that changes data on the server: its body goes out once, never replayed by the
    // network layer (a lost answer is reported, not retried).
    bool sendOnce = false;
};

// Why an exchange failed, for callers that must tell "could not reach" from the rest.
enum class MyHttpFailure {
    none,
    notSent,       // no address or no network manager
    cannotConnect, // refused, unknown host, no TLS session, connect time-out
    certificate,   // the server's certificate did not verify
    timeout,       // connected, but the answer did not come in time
    status,        // an answer outside 200 to 299
    other,
};

struct MyHttpOutcome
{
    std::shared_ptr<MyHttpResult> result;
    MyHttpFailure failure = MyHttpFailure::none;
};

// An answer as it came, whatever its status: for services whose error answers carry a body.
struct MyHttpBodyAnswer
{
    MyHttpFailure failure = MyHttpFailure::none;
    QString description; // why it failed, for the log; empty on success
    int status = 0;      // 0: no answer
    QString reasonPhrase;
    QByteArray body;
    QString contentType;
};

using MyHttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

// One HTTP exchange: a GET, or a POST with a multipart form. The client owns the reply,
// applies the time-outs itself and completes its own awaitable result; it never throws.
class MyHttpClient
{
public:
    static QCoro::Task<std::shared_ptr<MyHttpResult>> getMyUrl(MyUrl url, bool useCache);
    static QCoro::Task<std::shared_ptr<MyHttpResult>> getMyUrl(MyUrl url,
                                                               bool useCache,
                                                               MyHttpOptions options);
    static QCoro::Task<MyHttpOutcome> exchange(MyUrl url, bool useCache, MyHttpOptions options);
    // A POST of `body` as it is, with exactly these headers, on the same reply ownership and
    // time-outs; the answer's body is kept for every status.
    static QCoro::Task<MyHttpBodyAnswer> postBody(QUrl url,
                                                  QByteArray body,
                                                  MyHttpHeaders headers,
                                                  MyHttpOptions options);

    // Reads the second answer form; does nothing for any other result.
    static void parseQuarnoApiResult(MyHttpResult &result);

    // The process-wide defaults (the application sets its manager here).
    static MyHttpOptions defaultOptions();
    static void setDefaultOptions(const MyHttpOptions &options);

    static inline const QString quarnoDataType = QStringLiteral("QUARNO_API_RESULT");
    static inline const QString failedText = QStringLiteral("HTTP isteği başarısız oldu");
    static inline const QString noJsonText = QStringLiteral("JSON cevabı sunucudan okunamadı.");
};
