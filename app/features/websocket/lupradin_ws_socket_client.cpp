#include "app/features/websocket/lupradin_ws_socket_client.h"

#include "app/features/chat/chat_details_mixin.h"
#include "app/features/notifications/notification_helper.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/message_type.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"

#include <QUrl>

Q_LOGGING_CATEGORY(lcSessionSocket, "lupradin.session_socket")

LupradinWsSocketClient::LupradinWsSocketClient(int interval, const QString &wsUrl, QObject *parent)
    : MyWebSocketClient(interval, wsUrl, parent)
{
    onConnectSuccess = [this] {
        onConnectSuccessForLupradin();
    };
    onConnectFailure = [] {
    };
    onJsonData = [this](const JsonMap &map) {
        onJsonDataComesForLupradin(map);
    };
    onError = [this](const QString &error) {
        onErrorForLupradin(error);
    };
}

namespace {

QCoro::Task<> registerThenReport(QPointer<LupradinWsSocketClient> client)
{
    if (!client)
        co_return;
    const bool registered = co_await client->registerClient();
    if (registered && client)
        co_await LupradinApplication::getLupradinApp().sendCurrentStatusViaWebSocket();
}

QCoro::Task<> reloadConversation(QPointer<QWidget> screen)
{
    auto *conversation = dynamic_cast<ChatDetailsMixin *>(screen.data());
    if (!conversation)
        co_return;
    co_await conversation->getTheMessages();
    if (auto *still = dynamic_cast<ChatDetailsMixin *>(screen.data()))
        still->redrawConversation();
}

} // namespace

void LupradinWsSocketClient::onConnectSuccessForLupradin()
{
    KavrentoApplication::console(QStringLiteral("onConnect e girdim"));
    QPointer<LupradinWsSocketClient> self(this);
    AppErrorHandler::detach(registerThenReport(self), QStringLiteral("registerClient"));
}

bool LupradinWsSocketClient::mayReceiveToken() const
{
    const QUrl socketUrl(getServerUrl());
    if (socketUrl.scheme().compare(QLatin1String("wss"), Qt::CaseInsensitive) == 0)
        return true;
    const QString erpHost = LupradinApplication::getLupradinApp().apiClient.urlApi.getHost();
    return !erpHost.isEmpty() && socketUrl.host().compare(erpHost, Qt::CaseInsensitive) == 0;
}

JsonMap LupradinWsSocketClient::registerMessage() const
{
    LupradinApplication &app = LupradinApplication::getLupradinApp();
    const std::string token
            = mayReceiveToken() ? app.apiClient.authToken.toStdString() : std::string();
    JsonMap message;
    message["action"] = "register_me";
    message["guid"] = token;
    message["printers"] = "";
    message["name"] = app.loginData.userName.value_or(QString()).toStdString();
    message["url_api"] = app.apiClient.getBaseUrlAsString().toStdString();
    message["client_type"] = "lupradin";
    message["bearer"] = token;
    return message;
}

QCoro::Task<bool> LupradinWsSocketClient::registerClient()
{
    QPointer<LupradinWsSocketClient> self(this);
    const bool ok = co_await isConnectionOK();
    if (!self || !ok)
        co_return false;
    co_await sendJsonData(registerMessage());
    co_return bool(self);
}

void LupradinWsSocketClient::onJsonDataComesForLupradin(const JsonMap &map)
{
    const QString action = UtilForMap::getAsString(map, "action", QString());
    // The server's frames never carry the session token; the text is logged as received.
    UtilForApp::log(UtilForJson::toJsonText(map),
                    {.color = SimpleColors::blue, .category = &lcSessionSocket()});
    if (action == QLatin1String("alert")) {
        WidgetUtilForSnackBar::showMessage(
                LupradinApplication::getLupradinApp().getCurrentContext(),
                UtilForMap::getAsString(map, "msg", QString()),
                MessageType::getTypeFromString(UtilForMap::getAsString(map, "msg_type", QString())),
                {.playSound = false});
    } else if (action == QLatin1String("navigate")) {
        AppErrorHandler::detach(NotificationHelper::showNotification(
                                        UtilForMap::getAsString(map, "payload", QString()),
                                        UtilForMap::getAsString(map, "title", QString()),
                                        UtilForMap::getAsString(map, "body", QString())),
                                QStringLiteral("showNotification"));
    } else if (action == QLatin1String("chat_msg")) {
        AppErrorHandler::detach(actionWhenChatMessageCome(map),
                                QStringLiteral("actionWhenChatMessageCome"));
    }
}

QCoro::Task<> LupradinWsSocketClient::actionWhenChatMessageCome(JsonMap map)
{
    LupradinApplication &app = LupradinApplication::getLupradinApp();
    KavrentoApplication::console(app.currentRoute);
    JsonMap target;
    target["navigate_to"] = "/Chat";
    target["arguments"] = UtilForMap::getAsString(map, "src_ref", QString()).toStdString();
    const int sender = int(UtilForMap::getAsInt(map, "src_ref", 0));

    QWidget *context = app.getCurrentContext();
    if (context) {
        if (app.isChatOpen()) {
            if (sender != int(app.loginData.userRef.value_or(0))) {
                if (sender != 0)
                    app.chatPartnerRef = sender;
                auto *conversation = dynamic_cast<ChatDetailsMixin *>(app.chatDetailsKey.data());
                if (conversation && app.isMounted(app.chatDetailsKey) && app.chatPartnerRef != 0)
                    AppErrorHandler::detach(reloadConversation(app.chatDetailsKey),
                                            QStringLiteral("getTheMessages"));
            }
        } else {
            if (sender != 0)
                app.chatPartnerRef = sender;
            AppErrorHandler::detach(
                    NotificationHelper::showNotification(
                            UtilForJson::toJsonText(target),
                            UtilForMap::getAsString(map, "src_user", QString())
                                    + QStringLiteral(" kullanıcısından mesajınız var"),
                            UtilForMap::getAsString(map, "mesaj", QString())),
                    QStringLiteral("showNotification"));
            if (MyNavigator *navigator = MyNavigator::of(context)) {
                QPointer<LupradinApplication> guard(&app);
                navigator->pushNamed(QStringLiteral("/Chat"), {}, [guard](const QVariant &) {
                    if (guard)
                        guard->keyboardListener.resumeListener();
                });
            }
        }
    }
    app.refresh();
    co_return;
}

void LupradinWsSocketClient::onErrorForLupradin(const QString &error)
{
    UtilForApp::log(error, {.color = SimpleColors::red, .category = &lcSessionSocket()});
    WidgetUtilForSnackBar::showMessage(
            KavrentoApplication::currentContext(), QStringLiteral("ERROR"), MessageTypes::error);
}
