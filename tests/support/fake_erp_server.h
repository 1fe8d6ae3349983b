#pragma once

#include <QHttpServer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrlQuery>

#include <boost/json.hpp>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QHttpServerResponder;

// One request as the fake ERP server saw it.
struct FakeErpRequest
{
    QString method;                            // "GET", "POST", ...
    QString path;                              // the decoded URL path, "/api/Login"
    QString endpoint;                          // the path after "/api/", "Login" or "Oku/Urun/5"
    QUrlQuery query;                           // the query of the address
    QString contentType;                       // the request's Content-Type header as sent
    QList<std::pair<QString, QString>> fields; // every form field, in the order sent
    QByteArray body;
    bool overTls = false;

    bool hasField(const QString &name) const;
    QString field(const QString &name) const; // the first field of that name, "" when missing
    QStringList fieldNames() const;
};

// What the server answers to one request.
struct FakeErpAnswer
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    qint64 delayMs = 0;           // through the clock seam, so a FakeClock drives it
    bool noAnswer = false;        // keep the connection open and never answer
    bool closeConnection = false; // close the connection at once, without an answer

    // {"isok": true, "statuscode": 200, "elapsed": 0.01} with `members` added or replacing.
    static FakeErpAnswer envelope(const boost::json::object &members = {});
    // {"isok": false, "statuscode": statuscode, "messages": {"0": {"text", "type": "error"}}}.
    static FakeErpAnswer failure(int statuscode, const QString &message);
    static FakeErpAnswer json(const boost::json::value &document);
    static FakeErpAnswer raw(int status,
                             const QByteArray &body,
                             const QByteArray &contentType = "text/html");
    static FakeErpAnswer silent();
    // The request is read, then its connection is closed with nothing written.
    static FakeErpAnswer closed();

    // Writes the answer (after its delay, while `context` lives); a closed socket gets nothing.
    void sendTo(const std::shared_ptr<QHttpServerResponder> &responder, QObject *context) const;

    FakeErpAnswer &after(qint64 ms)
    {
        delayMs = ms;
        return *this;
    }
};

// A fake ERP server on 127.0.0.1 (port 0) that records every request and answers with
// scripted envelopes. Endpoints live under "/api/". Answers are chosen in this order: the
// queued one-shot answers of the endpoint, its handler, the default handler of the endpoint
// ("TestApi", "Login", "UserInfo"), otherwise a 404 envelope.
class FakeErpServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<FakeErpAnswer(const FakeErpRequest &)>;

    explicit FakeErpServer(QObject *parent = nullptr);
    ~FakeErpServer() override;

    bool start(quint16 port = 0); // plain http; port 0: any free port
    bool startHttps(); // https with the self-signed certificate under tests/support/data/
    quint16 port() const { return m_port; }
    quint16 httpsPort() const { return m_httpsPort; }
    // "http://127.0.0.1:<port>/api/" and "https://127.0.0.1:<httpsPort>/api/".
    QString baseUrl() const;
    QString httpsBaseUrl() const;
    // "127.0.0.1:<port>/api/" without a scheme.
    QString hostAndPath() const;

    // Scripting. `endpoint` is the path after "/api/".
    void setHandler(const QString &endpoint, Handler handler);
    // The endpoint's handler, none when it has none: a handler may hand on what it does not take.
    Handler handlerOf(const QString &endpoint) const;
    void script(const QString &endpoint, FakeErpAnswer answer);
    void enqueue(const QString &endpoint, FakeErpAnswer answer);
    void clearScripts();

    // The user the default "Login" accepts and the token it hands out.
    void setCredentials(const QString &userName,
                        const QString &password,
                        const QString &token,
                        int userRef);
    // The attributes the default "UserInfo" answers with to the right token.
    void setUserInfoAttributes(const boost::json::object &attributes);
    QString token() const { return m_token; }

    // What was received.
    const std::vector<FakeErpRequest> &requests() const { return m_requests; }
    std::vector<FakeErpRequest> requestsTo(const QString &endpoint) const;
    int countOf(const QString &endpoint) const;
    void clearRequests() { m_requests.clear(); }
    // Waits (event loop) until at least `count` requests came; false after `timeoutMs`.
    bool waitForRequests(int count, int timeoutMs = 5000);

    // The self-signed certificate the https side serves.
    static QString certificatePath();
    static QString keyPath();

Q_SIGNALS:
    void requestReceived(int index);

private:
    void handle(const QHttpServerRequest &request, QHttpServerResponder &&responder, bool tls);
    FakeErpAnswer answerFor(const FakeErpRequest &request);
    FakeErpAnswer defaultAnswer(const FakeErpRequest &request) const;

    std::unique_ptr<QHttpServer> m_http;
    std::unique_ptr<QHttpServer> m_https;
    quint16 m_port = 0;
    quint16 m_httpsPort = 0;
    std::map<QString, Handler> m_handlers;
    std::map<QString, std::deque<FakeErpAnswer>> m_queued;
    std::vector<FakeErpRequest> m_requests;
    // Requests that are never answered keep their responder until the server goes.
    std::vector<std::shared_ptr<QHttpServerResponder>> m_held;

    QString m_userName = QStringLiteral("ali");
    QString m_password = QStringLiteral("gizli-sifre");
    QString m_token = QStringLiteral("tok-7f3a");
    int m_userRef = 7;
    boost::json::object m_userInfo;
};
