/*
 * Keeps one web-socket connection going and hands received JSON objects to callbacks. connect()
 * stores a new socket in m_channel, opens it, waits in waitUntilReady() and then attaches the
 * listeners; text frames reach onJsonData through onDataFunction(). m_channel marks the current
 * socket, so handlers and resumed coroutines compare their own socket with it before acting. The
 * client or socket may be deleted during a wait, which is why coroutines hold QPointers and test
 * them before using members again.
 */
#include "shared/base/my_web_socket_client.h"

#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/my_loop.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"

#include <QUuid>
#include <QWebSocket>

#include <qcoro/qcorosignal.h>

#include <memory>

Q_LOGGING_CATEGORY(lcMyWebSocketClient, "lupradin.websocket")

namespace {

// Fires once with whether the socket it watches became ready. Awaited through a signal of an
// object that the waiting coroutine owns, so the wait ends even when the socket is deleted.
class ReadinessLatch : public QObject
{
    Q_OBJECT
public:
    // The first call decides the result; later signals of the same socket change nothing.
    void fire(bool ready)
    {
        if (m_fired)
            return;
        m_fired = true;
        Q_EMIT fired(ready);
    }
    bool hasFired() const { return m_fired; }

Q_SIGNALS:
    void fired(bool ready);

private:
    bool m_fired = false;
};

} // namespace

// Does not connect by itself: with an interval of 5, the loop makes its first connection check
// after 5 seconds. Without a valid address the loop still runs and its checks do nothing until
// setServer() supplies one.
MyWebSocketClient::MyWebSocketClient(int interval, const QString &wsUrl, QObject *parent)
    : QObject(parent)
    , autoConnectInterval(interval)
    , m_loopName(deriveLoopName())
{
    setServer(wsUrl);
    if (interval > 0)
        startAutoConnect();
}

MyWebSocketClient::~MyWebSocketClient()
{
    MyLoop::stop(m_loopName);
    if (m_channel) {
        // Handlers are cut off first, since abort() can emit disconnected() and would call back
        // into a client that is being destroyed.
        m_channel->disconnect(this);
        m_channel->abort();
    }
}

QString MyWebSocketClient::deriveLoopName()
{
    const QString fixed = QString::fromLatin1(kLoopName);
    return fixed.trimmed().isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : fixed;
}

QCoro::Task<bool> MyWebSocketClient::connect()
{
    QPointer<MyWebSocketClient> self(this);
    // With the last attempt at 100000, a call at 110000 waits a second and returns true if a
    // socket exists by then. If there is none, it goes on to a new attempt.
    if (m_lastConnectTime && MyClock::now() - *m_lastConnectTime <= kConnectThrottleMs) {
        // Waits without blocking the UI thread, which must keep taking scanner keys.
        co_await MyClock::delay(kThrottleWaitMs);
        if (!self)
            co_return false;
        if (m_channel)
            co_return true;
    }
    // Stamped before the handshake, so a second connect() arriving during it falls under the
    // throttle instead of replacing the socket at once.
    m_lastConnectTime = MyClock::now();
    if (m_channel) {
        co_await disconnect();
        if (!self)
            co_return false;
    }
    if (!m_wsUrl) {
        m_channel = nullptr;
        // Clearing the time lets the next call try again without the throttle wait.
        m_lastConnectTime.reset();
        runAction(onConnectFailure, "onConnectFailure");
    } else {
        QPointer<QWebSocket> socket
                = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
        // Frames are taken from the start, so none that follows the handshake is lost while
        // the readiness wait resumes.
        QWebSocket *raw = socket;
        QObject::connect(
                raw, &QWebSocket::textMessageReceived, this, [this, raw](const QString &text) {
                    // Drops frames of a socket that is no longer current; the pointer is only
                    // compared here, not followed.
                    if (m_channel == raw)
                        onDataFunction(QStringLiteral("text"), text);
                });
        QObject::connect(
                raw, &QWebSocket::binaryMessageReceived, this, [this, raw](const QByteArray &data) {
                    // Binary data is turned into hex text just for the log; onDataFunction()
                    // passes on only text frames.
                    if (m_channel == raw)
                        onDataFunction(QStringLiteral("binary"), QString::fromUtf8(data.toHex()));
                });
        // Set before open(), so that isConnectionOK() and sendTextData() called during the
        // handshake wait for this socket rather than find none.
        m_channel = socket;
        socket->open(*m_wsUrl);
        const bool ready = co_await waitUntilReady(socket);
        if (!self)
            co_return false;
        // During the wait the socket may have been deleted, or disconnect() may have cleared
        // m_channel; being ready is then not enough.
        if (ready && socket && m_channel == socket) {
            listenTo(socket);
            // listenTo() clears m_channel when the socket has already closed, and success is then
            // not announced.
            if (m_channel == socket)
                runAction(onConnectSuccess, "onConnectSuccess");
        } else {
            UtilForApp::log(QStringLiteral("web socket connection failed: ")
                                    + (socket ? socket->errorString() : QString()),
                            {.category = &lcMyWebSocketClient()});
            // Leaves m_channel alone if another socket has taken its place meanwhile.
            if (m_channel == socket)
                m_channel = nullptr;
            if (socket) {
                socket->disconnect(this);
                socket->abort();
                // Deleted later, because this coroutine may have been resumed from within one of
                // the socket's own signals.
                socket->deleteLater();
            }
            m_lastConnectTime.reset();
            runAction(onConnectFailure, "onConnectFailure");
        }
    }
    co_await MyClock::delay(10);
    co_return false;
}

QCoro::Task<bool> MyWebSocketClient::connectIfNotConnected()
{
    QPointer<MyWebSocketClient> self(this);
    const bool ok = co_await isConnectionOK();
    if (!self)
        co_return false;
    if (!ok) {
        co_await connect();
        if (!self)
            co_return false;
    }
    // Asks again because the result of connect() does not tell whether the attempt succeeded.
    co_return co_await isConnectionOK();
}

QCoro::Task<bool> MyWebSocketClient::disconnect()
{
    QPointer<MyWebSocketClient> self(this);
    QPointer<QWebSocket> socket = m_channel;
    if (socket) {
        if (socket->state() != QAbstractSocket::UnconnectedState) {
            // The latch is connected before close(), so a disconnected() emitted during that call
            // is not missed.
            auto latch = std::make_unique<ReadinessLatch>();
            ReadinessLatch *raw = latch.get();
            QObject::connect(socket, &QWebSocket::disconnected, raw, [raw] { raw->fire(false); });
            QObject::connect(socket, &QObject::destroyed, raw, [raw] { raw->fire(false); });
            // A peer that never answers the close must not hold the caller for ever.
            MyClock::after(5000, raw, [raw, socket] {
                if (socket)
                    socket->abort();
                raw->fire(false);
            });
            socket->close(QWebSocketProtocol::CloseCodeGoingAway);
            // If the latch fired inside close(), waiting for its signal now would never end, hence
            // the hasFired() test.
            if (socket && socket->state() != QAbstractSocket::UnconnectedState && !raw->hasFired())
                co_await qCoro(raw, &ReadinessLatch::fired);
            if (!self)
                co_return true;
        }
        if (m_channel == socket)
            m_channel = nullptr;
        // channelEnded() may already have asked for this deletion; a repeated deleteLater() has no
        // further effect.
        if (socket)
            socket->deleteLater();
    }
    m_channel = nullptr;
    co_return true;
}

// Answers at once when the state is settled and waits only while a connection is being made.
// open() must come first: a new socket is unconnected and would give false immediately. Being
// static, it does not need the client to outlive the wait.
QCoro::Task<bool> MyWebSocketClient::waitUntilReady(QPointer<QWebSocket> socket)
{
    if (!socket)
        co_return false;
    switch (socket->state()) {
    case QAbstractSocket::ConnectedState:
        co_return true;
    case QAbstractSocket::UnconnectedState:
    case QAbstractSocket::ClosingState:
        co_return false;
    default:
        break;
    }
    auto latch = std::make_unique<ReadinessLatch>();
    ReadinessLatch *raw = latch.get();
    QObject::connect(socket, &QWebSocket::connected, raw, [raw] { raw->fire(true); });
    QObject::connect(socket, &QWebSocket::disconnected, raw, [raw] { raw->fire(false); });
    QObject::connect(socket,
                     qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                     raw,
                     [raw] { raw->fire(false); });
    // Deleting the socket also ends the wait, so the caller is not left suspended.
    QObject::connect(socket, &QObject::destroyed, raw, [raw] { raw->fire(false); });
    const auto ready = co_await qCoro(raw, &ReadinessLatch::fired);
    // The state is read again, since the connection may have closed between the signal and this
    // resumption.
    co_return ready &&socket && socket->state() == QAbstractSocket::ConnectedState;
}

QCoro::Task<bool> MyWebSocketClient::isConnectionOK()
{
    QPointer<QWebSocket> socket = m_channel;
    if (!socket || socket->state() == QAbstractSocket::ClosingState
        || socket->state() == QAbstractSocket::UnconnectedState)
        co_return false;
    co_return co_await waitUntilReady(socket);
}

QCoro::Task<bool> MyWebSocketClient::sendJsonData(boost::json::object map)
{
    co_return co_await sendTextData(UtilForJson::toJsonText(map));
}

// The text is taken by value, so it stays valid in the coroutine while a handshake is awaited.
// Nothing is queued: if the connection is lost or replaced during the wait, the text is dropped
// and the result is false.
QCoro::Task<bool> MyWebSocketClient::sendTextData(QString text)
{
    QPointer<MyWebSocketClient> self(this);
    QPointer<QWebSocket> socket = m_channel;
    if (!socket)
        co_return false;
    const bool ready = co_await waitUntilReady(socket);
    if (!self || !ready || !socket || m_channel != socket)
        co_return false;
    co_return socket->sendTextMessage(text) >= 0;
}

// Changes only the stored address; an open connection stays as it is until the next connect(). An
// empty text keeps the former address and still gives true.
bool MyWebSocketClient::setServer(const QString &text)
{
    if (text.isEmpty())
        return true;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        UtilForApp::log(QStringLiteral("web socket address cannot be parsed: ") + url.errorString(),
                        {.category = &lcMyWebSocketClient()});
        return false;
    }
    m_wsUrl = url;
    return true;
}

QString MyWebSocketClient::getServerUrl() const
{
    return m_wsUrl ? m_wsUrl->toString() : QString();
}

// Compares with the address as QUrl writes it, so a text whose host has capital letters does not
// match: QUrl stores hosts in lower case.
bool MyWebSocketClient::isSameUrl(const QString &text) const
{
    return !text.isEmpty() && m_wsUrl && m_wsUrl->toString() == text;
}

// Acts as a restart. A former loop still in its wait finds another identity under its name and
// ends, while the new one takes the interval in milliseconds, 5 becoming 5000.
void MyWebSocketClient::startAutoConnect()
{
    stopAutoConnect();
    if (MyLoop::hasLoop(m_loopName))
        return;
    MyLoop::infiniteLoopWithInterval(m_loopName,
                                     this,
                                     qint64(autoConnectInterval) * 1000,
                                     &MyWebSocketClient::reconnect,
                                     &MyWebSocketClient::keepGoing);
}

void MyWebSocketClient::stopAutoConnect()
{
    MyLoop::stop(m_loopName);
    // The fixed name comes out the same again; a generated one would be new for each start.
    m_loopName = deriveLoopName();
}

bool MyWebSocketClient::hasAutoConnect() const
{
    return MyLoop::hasLoop(m_loopName);
}

QCoro::Task<bool> MyWebSocketClient::keepGoing(QObject *owner, int, QString, QString)
{
    const auto *client = qobject_cast<MyWebSocketClient *>(owner);
    co_return client && client->autoConnectInterval >= 1;
}

QCoro::Task<> MyWebSocketClient::reconnect(QObject *owner, int, QString, QString)
{
    QPointer<MyWebSocketClient> client = qobject_cast<MyWebSocketClient *>(owner);
    // Without an address the check ends quietly, and onConnectFailure is not run.
    if (!client || !client->m_wsUrl)
        co_return;
    const bool ok = co_await client->isConnectionOK();
    // isConnectionOK() may have waited for a handshake, during which the client could be deleted
    // or the loop stopped.
    if (!client || ok || !MyLoop::hasLoop(client->m_loopName))
        co_return;
    // Whether there was no connection or it failed to become ready: a new attempt.
    co_await client->connect();
}

// Attached only once the socket is ready, so errors of a failed attempt go to onConnectFailure and
// not to onError.
void MyWebSocketClient::listenTo(QWebSocket *socket)
{
    QObject::connect(socket,
                     qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                     this,
                     [this, socket](QAbstractSocket::SocketError) {
                         if (onError)
                             onError(socket->errorString());
                     });
    QObject::connect(
            socket, &QWebSocket::disconnected, this, [this, socket] { channelEnded(socket); });
    // The peer may have gone between the handshake and this resumption.
    if (socket->state() != QAbstractSocket::ConnectedState)
        channelEnded(socket);
}

// Starts no new connection; that is left to the reconnect loop or a caller. The last connect time
// is kept, so a connect() soon afterwards still waits out the throttle.
void MyWebSocketClient::channelEnded(QWebSocket *socket)
{
    if (m_channel == socket)
        m_channel = nullptr;
    // Usually called from the socket's own signal, so the socket must not be deleted on the spot.
    socket->deleteLater();
}

void MyWebSocketClient::onDataFunction(const QString &kind, const QString &frame)
{
    UtilForApp::log(QStringLiteral("_onDataFunction called for ") + kind + QStringLiteral(" => ")
                            + frame,
                    {.category = &lcMyWebSocketClient()});
    if (kind != QLatin1String("text") || frame.isEmpty() || !onJsonData)
        return;
    const QString trimmed = frame.trimmed();
    // A cheap look at the ends before parsing: "{}" passes, while "{" alone, arrays and plain
    // words are dropped.
    if (trimmed.size() <= 1 || !trimmed.startsWith(QLatin1Char('{'))
        || !trimmed.endsWith(QLatin1Char('}')))
        return;
    // When parseObject() gives no value, an empty map is still handed to onJsonData.
    const JsonMap map = UtilForJson::parseObject(trimmed).value_or(JsonMap());
    const QString guid = UtilForMap::getAsString(map, "__msgguid");
    if (!guid.isEmpty()) {
        // Records only the arrival time. A repeated id renews its entry and the message is still
        // handed on, so this does not filter duplicates.
        m_receivedMessages.insert(guid, MyWebSocketClientJsonMessage());
        // Pruning first happens at 101 entries. If all are recent none is removed, so the table
        // can stay above the limit.
        if (m_receivedMessages.size() > kMessageTableLimit)
            clearOldMessages();
    }
    AppErrorHandler::guard(QStringLiteral("onJsonData"), [this, &map] { onJsonData(map); });
}

void MyWebSocketClient::clearOldMessages()
{
    for (auto it = m_receivedMessages.begin(); it != m_receivedMessages.end();) {
        // An entry aged exactly 120000 ms stays. erase() gives the next position, so only the
        // other branch advances.
        if (it->getElapsedTimeInMs() > kMessageMaxAgeMs)
            it = m_receivedMessages.erase(it);
        else
            ++it;
    }
}

void MyWebSocketClient::runAction(const std::function<void()> &action, const char *what)
{
    // Callbacks may be unset, and calling an empty std::function would throw.
    if (action)
        AppErrorHandler::guard(QString::fromLatin1(what), action);
}

#include "my_web_socket_client.moc"
