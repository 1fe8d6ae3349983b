/*
 * Runs local HTTP and HTTPS listeners that record each request and answer it from scripts. Both
 * pass what they receive to handle, which turns it into a FakeErpRequest, asks answerFor for the
 * answer, stores the record, emits requestReceived and then sends or withholds the answer.
 * answerFor tries the endpoint's queued answers first, then its handler, then the built-in ones.
 * Requests arrive through the event loop, so a test has to keep that running, as waitForRequests
 * does through qWaitFor.
 */
#include "tests/support/fake_erp_server.h"

#include "shared/base/my_clock.h"
#include "tests/support/request_settle.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpSocket>
#include <QTest>

namespace {

QByteArray headerValue(const QHttpServerRequest &request, const QByteArray &name)
{
    // HTTP header names ignore letter case. An absent header gives an empty array, so a request
    // without a content type ends up with no fields.
    for (const auto &[key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QString methodText(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Head:
        return QStringLiteral("HEAD");
    default:
        return QStringLiteral("OTHER");
    }
}

// A small multipart/form-data reader: fields in order, values as UTF-8 text.
QList<std::pair<QString, QString>> parseMultipart(const QByteArray &contentType,
                                                  const QByteArray &body)
{
    QList<std::pair<QString, QString>> fields;
    static const QRegularExpression boundaryRe(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const auto match = boundaryRe.match(QString::fromLatin1(contentType));
    if (!match.hasMatch())
        return fields;
    // Parts are split at two dashes plus the boundary named in the header: for boundary=ab the
    // body is searched for --ab.
    const QByteArray delimiter = "--" + match.captured(1).toLatin1();
    static const QRegularExpression nameRe(QStringLiteral("name=\"([^\"]*)\""));
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        qsizetype start = pos + delimiter.size();
        // Two more dashes right after the delimiter mark the end of the form.
        if (body.mid(start, 2) == "--")
            break;
        if (body.mid(start, 2) == "\r\n")
            start += 2;
        const qsizetype next = body.indexOf(delimiter, start);
        if (next < 0)
            break;
        QByteArray part = body.mid(start, next - start);
        // The line break before a delimiter belongs to the delimiter, so without this each value
        // would end in CR LF. One pair is removed, which keeps a line break that is part of the
        // value.
        if (part.endsWith("\r\n"))
            part.chop(2);
        const qsizetype headerEnd = part.indexOf("\r\n\r\n");
        // A blank line ends the part's headers, and the value starts 4 bytes after its position. A
        // part with no blank line or no name is skipped.
        if (headerEnd >= 0) {
            const QString headers = QString::fromUtf8(part.left(headerEnd));
            const auto nameMatch = nameRe.match(headers);
            if (nameMatch.hasMatch())
                fields.append({nameMatch.captured(1), QString::fromUtf8(part.mid(headerEnd + 4))});
        }
        // The delimiter that ends this part also begins the next one, so the loop goes on from it
        // and not from behind it.
        pos = next;
    }
    return fields;
}

QList<std::pair<QString, QString>> parseUrlEncoded(const QByteArray &body)
{
    QList<std::pair<QString, QString>> fields;
    const QUrlQuery query(QString::fromUtf8(body));
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded))
        fields.append({key, value});
    return fields;
}

QByteArray toBody(const boost::json::value &value)
{
    return QByteArray::fromStdString(boost::json::serialize(value));
}

} // namespace

// Tells a field sent empty from one not sent at all, which field cannot do, as it gives empty text
// for both.
bool FakeErpRequest::hasField(const QString &name) const
{
    return std::any_of(
            fields.begin(), fields.end(), [&name](const auto &f) { return f.first == name; });
}

QString FakeErpRequest::field(const QString &name) const
{
    // With several fields of the same name, the first one sent wins.
    for (const auto &[key, value] : fields) {
        if (key == name)
            return value;
    }
    return {};
}

QStringList FakeErpRequest::fieldNames() const
{
    QStringList names;
    for (const auto &f : fields)
        names.append(f.first);
    return names;
}

FakeErpAnswer FakeErpAnswer::envelope(const boost::json::object &members)
{
    boost::json::object document{{"isok", true}, {"statuscode", 200}, {"elapsed", 0.01}};
    // Members are laid over the defaults, so a caller can replace isok or statuscode, as failure
    // does, as well as add its own keys.
    for (const auto &member : members)
        document[member.key()] = member.value();
    return json(document);
}

// The status code goes into the JSON body, while the HTTP status stays at the answer's default;
// raw is the way to set the HTTP status itself. The message sits under key 0 of an object, not in
// an array.
FakeErpAnswer FakeErpAnswer::failure(int statuscode, const QString &message)
{
    boost::json::object text{{"text", message.toStdString()}, {"type", "error"}};
    return envelope({{"isok", false},
                     {"statuscode", statuscode},
                     {"messages", boost::json::object{{"0", text}}}});
}

FakeErpAnswer FakeErpAnswer::json(const boost::json::value &document)
{
    FakeErpAnswer answer;
    answer.body = toBody(document);
    return answer;
}

FakeErpAnswer FakeErpAnswer::raw(int status, const QByteArray &body, const QByteArray &contentType)
{
    FakeErpAnswer answer;
    answer.status = status;
    answer.body = body;
    answer.contentType = contentType;
    return answer;
}

void FakeErpAnswer::sendTo(const std::shared_ptr<QHttpServerResponder> &responder,
                           QObject *context) const
{
    // With a delay this runs after handle has returned, so it holds its own copy of the answer and
    // a share of the responder. The QPointer turns null if the socket is deleted in the meantime.
    const auto send
            = [responder, answer = *this, socket = QPointer<QTcpSocket>(responder->socket())] {
                  // Called before the socket check, so RequestTally hears of the answer even when
                  // the client has gone and nothing is written.
                  RequestTally::answered(responder.get());
                  if (!socket)
                      return;
                  responder->write(answer.body,
                                   answer.contentType,
                                   static_cast<QHttpServerResponder::StatusCode>(answer.status));
              };
    if (delayMs > 0)
        MyClock::after(delayMs, context, send);
    else
        send();
}

FakeErpAnswer FakeErpAnswer::silent()
{
    FakeErpAnswer answer;
    answer.noAnswer = true;
    return answer;
}

FakeErpAnswer FakeErpAnswer::closed()
{
    FakeErpAnswer answer;
    answer.closeConnection = true;
    return answer;
}

FakeErpServer::FakeErpServer(QObject *parent)
    : QObject(parent)
{
    boost::json::object user{{"userName", "ali"},
                             {"displayName", "Ali Yılmaz"},
                             {"reference", 7},
                             {"profile_img", "https://pic/ali.png"}};
    boost::json::object period{{"reference", 12},
                               {"entity_code", "KVR"},
                               {"entity_desc", "Kavrento Deneme A.Ş."},
                               {"bg", "https://pic/bg.png"}};
    boost::json::object warehouse{{"reference", 3}, {"code", "01"}, {"name", "Merkez Depo"}};
    boost::json::array permissions{boost::json::object{{"code", "satis"},
                                                       {"cap", "Satış"},
                                                       {"level", 1},
                                                       {"color", "#ff0000"},
                                                       {"icon", "i.png"}}};
    // Sent as the attributes of UserInfo until setUserInfoAttributes replaces the whole object.
    m_userInfo = {{"user_reference", 7},
                  {"user", user},
                  {"period", period},
                  {"warehouse", warehouse},
                  {"websocket", ""},
                  {"permissions", permissions}};
}

FakeErpServer::~FakeErpServer() = default;

QString FakeErpServer::certificatePath()
{
    return QStringLiteral(LUPRADIN_SOURCE_DIR "/tests/support/data/fake_erp_server.crt");
}

QString FakeErpServer::keyPath()
{
    return QStringLiteral(LUPRADIN_SOURCE_DIR "/tests/support/data/fake_erp_server.key");
}

bool FakeErpServer::start(quint16 port)
{
    m_http = std::make_unique<QHttpServer>();
    // No routes are registered, so the missing handler receives each request, whatever its path or
    // method.
    m_http->setMissingHandler(
            [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                handle(request, std::move(responder), false);
            });
    // Port 0 lets the system pick a free port. listen gives 0 on failure, so baseUrl is of use
    // after start has returned true.
    m_port = m_http->listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

bool FakeErpServer::startHttps()
{
    QFile certFile(certificatePath());
    QFile keyFile(keyPath());
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return false;
    const QSslCertificate certificate(certFile.readAll(), QSsl::Pem);
    const QSslKey key(keyFile.readAll(), QSsl::Rsa, QSsl::Pem);
    m_https = std::make_unique<QHttpServer>();
    // TLS has to be set up before listen, which decides there whether the port speaks HTTPS or
    // plain HTTP.
    m_https->sslSetup(certificate, key);
    m_https->setMissingHandler(
            [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                handle(request, std::move(responder), true);
            });
    m_httpsPort = m_https->listen(QHostAddress::LocalHost, 0);
    return m_httpsPort != 0;
}

QString FakeErpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/api/").arg(m_port);
}

QString FakeErpServer::httpsBaseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1/api/").arg(m_httpsPort);
}

QString FakeErpServer::hostAndPath() const
{
    return QStringLiteral("127.0.0.1:%1/api/").arg(m_port);
}

// Replaces an earlier handler for the endpoint. Names are matched with their letter case, which
// lets Oku/Urun/7 and Oku/urun/7 have separate handlers.
void FakeErpServer::setHandler(const QString &endpoint, Handler handler)
{
    m_handlers[endpoint] = std::move(handler);
}

FakeErpServer::Handler FakeErpServer::handlerOf(const QString &endpoint) const
{
    const auto found = m_handlers.find(endpoint);
    return found == m_handlers.end() ? Handler() : found->second;
}

void FakeErpServer::script(const QString &endpoint, FakeErpAnswer answer)
{
    setHandler(endpoint, [answer](const FakeErpRequest &) { return answer; });
}

// Each queued answer serves one request, oldest first and ahead of the handler. With two queued,
// the third request reaches the handler or the built-in answer again.
void FakeErpServer::enqueue(const QString &endpoint, FakeErpAnswer answer)
{
    m_queued[endpoint].push_back(std::move(answer));
}

// Also drops the handlers that helpers such as FakeErpProducts registered, which leaves the
// built-in answers. Recorded requests and credentials stay.
void FakeErpServer::clearScripts()
{
    m_handlers.clear();
    m_queued.clear();
}

void FakeErpServer::setCredentials(const QString &userName,
                                   const QString &password,
                                   const QString &token,
                                   int userRef)
{
    m_userName = userName;
    m_password = password;
    m_token = token;
    m_userRef = userRef;
}

void FakeErpServer::setUserInfoAttributes(const boost::json::object &attributes)
{
    m_userInfo = attributes;
}

// Gives copies in order of arrival, so the result does not change as more requests come in.
std::vector<FakeErpRequest> FakeErpServer::requestsTo(const QString &endpoint) const
{
    std::vector<FakeErpRequest> found;
    for (const auto &request : m_requests) {
        if (request.endpoint == endpoint)
            found.push_back(request);
    }
    return found;
}

int FakeErpServer::countOf(const QString &endpoint) const
{
    return int(requestsTo(endpoint).size());
}

// Counts the whole record, whatever the endpoint and including requests from before this call: to
// wait for two more after three, ask for 5. Returns false if the time runs out first.
bool FakeErpServer::waitForRequests(int count, int timeoutMs)
{
    return QTest::qWaitFor([this, count] { return int(m_requests.size()) >= count; }, timeoutMs);
}

void FakeErpServer::handle(const QHttpServerRequest &request,
                           QHttpServerResponder &&responder,
                           bool tls)
{
    FakeErpRequest record;
    record.method = methodText(request.method());
    record.path = request.url().path(QUrl::FullyDecoded);
    const QString prefix = QStringLiteral("/api/");
    // /api/Oku/Urun/7 becomes Oku/Urun/7, the form handlers are registered under. A path outside
    // /api/ is kept whole, with its leading slash.
    record.endpoint = record.path.startsWith(prefix) ? record.path.mid(prefix.size()) : record.path;
    record.query = request.query();
    const QByteArray contentType = headerValue(request, "Content-Type");
    record.contentType = QString::fromLatin1(contentType);
    record.body = request.body();
    record.overTls = tls;
    if (contentType.startsWith("multipart/form-data"))
        record.fields = parseMultipart(contentType, record.body);
    else if (contentType.startsWith("application/x-www-form-urlencoded"))
        record.fields = parseUrlEncoded(record.body);

    // The handler runs before its request is recorded, so countOf called inside it leaves out the
    // current request. The signal comes after the record is stored, so its index is valid for a
    // directly connected slot.
    const FakeErpAnswer answer = answerFor(record);
    m_requests.push_back(record);
    Q_EMIT requestReceived(int(m_requests.size()) - 1);

    // A responder can be moved but not copied. Sharing it lets a delayed send or m_held keep it
    // alive after this call returns.
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    RequestTally::opened(held);
    if (answer.noAnswer || answer.closeConnection) {
        // Held with nothing written, so the client of a silent answer keeps waiting on an open
        // connection, while a closed one is hung up on below.
        m_held.push_back(held);
        if (answer.closeConnection && held->socket())
            held->socket()->disconnectFromHost();
        return;
    }
    answer.sendTo(held, this);
}

FakeErpAnswer FakeErpServer::answerFor(const FakeErpRequest &request)
{
    auto queued = m_queued.find(request.endpoint);
    // A used-up queue stays in the map, so it has to be checked for being empty before front is
    // called.
    if (queued != m_queued.end() && !queued->second.empty()) {
        FakeErpAnswer answer = queued->second.front();
        queued->second.pop_front();
        return answer;
    }
    auto handler = m_handlers.find(request.endpoint);
    if (handler != m_handlers.end())
        return handler->second(request);
    return defaultAnswer(request);
}

FakeErpAnswer FakeErpServer::defaultAnswer(const FakeErpRequest &request) const
{
    if (request.endpoint == QLatin1String("TestApi")) {
        return FakeErpAnswer::envelope(
                {{"attributes",
                  boost::json::object{{"server_name", "Sahte ERP"}, {"host", "127.0.0.1"}}}});
    }
    if (request.endpoint == QLatin1String("Login")) {
        if (request.field(QStringLiteral("username")) != m_userName
            || request.field(QStringLiteral("userpass")) != m_password)
            return FakeErpAnswer::failure(401, QStringLiteral("Kullanıcı adı veya şifre hatalı."));
        return FakeErpAnswer::envelope({{"attributes",
                                         boost::json::object{{"token", m_token.toStdString()},
                                                             {"user_ref", m_userRef},
                                                             {"server", "fake"}}}});
    }
    if (request.endpoint == QLatin1String("UserInfo")) {
        // Without the empty check, a request with no bearer field would match an unset token and
        // be given the user info.
        if (m_token.isEmpty() || request.field(QStringLiteral("bearer")) != m_token)
            return FakeErpAnswer::failure(401, QStringLiteral("Oturum geçersiz."));
        return FakeErpAnswer::envelope({{"attributes", m_userInfo}});
    }
    // The answer names the endpoint, so one that was not scripted can be read straight from the
    // message.
    return FakeErpAnswer::failure(404, QStringLiteral("Bilinmeyen servis: ") + request.endpoint);
}
