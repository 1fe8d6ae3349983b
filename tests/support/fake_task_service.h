#pragma once

#include "tests/support/fake_erp_server.h"

#include <QByteArray>
#include <QHttpServer>
#include <QList>
#include <QObject>
#include <QString>

#include <boost/json.hpp>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class QHttpServerResponder;

// One request as the fake task service saw it.
struct FakeTaskRequest
{
    QString path;                                     // after the base path: "ws/factory", "task"
    QList<std::pair<QByteArray, QByteArray>> headers; // every header, as sent
    QByteArray body;                                  // the raw body
    std::optional<boost::json::object> json;          // the body, when it is a JSON object
    // "method" of a "task" body; the first key of a "ws/factory" body ("ws.loginForUI").
    QString operation;

    QByteArray header(const QByteArray &name) const; // empty when not sent
    bool hasHeader(const QByteArray &name) const;
};

// A fake task service on 127.0.0.1 (port 0) under a base path ending in "/". It records every
// request and answers per operation: a queued one-shot answer, a scripted answer, a held
// answer the test releases later, or its own default (a checked sign-in that hands out
// "sess-7f3a91", "sess-7f3a92", ...; a "task" call with a session it handed out gets an empty
// list for "list" and {} otherwise; without one, the service's session fault).
class FakeTaskService : public QObject
{
    Q_OBJECT

public:
    static inline const QString signIn = QStringLiteral("ws.loginForUI");

    explicit FakeTaskService(QString basePath = QStringLiteral("/"), QObject *parent = nullptr);
    ~FakeTaskService() override;

    bool start(quint16 port = 0);
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port><basePath>".
    QString baseUrl() const;

    // The one user the default sign-in accepts.
    void setCredentials(const QString &userName, const QString &password);
    // The digest check of the service: m, ":" and the digest of m, ":" and the password.
    bool acceptsLoginPass(const QString &loginPass) const;

    // Scripting per operation (`signIn` for the sign-in, else the "method"); a "list" call's
    // answer also per type, as "list:<type>" ("list:in_progress"), before one for every list.
    void script(const QString &operation, FakeErpAnswer answer);
    void enqueue(const QString &operation, FakeErpAnswer answer);
    // While on, requests of the operation wait until `release`.
    void hold(const QString &operation, bool on = true);
    int heldCount() const { return int(m_held.size()); }
    // Answers the held request `index` (in order of arrival, counted from 0; each once).
    void release(int index, const FakeErpAnswer &answer);
    void clearScripts();

    // What was received.
    const std::vector<FakeTaskRequest> &requests() const { return m_requests; }
    std::vector<FakeTaskRequest> requestsOf(const QString &operation) const;
    int signInCount() const { return int(requestsOf(signIn).size()); }
    // The operations in the order they came: "ws.loginForUI", "list", ...
    QStringList operations() const;
    void clearRequests() { m_requests.clear(); }
    bool waitForRequests(int count, int timeoutMs = 5000);
    // The session ids handed out so far.
    const std::vector<QString> &sessions() const { return m_sessions; }

    // Answers of the service's own shapes.
    static FakeErpAnswer loginAnswer(const QString &sessionId, int status = 200);
    static FakeErpAnswer faultAnswer(int status,
                                     const std::optional<QString> &reason,
                                     const std::optional<QString> &code = std::nullopt,
                                     const std::optional<QString> &detail = std::nullopt);
    static FakeErpAnswer exceptionAnswer(const QString &message);

Q_SIGNALS:
    void requestReceived(int index);

private:
    void handle(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    FakeErpAnswer defaultAnswer(const FakeTaskRequest &request);

    QString m_basePath;
    std::unique_ptr<QHttpServer> m_http;
    quint16 m_port = 0;
    QString m_userName = QStringLiteral("depo");
    QString m_password = QStringLiteral("gizli");
    std::map<QString, FakeErpAnswer> m_scripted;
    std::map<QString, std::deque<FakeErpAnswer>> m_queued;
    std::set<QString> m_holding;
    std::vector<std::shared_ptr<QHttpServerResponder>> m_held;
    std::vector<std::shared_ptr<QHttpServerResponder>> m_silent;
    std::vector<FakeTaskRequest> m_requests;
    std::vector<QString> m_sessions;
};
