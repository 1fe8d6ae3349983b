#include "engine/messenger.h"
#include "engine/plugin_registry.h"
#include "engine/plugins/native_plugins.h"

#include <QDesktopServices>
#include <QJsonObject>
#include <QUrl>

namespace engine {

namespace {

// The browser opener never starts programs or opens local files, whoever asks.
bool isOpenable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return scheme == QLatin1String("mailto") || scheme == QLatin1String("tel");
}

} // namespace

void registerUrlLauncherPlugin(PluginRegistry *registry)
{
    auto *registrar = registry->registrarForPlugin(channels::urlLauncher);
    registrar->messenger()->setMethodCallHandler(
            channels::urlLauncher,
            registrar->messenger(),
            [](const MethodCall &call, MethodResult result) {
                if (call.method != QLatin1String("launch")) {
                    result(MethodResponse::notImplemented());
                    return;
                }
                const QUrl url(call.arguments.toObject().value(QLatin1String("url")).toString());
                result(MethodResponse::success(url.isValid() && isOpenable(url)
                                               && QDesktopServices::openUrl(url)));
            });
}

} // namespace engine
