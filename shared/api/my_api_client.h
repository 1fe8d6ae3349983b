#pragma once

#include "shared/api/my_api_result.h"
#include "shared/api/my_http_client.h"
#include "shared/api/my_url.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

// The named arguments of getApiResult.
struct MyApiCallOptions
{
    std::optional<MyUrl> apiBaseUrl; // instead of the client's base address
    std::function<void()> onStart;   // run just before the request is sent
    JsonMap postData;                // form fields, in this order
    std::shared_ptr<MyApiResult>
            targetResult; // a screen's result: only its newest request fills it
    bool useCache = false;
    bool sendToken = true; // false: no "bearer", whatever token is set
    // The call changes data on the server: sent once, never replayed (MyHttpOptions).
    bool sendOnce = false;
};

struct MyApiOutcome
{
    MyApiResult result;
    MyHttpFailure failure = MyHttpFailure::none;
};

// The API client of one ERP server: a base address and the session token.
class MyApiClient
{
public:
    explicit MyApiClient(QNetworkAccessManager *manager = nullptr);
    virtual ~MyApiClient() = default;

    QCoro::Task<MyApiResult> getApiResult(QString path, MyApiCallOptions options = {});
    // The same call, also telling why the exchange failed.
    QCoro::Task<MyApiOutcome> callApi(QString path, MyApiCallOptions options = {});

    void setApiUrl(const QString &text) { urlApi.setFromUrl(text); }
    void setAuthToken(const QString &token = QString()) { authToken = token; }
    QString getBaseUrlAsString() const { return urlApi.isOK() ? urlApi.getFullUrl() : QString(); }

    // The manager and the time-outs of this client's exchanges.
    void setNetworkAccessManager(QNetworkAccessManager *manager);
    void setTimeouts(qint64 connectMs, qint64 receiveMs);
    MyHttpOptions httpOptions() const;

    MyUrl urlApi;
    QString authToken;

    // Same scheme, host and port (the scheme's default when none is written).
    static bool isSameOrigin(const MyUrl &url, const MyUrl &base);

    static inline const QString noAnswerText = QStringLiteral("Sunucudan cevap okunamadı.");

private:
    MyHttpOptions m_http;
};
