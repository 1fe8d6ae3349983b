/*
 * Talks JSON over HTTP to the task service and turns each answer into a value or a fault. A
 * request enters through `call`, which signs in when `sessionId` is unset, sends the body with
 * `post` and lets `readAnswer` sort the answer. If that reports a lost session, `call` drops the
 * id and runs itself once more, which signs in anew. `login` returns nothing: its outcome is left
 * in `sessionId`, which `post` turns into the Authorization header, and in `accessFlag`, whose
 * false value makes `call` give up before it touches the network.
 */
#include "app/features/gorev_yonetimi/kavrento_soap_client.h"

#include "app/features/gorev_yonetimi/api_response.h"
#include "app/features/gorev_yonetimi/drawer_model.h"
#include "app/features/gorev_yonetimi/login_response.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QUrl>

Q_LOGGING_CATEGORY(lcTasks, "lupradin.tasks")

namespace {

// These texts are matched literally against what the service sends: the first against a fault's
// whole text, the second against its code, the third as a part of a body that is not JSON. The
// leading space of the third belongs to the match.
const QString securityError = QStringLiteral("ns1:SecurityError");
const QString senderCode = QStringLiteral("ns1:Sender");
const QString sessionRequired = QStringLiteral(" Sunucu oturumu gereklidir");

void log(const QString &text)
{
    UtilForApp::log(text, {.category = &lcTasks()});
}

// Without an application the base is empty, so `addressFor` has to cope with an empty one.
QString currentErpBase()
{
    return KavrentoApplication::hasApp()
                   ? KavrentoApplication::getApp().apiClient.getBaseUrlAsString()
                   : QString();
}

// What an answer body decodes to: none for an empty body, a text when it is not JSON.
struct DecodedBody
{
    // `json` and `text` are never both filled; a blank body fills neither and leaves `empty` true.
    std::optional<JsonValue> json;
    QString text;
    bool empty = true;
};

DecodedBody decode(const QByteArray &body)
{
    DecodedBody decoded;
    // Blank bodies are sorted out before parsing, otherwise they would count as text that is not
    // JSON and `readAnswer` could not tell them apart.
    if (body.trimmed().isEmpty())
        return decoded;
    decoded.empty = false;
    decoded.json = UtilForJson::parse(std::string_view(body.constData(), size_t(body.size())));
    if (!decoded.json)
        decoded.text = QString::fromUtf8(body);
    return decoded;
}

// An array, a string or a number cannot be an envelope, so anything but a JSON object gives none,
// as does an object that `ApiResponse` cannot read.
std::optional<Fault> faultEnvelopeOf(const JsonValue &json)
{
    const JsonMap *object = json.if_object();
    if (!object)
        return std::nullopt;
    auto response = ApiResponse<Fault>::fromJson(*object, &Fault::fromJson);
    if (!response)
        return std::nullopt;
    return response->envelope.body;
}

Result<JsonValue, Fault> failure(const QString &text)
{
    return Result<JsonValue, Fault>::ofFault(Fault::fromText(text));
}

} // namespace

KavrentoSoapClient::KavrentoSoapClient()
{
    updateAddress();
    // The base class's token stays empty because `post` writes the Authorization header itself
    // from `sessionId`.
    setAuthToken(QString());
}

KavrentoSoapClient &KavrentoSoapClient::getInstance()
{
    // Made once and never deleted, so no destructor runs at process exit and references handed out
    // earlier stay valid until the end.
    static KavrentoSoapClient *client = new KavrentoSoapClient;
    return *client;
}

void KavrentoSoapClient::clear()
{
    sessionId.reset();
    DrawerModel::clear();
    // While the flag is false `call` refuses everything, so without this reset the next user would
    // inherit the refusal.
    accessFlag.reset();
}

QString KavrentoSoapClient::addressFor(const QString &erpBase, const QString &setting)
{
    const MyUrl erp(erpBase);
    const bool overTls = erp.isHttps();
    const QString given = setting.trimmed();
    QUrl address;
    if (!given.isEmpty()) {
        // Without a scheme in front, QUrl would take the host of "box:9000" for the scheme.
        address = QUrl(given.contains(QLatin1String("://")) ? given
                                                            : QStringLiteral("http://") + given);
        // The scheme is only ever raised: with an ERP base on plain http, a setting that says
        // https keeps it.
        if (overTls)
            address.setScheme(QStringLiteral("https"));
        // `post` joins address and path as plain text, so "/api" without the slash would give
        // "/apiws/factory".
        if (!address.path().endsWith(QLatin1Char('/')))
            address.setPath(address.path() + QLatin1Char('/'));
        return address.toString();
    }
    const QString host = erp.getHost();
    address.setScheme(overTls ? QStringLiteral("https") : QStringLiteral("http"));
    address.setHost(host.isEmpty() ? QStringLiteral("localhost") : host);
    address.setPort(defaultPort);
    address.setPath(QStringLiteral("/"));
    return address.toString();
}

void KavrentoSoapClient::updateAddress()
{
    setApiUrl(addressFor(currentErpBase(), qEnvironmentVariable(addressSetting)));
}

// For m = 5 and the password "ab" the hashed text is "5:ab" and the result is "5:" followed by 64
// lower-case hex digits. The salt stands readable in front because the digest cannot be recomputed
// without it.
QString KavrentoSoapClient::toSaltShaPassword(qint64 m, const QString &password)
{
    const QString salt = QString::number(m);
    const QString text = salt + QLatin1Char(':') + password;
    // One byte per code point, its low 8 bits: what the service hashes on its side.
    QByteArray input;
    // Code points, not UTF-8 bytes: "ş" (U+015F) enters the hash as the single byte 0x5F, where
    // UTF-8 would give two bytes and so a different digest.
    const QList<uint> codePoints = text.toUcs4();
    input.reserve(codePoints.size());
    for (const uint codePoint : codePoints)
        input.append(char(codePoint & 0xFF));
    return salt + QLatin1Char(':')
           + QString::fromLatin1(
                   QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex());
}

// The clock value is the salt, so the digest changes from one sign-in to the next as the clock
// moves. A missing application or password counts as an empty password.
QString KavrentoSoapClient::_toSaltShaPassword() const
{
    QString password;
    if (KavrentoApplication::hasApp())
        password = KavrentoApplication::getApp().loginData.userPass.value_or(QString());
    return toSaltShaPassword(MyClock::now(), password);
}

MyHttpOptions KavrentoSoapClient::taskOptions() const
{
    MyHttpOptions options = httpOptions();
    // The process's one manager is the one the ERP client uses.
    if (!options.manager && KavrentoApplication::hasApp())
        options.manager = KavrentoApplication::getApp().apiClient.httpOptions().manager;
    return options;
}

// Path and body are taken by value: a coroutine's reference parameters could dangle once it is
// suspended. `login` passes false for `withSession`, so an older id does not travel with a new
// sign-in.
QCoro::Task<MyHttpBodyAnswer> KavrentoSoapClient::post(QString path,
                                                       QByteArray body,
                                                       bool withSession,
                                                       bool sendOnce)
{
    MyHttpHeaders headers{{"Content-Type", "application/json"}};
    // The header follows the session of this moment: without one, a post carries none.
    if (withSession && sessionId)
        headers.append({"Authorization", "Bearer " + sessionId->toUtf8()});
    const QUrl url(getBaseUrlAsString() + path);
    MyHttpOptions options = taskOptions();
    options.sendOnce = sendOnce;
    MyHttpBodyAnswer answer
            = co_await MyHttpClient::postBody(url, std::move(body), headers, std::move(options));
    co_return answer;
}

void KavrentoSoapClient::showError(const QString &text) const
{
    QWidget *context = KavrentoApplication::hasApp()
                               ? KavrentoApplication::getApp().getCurrentContext()
                               : nullptr;
    if (context)
        WidgetUtilForSnackBar::showMessage(context, text, MessageTypes::error);
}

void KavrentoSoapClient::logFailure(const QString &what)
{
    log(QStringLiteral("KavrentoSoapClient error ---->  ") + what);
}

// Callers must look at `sessionId` afterwards: it is set after a 200 with a usable id and reset on
// every other way out.
QCoro::Task<> KavrentoSoapClient::login()
{
    // The client may have been made before the ERP base was known or changed, so the address is
    // worked out again for each sign-in.
    updateAddress();
    QString userName;
    if (KavrentoApplication::hasApp())
        userName = KavrentoApplication::getApp().loginData.userName.value_or(QString());
    const JsonMap request{{"ws.loginForUI",
                           JsonMap{{"loginUser", toJsonValue(userName)},
                                   {"loginPass", toJsonValue(_toSaltShaPassword())},
                                   {"loginMethod", "salt-sha256"}}}};
    const std::string text = UtilForJson::toJsonUtf8(request);
    QByteArray body(text.data(), qsizetype(text.size()));
    MyHttpBodyAnswer answer = co_await post(QStringLiteral("ws/factory"), std::move(body), false);

    // Only the status and the error text are logged: the request holds the digest.
    const QString status = QString::number(answer.status);
    const DecodedBody decoded = decode(answer.body);
    if (answer.failure == MyHttpFailure::none && answer.status == 200) {
        log(QStringLiteral("KavrentoSoapClient login answered, status ") + status);
        std::optional<ApiResponse<LoginResponse>> response;
        if (decoded.json && decoded.json->is_object())
            response = ApiResponse<LoginResponse>::fromJson(decoded.json->get_object(),
                                                            &LoginResponse::fromJson);
        const std::optional<QString> id
                = response ? response->envelope.body.sessionId : std::nullopt;
        // A 200 alone is not a sign-in. An empty id counts as none, since `call` would otherwise
        // take it for a session and `post` would send a bare "Bearer ".
        if (!id || id->isEmpty()) {
            sessionId.reset();
            showError(noSessionText);
            co_return;
        }
        sessionId = *id;
        co_return;
    }

    sessionId.reset();
    const std::optional<Fault> fault = decoded.json ? faultEnvelopeOf(*decoded.json) : std::nullopt;
    const std::optional<QString> faultText = fault ? fault->text() : std::nullopt;
    log(QStringLiteral("KavrentoSoapClient login failed, status ") + status + QStringLiteral(": ")
        + (faultText ? *faultText : answer.description));
    if (answer.failure == MyHttpFailure::none) {
        showError(faultText ? *faultText : noSessionText);
        co_return;
    }
    // Beyond this point goes only an HTTP 500; other failures, such as a lost connection, end with
    // the log line above and no message.
    if (answer.failure != MyHttpFailure::status || answer.status != 500)
        co_return;
    // The whole text must match word for word; any other wording falls through to the general
    // message and leaves `accessFlag` as it was.
    if (faultText == noRightReason) {
        accessFlag = false;
        showError(noRightText);
        co_return;
    }
    showError(faultText ? *faultText : noSessionText);
}

// `sessionLost` is only ever raised here, so the caller must start it at false, and it is raised
// only when `isRepeat` is false, which limits `call` to one repeat. The fault returned along with
// it is a filler that `call` throws away.
Result<JsonValue, Fault> KavrentoSoapClient::readAnswer(const MyHttpBodyAnswer &answer,
                                                        bool isRepeat,
                                                        bool &sessionLost) const
{
    const DecodedBody decoded = decode(answer.body);
    if (answer.failure == MyHttpFailure::none && answer.status == 200) {
        log(QString::fromUtf8(answer.body));
        // An empty 200 is a success: the reader is given JSON null and has to accept it.
        if (decoded.empty)
            return Result<JsonValue, Fault>::ofValue(nullptr);
        if (!decoded.json)
            return Result<JsonValue, Fault>::ofValue(toJsonValue(decoded.text));
        // A 200 can still carry an error: {"exception": {"message": "x"}} becomes a fault with the
        // text "x", and a message that is no string is shown as its JSON text. An "exception"
        // without a "message" passes as an ordinary value.
        if (const JsonMap *object = decoded.json->if_object()) {
            const JsonValue *exception = object->if_contains("exception");
            const JsonMap *inner = exception ? exception->if_object() : nullptr;
            if (inner && inner->contains("message")) {
                const JsonValue &message = inner->at("message");
                return failure(message.is_string() ? toQString(message.get_string())
                                                   : UtilForJson::toJsonText(message));
            }
        }
        return Result<JsonValue, Fault>::ofValue(*decoded.json);
    }

    // Reached by a status other than 200 that the HTTP layer does not report as a failure. A
    // readable fault is handed on whole here, unlike in the failure branch further down.
    if (answer.failure == MyHttpFailure::none) {
        log(QStringLiteral("KavrentoSoapClient error ----> statuscode--->  ")
            + QString::number(answer.status));
        const std::optional<Fault> fault
                = decoded.json ? faultEnvelopeOf(*decoded.json) : std::nullopt;
        if (!fault)
            return failure(failedText);
        if (!isRepeat && fault->text() == securityError) {
            sessionLost = true;
            return failure(failedText);
        }
        log(QStringLiteral("KavrentoSoapClient error ---->  ") + QString::fromUtf8(answer.body)
            + QLatin1Char(' '));
        return Result<JsonValue, Fault>::ofFault(*fault);
    }

    logFailure(answer.description);
    if (answer.status == 0 || decoded.empty)
        return failure(failedText);
    // A JSON error body ends in the general text even when it holds a fault; the fault serves just
    // to recognise a lost session, by its text or by its code.
    if (decoded.json) {
        const std::optional<Fault> fault = faultEnvelopeOf(*decoded.json);
        if (fault && !isRepeat
            && (fault->text() == securityError || fault->codeValue() == senderCode))
            sessionLost = true;
        return failure(failedText);
    }
    if (!isRepeat && decoded.text.contains(sessionRequired)) {
        sessionLost = true;
        return failure(failedText);
    }
    // The body itself (often a whole HTML page) is for the log, not for the user.
    log(QStringLiteral("KavrentoSoapClient error ---->  ") + decoded.text);
    return Result<JsonValue, Fault>::ofFault(Fault::fromText(
            unreadableText(answer.status, answer.reasonPhrase), answer.reasonPhrase));
}

// 502 with "Bad Gateway" reads "(HTTP 502 Bad Gateway)"; without a reason phrase it is "(HTTP
// 502)".
QString KavrentoSoapClient::unreadableText(int status, const QString &reasonPhrase)
{
    const QString code = reasonPhrase.isEmpty()
                                 ? QString::number(status)
                                 : QString::number(status) + QLatin1Char(' ') + reasonPhrase;
    return QStringLiteral("Görev servisinin cevabı okunamadı (HTTP %1).").arg(code);
}

QCoro::Task<Result<JsonValue, Fault>> KavrentoSoapClient::call(QString path,
                                                               JsonMap body,
                                                               bool isRepeat)
{
    // An unset flag is not equal to false, so a call goes ahead while the rights are still
    // unknown.
    if (accessFlag == false)
        co_return failure(noSessionText);
    if (!sessionId) {
        co_await login();
        // Only the repeat stops here. A first pass without a session still posts, just without the
        // header; if the answer then says the session is missing, the repeat tries one more
        // sign-in.
        if (!sessionId && isRepeat)
            co_return failure(noSessionText);
    }
    // Filled with a failure beforehand, so an exception caught below leaves a proper fault to
    // return.
    Result<JsonValue, Fault> result = failure(failedText);
    bool sessionLost = false;
    try {
        // The body is serialised into a copy and not moved away, because the repeat needs it
        // again.
        const std::string text = UtilForJson::toJsonUtf8(body);
        QByteArray bytes(text.data(), qsizetype(text.size()));
        log(getBaseUrlAsString() + path + QStringLiteral(" \npostdata: ")
            + QString::fromUtf8(bytes));
        // The methods that change a task go out once.
        const QString method = UtilForMap::getAsString(body, "method");
        const bool sendOnce = method == QLatin1String("save") || method == QLatin1String("delete")
                              || method == QLatin1String("state");
        MyHttpBodyAnswer answer = co_await post(path, std::move(bytes), true, sendOnce);
        result = readAnswer(answer, isRepeat, sessionLost);
    } catch (const std::exception &error) {
        logFailure(QString::fromUtf8(error.what()));
    }
    if (!sessionLost)
        co_return result;
    // The old id must go first, otherwise the repeat would find it and skip the sign-in. Passing
    // true keeps the repeat from starting another.
    sessionId.reset();
    Result<JsonValue, Fault> again = co_await call(path, body, true);
    co_return again;
}
