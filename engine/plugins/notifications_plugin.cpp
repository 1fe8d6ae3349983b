#include "engine/messenger.h"
#include "engine/plugin_registry.h"
#include "engine/plugins/native_plugins.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QPointer>
#include <QSystemTrayIcon>

namespace engine {

namespace {

// The desktop's notification area, when the platform has one that shows messages.
class TrayNotifier : public QObject
{
public:
    explicit TrayNotifier(Messenger *messenger)
        : QObject(messenger)
        , m_messenger(messenger)
    {}

    bool available() const
    {
        return QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages();
    }

    bool show(const QJsonObject &args)
    {
        if (!available())
            return false;
        if (!m_icon) {
            m_icon = new QSystemTrayIcon(QGuiApplication::windowIcon(), this);
            connect(m_icon, &QSystemTrayIcon::messageClicked, this, [this] {
                // A tap hands the payload back to the application.
                m_messenger->invokeMethod(channels::notificationResponses,
                                          QStringLiteral("tapped"),
                                          QJsonObject{{QStringLiteral("payload"), m_lastPayload}},
                                          this,
                                          nullptr);
            });
        }
        m_lastPayload = args.value(QLatin1String("payload")).toString();
        m_icon->show();
        m_icon->showMessage(args.value(QLatin1String("title")).toString(),
                            args.value(QLatin1String("body")).toString());
        return true;
    }

private:
    Messenger *m_messenger;
    QPointer<QSystemTrayIcon> m_icon;
    QString m_lastPayload;
};

} // namespace

void registerNotificationsPlugin(PluginRegistry *registry)
{
    auto *registrar = registry->registrarForPlugin(channels::notifications);
    auto *notifier = new TrayNotifier(registrar->messenger());
    registrar->messenger()->setMethodCallHandler(
            channels::notifications,
            notifier,
            [notifier](const MethodCall &call, MethodResult result) {
                if (call.method == QLatin1String("initialize")) {
                    // No application is ever started from a notification here.
                    result(MethodResponse::success(
                            QJsonObject{{QStringLiteral("available"), notifier->available()},
                                        {QStringLiteral("initialRoute"), QJsonValue()}}));
                } else if (call.method == QLatin1String("show")) {
                    result(MethodResponse::success(notifier->show(call.arguments.toObject())));
                } else {
                    result(MethodResponse::notImplemented());
                }
            });
}

} // namespace engine
