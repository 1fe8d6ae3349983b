#pragma once

#include "engine/engine_export.h"

#include <QString>

class QWidget;

namespace engine {

class PluginRegistry;

namespace channels {
inline const QString windowManager = QStringLiteral("window_manager");
inline const QString urlLauncher = QStringLiteral("url_launcher");
} // namespace channels

// The host registers every native plug-in once; `window` is its top-level window.
ENGINE_EXPORT void registerNativePlugins(PluginRegistry *registry, QWidget *window);

void registerWindowManagerPlugin(PluginRegistry *registry, QWidget *window);
void registerUrlLauncherPlugin(PluginRegistry *registry);

} // namespace engine
