/*
 * Imitates a JSON task service over HTTP. Every request goes through handle(), which records it,
 * names its operation and then either holds it or picks an answer: queued first, then scripted,
 * then defaultAnswer(). The default path checks sign-ins, hands out session ids and expects one of
 * them as a bearer token on other calls. Responders live in shared pointers so that held, silent
 * and delayed requests can outlast handle().
 */
#include "tests/support/fake_task_service.h"

#include "app/features/gorev_yonetimi/kavrento_soap_client.h"
#include "tests/support/request_settle.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTest>

namespace {

// A missing key and a value that is not a string both give an empty string, so callers need no
// check of their own.
QString textOf(const boost::json::object &object, std::string_view key)
{
    const boost::json::value *value = object.if_contains(key);
    return value && value->is_string() ? QString::fromStdString(std::string(value->get_string()))
                                       : QString();
}

boost::json::object envelopeOf(boost::json::object body)
{
    return {{"Envelope", boost::json::object{{"Body", std::move(body)}}}};
}

} // namespace

QByteArray FakeTaskRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Tells a header sent with an empty value from one not sent, which header() cannot do.
bool FakeTaskRequest::hasHeader(const QByteArray &name) const
{
    return std::any_of(headers.begin(), headers.end(), [&name](const auto &h) {
        return h.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

FakeTaskService::FakeTaskService(QString basePath, QObject *parent)
    : QObject(parent)
    , m_basePath(std::move(basePath))
{
    // handle() strips the base path as a prefix, so it must end in a slash: "/erp" becomes
    // "/erp/", and "/erp/ws/factory" is then recorded as "ws/factory".
    if (!m_basePath.endsWith(QLatin1Char('/')))
        m_basePath += QLatin1Char('/');
}

FakeTaskService::~FakeTaskService() = default;

bool FakeTaskService::start(quint16 port)
{
    m_http = std::make_unique<QHttpServer>();
    // No routes are registered, so the missing handler receives every request, whatever its path
    // or method.
    m_http->setMissingHandler(
            [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                handle(request, std::move(responder));
            });
    m_port = m_http->listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

QString FakeTaskService::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(m_basePath);
}

void FakeTaskService::setCredentials(const QString &userName, const QString &password)
{
    m_userName = userName;
    m_password = password;
}

// Reads the number before the colon, lets KavrentoSoapClient build the full text from it and the
// stored password, and compares the whole result. For "12:abc" m is 12. A missing colon (-1), a
// leading one (0) or a non-numeric prefix is refused.
bool FakeTaskService::acceptsLoginPass(const QString &loginPass) const
{
    const qsizetype colon = loginPass.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    bool ok = false;
    const qint64 m = loginPass.left(colon).toLongLong(&ok);
    return ok && KavrentoSoapClient::toSaltShaPassword(m, m_password) == loginPass;
}

// Stays in force for every later request until replaced or cleared; an answer from enqueue() is
// used up first, one per request.
void FakeTaskService::script(const QString &operation, FakeErpAnswer answer)
{
    m_scripted[operation] = std::move(answer);
}

void FakeTaskService::enqueue(const QString &operation, FakeErpAnswer answer)
{
    m_queued[operation].push_back(std::move(answer));
}

// Turning this off affects new requests only. Those already held still wait for release().
void FakeTaskService::hold(const QString &operation, bool on)
{
    if (on)
        m_holding.insert(operation);
    else
        m_holding.erase(operation);
}

void FakeTaskService::release(int index, const FakeErpAnswer &answer)
{
    if (index < 0 || index >= int(m_held.size()) || !m_held[size_t(index)])
        return;
    // Moving the pointer out leaves a null slot, so a second release of the same index does
    // nothing and the later indexes do not shift. heldCount() therefore still counts released
    // requests.
    std::shared_ptr<QHttpServerResponder> responder = std::move(m_held[size_t(index)]);
    answer.sendTo(responder, this);
}

// Requests already held stay held and can still be released.
void FakeTaskService::clearScripts()
{
    m_scripted.clear();
    m_queued.clear();
    m_holding.clear();
}

std::vector<FakeTaskRequest> FakeTaskService::requestsOf(const QString &operation) const
{
    std::vector<FakeTaskRequest> found;
    for (const auto &request : m_requests) {
        if (request.operation == operation)
            found.push_back(request);
    }
    return found;
}

QStringList FakeTaskService::operations() const
{
    QStringList list;
    for (const auto &request : m_requests)
        list.append(request.operation);
    return list;
}

// Counts the requests now in the record, so after clearRequests() the count starts from zero
// again.
bool FakeTaskService::waitForRequests(int count, int timeoutMs)
{
    return QTest::qWaitFor([this, count] { return int(m_requests.size()) >= count; }, timeoutMs);
}

FakeErpAnswer FakeTaskService::loginAnswer(const QString &sessionId, int status)
{
    boost::json::object login{{"SessionId", sessionId.toStdString()}};
    FakeErpAnswer answer = FakeErpAnswer::json(envelopeOf(
            {{"loginForUIResponse", boost::json::object{{"loginForUI", std::move(login)}}}}));
    answer.status = status;
    return answer;
}

// Parts passed as nullopt are left out of the fault entirely rather than written empty, so a test
// can check how a client copes without them.
FakeErpAnswer FakeTaskService::faultAnswer(int status,
                                           const std::optional<QString> &reason,
                                           const std::optional<QString> &code,
                                           const std::optional<QString> &detail)
{
    boost::json::object fault;
    if (code)
        fault["Code"] = boost::json::object{{"Value", code->toStdString()}};
    if (reason) {
        fault["Reason"] = boost::json::object{
                {"Text", boost::json::object{{"@lang", "tr"}, {"$", reason->toStdString()}}}};
    }
    if (detail)
        fault["Detail"] = boost::json::object{{"Exception", detail->toStdString()}};
    FakeErpAnswer answer = FakeErpAnswer::json(envelopeOf({{"Fault", std::move(fault)}}));
    answer.status = status;
    return answer;
}

// Unlike a fault, this has no "Envelope" around it and sets no status of its own.
FakeErpAnswer FakeTaskService::exceptionAnswer(const QString &message)
{
    return FakeErpAnswer::json(boost::json::object{
            {"exception", boost::json::object{{"message", message.toStdString()}}}});
}

void FakeTaskService::handle(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    FakeTaskRequest record;
    const QString path = request.url().path(QUrl::FullyDecoded);
    record.path = path.startsWith(m_basePath) ? path.mid(m_basePath.size()) : path;
    for (const auto &[name, value] : request.headers())
        record.headers.append({name, value});
    record.body = request.body();
    boost::system::error_code error;
    // The error-code overload keeps a malformed body from throwing. Such a request is still
    // recorded, with `json` unset and an empty operation.
    boost::json::value parsed = boost::json::parse(
            std::string_view(record.body.constData(), size_t(record.body.size())), error);
    if (!error && parsed.is_object()) {
        record.json = parsed.get_object();
        if (record.path == QLatin1String("task"))
            record.operation = textOf(*record.json, "method");
        else if (!record.json->empty())
            record.operation = QString::fromStdString(std::string(record.json->begin()->key()));
    }

    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    RequestTally::opened(held);
    m_requests.push_back(record);
    // Position in requests(), not the index release() takes: if the third request is the first one
    // held, the signal carries 2 and release() needs 0.
    const int index = int(m_requests.size()) - 1;

    // Holding comes before any answer is chosen, so a held request uses up no queued answer. It
    // matches the plain operation: holding "list" holds every type. The responder is stored before
    // the signal, so a slot may release it at once.
    if (m_holding.count(record.operation)) {
        m_held.push_back(held);
        Q_EMIT requestReceived(index);
        return;
    }
    // A list's answer scripted for its type comes before one for every list.
    QString answerKey = record.operation;
    if (record.operation == QLatin1String("list") && record.json) {
        const QString typed = QStringLiteral("list:") + textOf(*record.json, "type");
        const auto typedQueue = m_queued.find(typed);
        // A typed queue that has run empty does not count. With one answer queued for
        // "list:in_progress" and another scripted for "list", the first such request gets the
        // typed answer and the second the general one.
        if ((typedQueue != m_queued.end() && !typedQueue->second.empty())
            || m_scripted.count(typed))
            answerKey = typed;
    }
    FakeErpAnswer answer;
    auto queued = m_queued.find(answerKey);
    if (queued != m_queued.end() && !queued->second.empty()) {
        answer = queued->second.front();
        queued->second.pop_front();
    } else if (auto scripted = m_scripted.find(answerKey); scripted != m_scripted.end()) {
        answer = scripted->second;
    } else {
        answer = defaultAnswer(record);
    }
    // The answer is already chosen here, so a slot that scripts a new one changes only later
    // requests.
    Q_EMIT requestReceived(index);
    if (answer.noAnswer) {
        // Keeps the responder alive with nothing written, until the service itself is destroyed.
        m_silent.push_back(held);
        return;
    }
    answer.sendTo(held, this);
}

FakeErpAnswer FakeTaskService::defaultAnswer(const FakeTaskRequest &request)
{
    if (!request.json)
        return faultAnswer(500, QStringLiteral("Geçersiz istek"), QStringLiteral("ns1:Receiver"));
    if (request.operation == signIn) {
        const boost::json::value &value = request.json->at("ws.loginForUI");
        // A named object for the reference below to bind to. When the sign-in value is not an
        // object, user and password both read as empty strings.
        const boost::json::object empty;
        const boost::json::object &login = value.is_object() ? value.get_object() : empty;
        if (textOf(login, "loginUser") != m_userName
            || !acceptsLoginPass(textOf(login, "loginPass")))
            return faultAnswer(500, QStringLiteral("Hatalı şifre"), QStringLiteral("ns1:Sender"));
        // The id is a hexadecimal count from the number of sessions so far: 0x7f3a91 + 0 gives
        // "sess-7f3a91", the next sign-in "sess-7f3a92". Ids are not withdrawn, so older sessions
        // stay valid after a new sign-in.
        m_sessions.push_back(
                QStringLiteral("sess-%1").arg(0x7f3a91 + qsizetype(m_sessions.size()), 0, 16));
        return loginAnswer(m_sessions.back());
    }
    const QByteArray authorization = request.header("Authorization");
    // The header value must match exactly, including the capital B and the single space. A missing
    // header reads as empty and matches no session.
    const bool known = std::any_of(m_sessions.begin(), m_sessions.end(), [&](const QString &id) {
        return authorization == "Bearer " + id.toUtf8();
    });
    if (!known) {
        return faultAnswer(500,
                           QStringLiteral("ns1:SecurityError"),
                           QStringLiteral("ns1:Sender"),
                           QStringLiteral("Sunucu oturumu gereklidir"));
    }
    // "list" callers expect a top-level array, so an empty result is [] here and {} for the other
    // operations.
    if (request.operation == QLatin1String("list"))
        return FakeErpAnswer::json(boost::json::array{});
    return FakeErpAnswer::json(boost::json::object{});
}
