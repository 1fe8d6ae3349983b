#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <boost/json/object.hpp>

class QWebSocket;
class QWebSocketServer;

// The fake ERP server's web socket: a QWebSocketServer on 127.0.0.1 (port 0) that records
// every frame it receives, pushes frames on demand and can drop its connections.
class FakeErpWebSocket : public QObject
{
    Q_OBJECT

public:
    explicit FakeErpWebSocket(QObject *parent = nullptr);
    ~FakeErpWebSocket() override;

    // Listens on the given port (0: any free one); false when that fails.
    bool start(quint16 port = 0);
    // Stops accepting connections; the open ones stay.
    void stopListening();
    quint16 port() const { return m_port; }
    // "ws://127.0.0.1:<port>" plus `path`.
    QUrl url(const QString &path = QStringLiteral("/")) const;

    // Every text frame received, oldest first, from all connections.
    const QStringList &receivedFrames() const { return m_frames; }
    QList<boost::json::object> receivedJson() const;
    int binaryFramesReceived() const { return m_binaryFrames; }
    void clearReceived() { m_frames.clear(); }

    int openConnections() const;
    // Connections accepted since start.
    int acceptedConnections() const { return m_accepted; }
    // The close code each client sent when it closed, in order.
    const QList<int> &closeCodes() const { return m_closeCodes; }

    // Sends a text frame to every open connection; the number reached.
    int push(const QString &text);
    int pushJson(const boost::json::object &object);
    // Cuts every connection without a closing handshake, as a lost server would.
    void dropConnections();

Q_SIGNALS:
    void frameReceived(const QString &text);
    void clientConnected();
    void clientDisconnected();

private:
    void accept();

    QWebSocketServer *m_server = nullptr;
    quint16 m_port = 0;
    QList<QPointer<QWebSocket>> m_clients;
    QStringList m_frames;
    int m_binaryFrames = 0;
    int m_accepted = 0;
    QList<int> m_closeCodes;
};
