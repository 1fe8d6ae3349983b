#include "engine/messenger.h"
#include "engine/plugin_registry.h"
#include "engine/plugins/native_plugins.h"

#include <QDesktopServices>
#include <QJsonObject>
#include <QUrl>

namespace engine {

void registerUrlLauncherPlugin(PluginRegistry *registry)
{
    auto *registrar = registry->registrarForPlugin(channels::urlLauncher);
    registrar->messenger()->setMethodCallHandler(
            channels::urlLauncher, registrar->messenger(), [](const MethodCall &call, MethodResult result) {
                if (call.method != QLatin1String("launch")) {
                    result(MethodResponse::notImplemented());
                    return;
                }
                const QUrl url(call.arguments.toObject().value(QLatin1String("url")).toString());
                result(MethodResponse::success(url.isValid() && QDesktopServices::openUrl(url)));
            });
}

} // namespace engine
