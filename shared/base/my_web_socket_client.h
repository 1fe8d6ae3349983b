#pragma once

#include "shared/base/my_web_socket_client_json_message.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <boost/json/object.hpp>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWebSocket;

// A client of one web-socket address that exchanges JSON objects as text frames, reconnects by
// itself at a fixed interval (a named MyLoop) and throttles repeated connection attempts.
// Everything runs on the UI thread; all waits are asynchronous and timed through MyClock.
// An heir sets the four actions in its constructor; it may re-point the client with
// disconnect(), setServer() and connect().
class MyWebSocketClient : public QObject
{
    Q_OBJECT

public:
    // The fixed name of the reconnect loop; a blank one would give each client a UUID.
    static constexpr const char *kLoopName = "LupradinWsSocketClient";
    // A connect() within this time after the last attempt that did not fail waits a second
    // and keeps an existing connection instead of opening another.
    static constexpr qint64 kConnectThrottleMs = 20'000;
    static constexpr qint64 kThrottleWaitMs = 1000;
    // The received-message table is pruned of entries older than this once it grows over
    // kMessageTableLimit entries.
    static constexpr qint64 kMessageMaxAgeMs = 120'000;
    static constexpr int kMessageTableLimit = 100;

    // `interval` (autoConnectInterval) in seconds; above 0 starts the reconnect loop. An empty or
    // unparsable `wsUrl` leaves the client without an address.
    MyWebSocketClient(int interval, const QString &wsUrl, QObject *parent = nullptr);
    ~MyWebSocketClient() override;

    // Gives true only when it returned early because a connection object already existed
    // (a repeat within the throttle); false after an attempt, whose outcome goes through the
    // actions and isConnectionOK().
    QCoro::Task<bool> connect();
    // connect() unless the connection is OK; then whether it is.
    QCoro::Task<bool> connectIfNotConnected();
    // Closes the connection with code 1001 (going away) and waits for the close; true.
    QCoro::Task<bool> disconnect();
    // False without a connection or once it is closing; otherwise waits until it is ready.
    QCoro::Task<bool> isConnectionOK();
    // The object's JSON text as one text frame; false when it could not be sent.
    QCoro::Task<bool> sendJsonData(boost::json::object map);
    QCoro::Task<bool> sendTextData(QString text);

    // A non-empty text becomes the address. False (address unchanged) when it cannot be
    // parsed; true otherwise.
    bool setServer(const QString &text);
    QString getServerUrl() const;
    bool isSameUrl(const QString &text) const;

    void startAutoConnect();
    void stopAutoConnect();
    bool hasAutoConnect() const;

    const QString &loopName() const { return m_loopName; }
    std::optional<qint64> lastConnectTime() const { return m_lastConnectTime; }
    const QHash<QString, MyWebSocketClientJsonMessage> &receivedMessages() const
    {
        return m_receivedMessages;
    }
    bool hasChannel() const { return !m_channel.isNull(); }

    // Seconds between reconnect checks; 0 or less means no loop. An heir may change it at any
    // time: the running loop keeps its interval, and ends at its next pass below 1.
    int autoConnectInterval = 0;
    // Run after a connection has become ready (the listeners are attached: it may send).
    std::function<void()> onConnectSuccess;
    // Run for each failed attempt and for an attempt without an address.
    std::function<void()> onConnectFailure;
    // Run with each error of the open connection.
    std::function<void(const QString &)> onError;
    // Run for every received JSON object, in arrival order.
    std::function<void(const boost::json::object &)> onJsonData;

private:
    static QString deriveLoopName();
    static QCoro::Task<bool> keepGoing(QObject *owner, int pass, QString name, QString identity);
    static QCoro::Task<> reconnect(QObject *owner, int pass, QString name, QString identity);
    static QCoro::Task<bool> waitUntilReady(QPointer<QWebSocket> socket);

    void listenTo(QWebSocket *socket);
    void channelEnded(QWebSocket *socket);
    void onDataFunction(const QString &kind, const QString &frame);
    void clearOldMessages();
    void runAction(const std::function<void()> &action, const char *what);

    QString m_loopName;
    std::optional<QUrl> m_wsUrl;
    QPointer<QWebSocket> m_channel;
    std::optional<qint64> m_lastConnectTime;
    QHash<QString, MyWebSocketClientJsonMessage> m_receivedMessages;
};
