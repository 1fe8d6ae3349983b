// The status reports and the session web socket of the application object.
#include "app/features/websocket/lupradin_ws_socket_client.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_loop.h"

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

} // namespace

void LupradinApplication::setCurrentStatus(const QString &status,
                                           int objReference,
                                           const QString &subPage)
{
    // A repeat of the same text within a second is dropped with its details.
    MyLoop::runIfMinElapsed(status, [status, objReference, subPage] {
        setCurrentAppStatus(status, objReference, subPage);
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
