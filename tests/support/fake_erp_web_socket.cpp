/*
 * Runs a local web socket server whose traffic a test can inspect and drive. accept() takes each
 * new connection, wires its signals to the shared records (frames, binary count, close codes) and
 * drops it from the client list when it disconnects. The push and count methods walk that same
 * list, so everything depends on the event loop delivering the socket signals.
 */
#include "tests/support/fake_erp_web_socket.h"

#include <QWebSocket>
#include <QWebSocketServer>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

FakeErpWebSocket::FakeErpWebSocket(QObject *parent)
    : QObject(parent)
    , m_server(new QWebSocketServer(
              QStringLiteral("fake-erp"), QWebSocketServer::NonSecureMode, this))
{
    QObject::connect(m_server, &QWebSocketServer::newConnection, this, &FakeErpWebSocket::accept);
}

FakeErpWebSocket::~FakeErpWebSocket()
{
    // Disconnecting first keeps abort() from running the disconnected handler on an object that is
    // being destroyed.
    for (const auto &client : std::as_const(m_clients)) {
        if (client) {
            client->disconnect(this);
            client->abort();
        }
    }
}

bool FakeErpWebSocket::start(quint16 port)
{
    if (!m_server->listen(QHostAddress::LocalHost, port))
        return false;
    m_port = m_server->serverPort();
    return true;
}

void FakeErpWebSocket::stopListening()
{
    // m_port is kept, so url() still names the old address, which suits tests of failing
    // reconnects.
    m_server->close();
}

QUrl FakeErpWebSocket::url(const QString &path) const
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(m_port).arg(path));
}

// Gives one entry per text frame, so indexes match receivedFrames(). A frame that is not a JSON
// object, such as "[1,2]" or broken text, becomes an empty object.
QList<boost::json::object> FakeErpWebSocket::receivedJson() const
{
    QList<boost::json::object> objects;
    for (const QString &frame : m_frames) {
        boost::system::error_code ec;
        const auto value = boost::json::parse(frame.toStdString(), ec);
        objects.append(!ec && value.is_object() ? value.get_object() : boost::json::object());
    }
    return objects;
}

int FakeErpWebSocket::openConnections() const
{
    int open = 0;
    for (const auto &client : m_clients)
        open += client && client->state() == QAbstractSocket::ConnectedState;
    return open;
}

// Counts the sockets the frame was handed to, not the clients that have read it.
int FakeErpWebSocket::push(const QString &text)
{
    int reached = 0;
    for (const auto &client : std::as_const(m_clients)) {
        if (client && client->state() == QAbstractSocket::ConnectedState) {
            client->sendTextMessage(text);
            ++reached;
        }
    }
    return reached;
}

int FakeErpWebSocket::pushJson(const boost::json::object &object)
{
    return push(QString::fromStdString(boost::json::serialize(object)));
}

void FakeErpWebSocket::dropConnections()
{
    for (const auto &client : std::as_const(m_clients)) {
        if (client)
            client->abort();
    }
}

void FakeErpWebSocket::accept()
{
    // One signal may stand for several waiting connections, so the queue is drained until it gives
    // null.
    while (QWebSocket *client = m_server->nextPendingConnection()) {
        client->setParent(this);
        ++m_accepted;
        m_clients.append(client);
        QObject::connect(
                client, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
                    m_frames.append(text);
                    Q_EMIT frameReceived(text);
                });
        QObject::connect(
                client, &QWebSocket::binaryMessageReceived, this, [this] { ++m_binaryFrames; });
        QObject::connect(client, &QWebSocket::disconnected, this, [this, client] {
            // The close code is read while the socket still exists. deleteLater() is needed
            // because the socket is emitting this very signal, and the removal comes before
            // clientDisconnected so that listeners see the reduced count.
            m_closeCodes.append(int(client->closeCode()));
            m_clients.removeAll(client);
            client->deleteLater();
            Q_EMIT clientDisconnected();
        });
        Q_EMIT clientConnected();
    }
}
