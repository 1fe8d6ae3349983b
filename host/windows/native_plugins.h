#pragma once

#include "engine_api.h"

#include "native_plugin_names.h"

// Gives each native plug-in library the registrar of its name.
void RegisterNativePlugins(LupradinPluginRegistry *registry);
