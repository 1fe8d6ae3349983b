#pragma once

#include "app/features/gorev_yonetimi/fault.h"
#include "app/features/gorev_yonetimi/result.h"
#include "shared/api/my_api_client.h"
#include "shared/base/my_json.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcTasks)

// The client of the task service, a server of its own beside the ERP server: JSON posts, a
// sign-in with a salted digest of the ERP password, and a session header. One per process.
class KavrentoSoapClient : public MyApiClient
{
public:
    // The setting (environment) that gives the service's whole address.
    static inline const char *const addressSetting = "LUPRADIN_TASK_SERVICE_URL";
    static constexpr int defaultPort = 8090;

    static inline const QString noSessionText = QStringLiteral("Giriş Yapılamadı");
    static inline const QString failedText = QStringLiteral("Bir hata oluştu");
    // An error answer whose body is no fault of the service (an HTML error page, a bare text):
    // what the user reads instead of the body, with the answer's HTTP status.
    static QString unreadableText(int status, const QString &reasonPhrase);
    static inline const QString noRightText
            = QStringLiteral("Görev Yönetimine Giriş Yetkiniz Bulunmamaktadır");
    // The service's own words when the ERP user holds no task right.
    static inline const QString noRightReason = QStringLiteral(
            "Cannot invoke \"com.brumo.velmo.system.objects.UserRightContent.a(String)\" because "
            "\"<local4>\" is null");

    // The one client of the process, made on first use.
    static KavrentoSoapClient &getInstance();

    // Signs in to the task service as the ERP user of the current sign-in. Reports its own
    // failures (a top message while a screen is shown) and never throws.
    QCoro::Task<> login();

    // Posts `body` to the address + `path` and reads the answer with `reader`. Signs in first
    // when there is no session, and once more after a lost session. Every failure, an
    // exception of the reader included, ends in a fault.
    template<typename T>
    QCoro::Task<Result<T, Fault>> apiResult(QString path,
                                            std::function<T(const JsonValue &)> reader,
                                            JsonMap body,
                                            bool isRepeat = false);

    // Drops the session, empties the task page's personnel list and forgets the access flag.
    void clear();

    // The "loginPass" of a sign-in now: m, ":" and the digest of m, ":" and the password.
    QString _toSaltShaPassword() const;
    static QString toSaltShaPassword(qint64 m, const QString &password);

    // The service's address for an ERP API base: the setting when given, else the ERP host on
    // port 8090 with the path "/"; https whenever the ERP server is reached over https.
    static QString addressFor(const QString &erpBase, const QString &setting);

    // None: not signed in to the task service (the next call signs in first).
    std::optional<QString> sessionId;
    // None: not known yet; false: the task service refused the user's rights.
    std::optional<bool> accessFlag;

private:
    KavrentoSoapClient();

    void updateAddress();
    MyHttpOptions taskOptions() const;
    // `sendOnce`: the post changes data on the service and is never replayed.
    QCoro::Task<MyHttpBodyAnswer> post(QString path,
                                       QByteArray body,
                                       bool withSession,
                                       bool sendOnce = false);
    // The call up to the decoded answer, with its one repeat after a lost session.
    QCoro::Task<Result<JsonValue, Fault>> call(QString path, JsonMap body, bool isRepeat);
    Result<JsonValue, Fault> readAnswer(const MyHttpBodyAnswer &answer,
                                        bool isRepeat,
                                        bool &sessionLost) const;
    void showError(const QString &text) const;
    static void logFailure(const QString &what);
};

template<typename T>
QCoro::Task<Result<T, Fault>> KavrentoSoapClient::apiResult(
        QString path, std::function<T(const JsonValue &)> reader, JsonMap body, bool isRepeat)
{
    Result<JsonValue, Fault> answer = co_await call(std::move(path), std::move(body), isRepeat);
    Result<T, Fault> result;
    if (!answer.value) {
        result.fault = std::move(answer.fault);
        co_return result;
    }
    try {
        result.value = reader(*answer.value);
    } catch (const std::exception &error) {
        logFailure(QString::fromUtf8(error.what()));
        result.fault = Fault::fromText(failedText);
    } catch (...) {
        logFailure(QStringLiteral("unknown exception"));
        result.fault = Fault::fromText(failedText);
    }
    co_return result;
}
