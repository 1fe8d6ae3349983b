#pragma once

#include "shared/base/my_json.h"
#include "shared/base/my_web_socket_client.h"

#include <QLoggingCategory>

#include <qcoro/qcorotask.h>

Q_DECLARE_LOGGING_CATEGORY(lcSessionSocket)

// The session's web socket: registers the terminal on every connection and handles the
// server's alerts, navigation requests and chat messages.
class LupradinWsSocketClient : public MyWebSocketClient
{
    Q_OBJECT

public:
    explicit LupradinWsSocketClient(int autoConnectInterval = 10,
                                    const QString &wsUrl = QString(),
                                    QObject *parent = nullptr);

    void onConnectSuccessForLupradin();
    QCoro::Task<bool> registerClient();
    void onJsonDataComesForLupradin(const JsonMap &map);
    QCoro::Task<> actionWhenChatMessageCome(JsonMap map);
    void onErrorForLupradin(const QString &error);

    // The "register_me" message. The session token goes only to the ERP server's own host or
    // over an encrypted connection; otherwise "guid" and "bearer" are "".
    JsonMap registerMessage() const;
    // Whether this client's address may receive the session token.
    bool mayReceiveToken() const;
};
