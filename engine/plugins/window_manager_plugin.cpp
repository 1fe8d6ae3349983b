#include "engine/messenger.h"
#include "engine/plugin_registry.h"
#include "engine/plugins/native_plugins.h"

#include <QJsonObject>
#include <QPointer>
#include <QWidget>

namespace engine {

void registerWindowManagerPlugin(PluginRegistry *registry, QWidget *window)
{
    auto *registrar = registry->registrarForPlugin(channels::windowManager);
    QPointer<QWidget> target(window);
    registrar->messenger()->setMethodCallHandler(
            channels::windowManager, window, [target](const MethodCall &call, MethodResult result) {
                if (!target) {
                    result(MethodResponse::error(QStringLiteral("no_window")));
                    return;
                }
                const QJsonObject args = call.arguments.toObject();
                if (call.method == QLatin1String("setSize")) {
                    target->resize(args.value(QLatin1String("width")).toInt(target->width()),
                                   args.value(QLatin1String("height")).toInt(target->height()));
                    result(MethodResponse::success());
                } else if (call.method == QLatin1String("getSize")) {
                    result(MethodResponse::success(
                            QJsonObject{{QStringLiteral("width"), target->width()},
                                        {QStringLiteral("height"), target->height()}}));
                } else if (call.method == QLatin1String("setTitle")) {
                    target->setWindowTitle(args.value(QLatin1String("title")).toString());
                    result(MethodResponse::success());
                } else if (call.method == QLatin1String("getTitle")) {
                    result(MethodResponse::success(target->windowTitle()));
                } else if (call.method == QLatin1String("show")) {
                    target->show();
                    result(MethodResponse::success());
                } else if (call.method == QLatin1String("focus")) {
                    target->raise();
                    target->activateWindow();
                    result(MethodResponse::success());
                } else if (call.method == QLatin1String("close")) {
                    target->close();
                    result(MethodResponse::success());
                } else {
                    result(MethodResponse::notImplemented());
                }
            });
}

} // namespace engine
