#include "engine/messenger.h"
#include "engine/plugin_registry.h"
#include "engine/plugins/native_plugins.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace engine {

void registerPackageInfoPlugin(PluginRegistry *registry)
{
    auto *registrar = registry->registrarForPlugin(channels::packageInfo);
    registrar->messenger()->setMethodCallHandler(
            channels::packageInfo,
            registrar->messenger(),
            [](const MethodCall &call, MethodResult result) {
                if (call.method != QLatin1String("getAll")) {
                    result(MethodResponse::notImplemented());
                    return;
                }
                const QString version = QCoreApplication::applicationVersion();
                result(MethodResponse::success(QJsonObject{
                        {QStringLiteral("version"),
                         version.isEmpty() ? QStringLiteral(LUPRADIN_VERSION) : version},
                        {QStringLiteral("buildNumber"), QStringLiteral(LUPRADIN_BUILD_NUMBER)},
                }));
            });
}

} // namespace engine
