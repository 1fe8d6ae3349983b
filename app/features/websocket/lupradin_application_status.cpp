// The status reports and the session web socket of the application object.
#include "app/features/websocket/lupradin_ws_socket_client.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/my_loop.h"

#include <QHash>

#include <algorithm>

namespace {

QCoro::Task<> startConnect(QPointer<MyWebSocketClient> client, bool onlyIfNotConnected)
{
    if (!client)
        co_return;
    if (onlyIfNotConnected)
        co_await client->connectIfNotConnected();
    else
        co_await client->connect();
}

struct StatusDetails
{
    int objReference = 0;
    QString subPage;
    friend bool operator==(const StatusDetails &, const StatusDetails &) = default;
};

struct SentStatus
{
    StatusDetails details;
    qint64 at = 0;
};

// Per status text: what went out last, and a report with other details that came within
// that second, held until the second is over (the newest replaces an older one).
QHash<QString, SentStatus> &sentStatuses()
{
    static QHash<QString, SentStatus> sent;
    return sent;
}

QHash<QString, StatusDetails> &heldStatuses()
{
    static QHash<QString, StatusDetails> held;
    return held;
}

} // namespace

void LupradinApplication::setCurrentStatus(const QString &status,
                                           int objReference,
                                           const QString &subPage)
{
    const StatusDetails details{objReference, subPage};
    bool ran = false;
    MyLoop::runIfMinElapsed(status, [&] {
        ran = true;
        heldStatuses().remove(status);
        sentStatuses().insert(status, {details, MyClock::now()});
        setCurrentAppStatus(status, objReference, subPage);
    });
    if (ran)
        return;
    // Within the second of the same text: a true repeat stays dropped, but new details (the
    // document a flow has just opened) must reach the server once the second is over.
    const auto sent = sentStatuses().constFind(status);
    if (sent == sentStatuses().constEnd())
        return;
    const bool timerStarted = heldStatuses().contains(status);
    if (details == sent->details) {
        heldStatuses().remove(status);
        return;
    }
    heldStatuses().insert(status, details);
    if (timerStarted)
        return;
    const qint64 wait = std::max<qint64>(sent->at + 1001 - MyClock::now(), 1);
    MyClock::after(wait, &getLupradinApp(), [status] {
        const auto held = heldStatuses().constFind(status);
        if (held == heldStatuses().constEnd())
            return;
        const StatusDetails newest = *held;
        heldStatuses().erase(held);
        setCurrentStatus(status, newest.objReference, newest.subPage);
    });
}

void LupradinApplication::setCurrentAppStatus(const QString &status,
                                              int objReference,
                                              const QString &subPage)
{
    AppErrorHandler::detach(getLupradinApp().setAppStatus(status, objReference, subPage),
                            QStringLiteral("setAppStatus"));
}

QCoro::Task<> LupradinApplication::setAppStatus(QString status,
                                                int objReference,
                                                QString subPageValue)
{
    currentStatus = status;
    subPage = subPageValue;
    objectReference = objReference;
    scriptName = QString();
    co_await sendCurrentStatusViaWebSocket();
}

QCoro::Task<> LupradinApplication::sendCurrentStatusViaWebSocket()
{
    if (currentStatus.isEmpty())
        co_return;
    QPointer<LupradinApplication> self(this);
    QPointer<LupradinWsSocketClient> socket = getWebSocket();
    if (!socket)
        co_return;
    // Awaited into a local: g++ 12 leaks the frame of a co_await inside a condition.
    const bool connected = co_await socket->isConnectionOK();
    if (!connected || !self || !socket)
        co_return;
    JsonMap ping;
    ping["action"] = "ping";
    co_await socket->sendJsonData(ping);
    if (!self || !socket)
        co_return;
    JsonMap status;
    status["action"] = "update_status";
    status["currentPage"] = currentStatus.toStdString();
    status["subPage"] = subPage.toStdString();
    status["objectReference"] = objectReference;
    status["scriptName"] = scriptName.toStdString();
    co_await socket->sendJsonData(status);
}

LupradinWsSocketClient *LupradinApplication::getWebSocket()
{
    if (auto *client = qobject_cast<LupradinWsSocketClient *>(getLupradinApp().webSocket.data()))
        return client;
    // Never has a connection, so nothing goes through it. Made without a reconnect loop: the
    // loop name is shared, and a loop of a stray client must not take the session's name.
    static QPointer<LupradinWsSocketClient> idle;
    if (!idle)
        idle = new LupradinWsSocketClient(0, QString(), &getLupradinApp());
    return idle;
}

QCoro::Task<> LupradinApplication::initNewSocket(QString address)
{
    if (address.isEmpty())
        co_return;
    QPointer<LupradinApplication> self(this);
    QPointer<MyWebSocketClient> client = webSocket;
    if (client && client->isSameUrl(address)) {
        const bool ok = co_await client->isConnectionOK();
        if (!self)
            co_return;
        if (ok && client)
            co_return;
    }
    if (client) {
        co_await client->disconnect();
        if (!self)
            co_return;
    }
    client = webSocket;
    if (!client || !client->isSameUrl(address)) {
        if (client) {
            client->setServer(address);
            client->autoConnectInterval = kSessionReconnectSeconds;
            AppErrorHandler::detach(startConnect(client, false), QStringLiteral("connect"));
        } else {
            webSocket = new LupradinWsSocketClient(kSessionReconnectSeconds, address, this);
        }
    } else {
        AppErrorHandler::detach(startConnect(client, true),
                                QStringLiteral("connectIfNotConnected"));
    }
    client = webSocket;
    if (client)
        co_await client->connectIfNotConnected();
}
