#include "native_plugins.h"

#include <string>

// The registration function of each plug-in library.
extern "C" {
__declspec(dllimport) void LupradinAudioPlayerPluginRegister(LupradinPluginRegistrar *registrar);
__declspec(dllimport) void LupradinFileSelectorPluginRegister(LupradinPluginRegistrar *registrar);
__declspec(dllimport) void LupradinWebViewPluginRegister(LupradinPluginRegistrar *registrar);
__declspec(dllimport) void LupradinGeolocationPluginRegister(LupradinPluginRegistrar *registrar);
__declspec(dllimport) void LupradinPermissionHandlerPluginRegister(
        LupradinPluginRegistrar *registrar);
__declspec(dllimport) void LupradinPrintingPluginRegister(LupradinPluginRegistrar *registrar);
__declspec(dllimport) void LupradinScreenInfoPluginRegister(LupradinPluginRegistrar *registrar);
__declspec(dllimport) void LupradinUrlLauncherPluginRegister(LupradinPluginRegistrar *registrar);
__declspec(dllimport) void LupradinInlineWebViewPluginRegister(LupradinPluginRegistrar *registrar);
__declspec(dllimport) void LupradinWindowManagerPluginRegister(LupradinPluginRegistrar *registrar);
}

void RegisterNativePlugins(LupradinPluginRegistry *registry)
{
    const std::array<LupradinPluginRegisterFunction, kNativePluginNames.size()> functions = {
            LupradinAudioPlayerPluginRegister,
            LupradinFileSelectorPluginRegister,
            LupradinWebViewPluginRegister,
            LupradinGeolocationPluginRegister,
            LupradinPermissionHandlerPluginRegister,
            LupradinPrintingPluginRegister,
            LupradinScreenInfoPluginRegister,
            LupradinUrlLauncherPluginRegister,
            LupradinInlineWebViewPluginRegister,
            LupradinWindowManagerPluginRegister,
    };
    for (size_t i = 0; i < functions.size(); ++i) {
        const std::string name(kNativePluginNames[i]);
        functions[i](LupradinPluginRegistryGetRegistrarForPlugin(registry, name.c_str()));
    }
}
