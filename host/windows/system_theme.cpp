#include "system_theme.h"

#include <dwmapi.h>

namespace {
DwmSetWindowAttributeFunction g_dwmSetWindowAttribute = DwmSetWindowAttribute;
}

DwmSetWindowAttributeFunction SetDwmSetWindowAttributeFunction(
        DwmSetWindowAttributeFunction function)
{
    DwmSetWindowAttributeFunction previous = g_dwmSetWindowAttribute;
    g_dwmSetWindowAttribute = function;
    return previous;
}

void ApplySystemTheme(HWND window)
{
    DWORD light = 0;
    DWORD size = sizeof(light);
    const LSTATUS status
            = RegGetValueW(HKEY_CURRENT_USER,
                           L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                           L"AppsUseLightTheme",
                           RRF_RT_REG_DWORD,
                           nullptr,
                           &light,
                           &size);
    if (status != ERROR_SUCCESS)
        return;
    const BOOL dark = light == 0;
    g_dwmSetWindowAttribute(window, kDwmUseImmersiveDarkMode, &dark, sizeof(dark));
}
