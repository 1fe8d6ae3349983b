#include "engine/plugins/native_plugins.h"

namespace engine {

void registerNativePlugins(PluginRegistry *registry, QWidget *window)
{
    registerWindowManagerPlugin(registry, window);
    registerUrlLauncherPlugin(registry);
    registerNotificationsPlugin(registry);
    registerPrintingPlugin(registry);
    registerPackageInfoPlugin(registry);
}

} // namespace engine
