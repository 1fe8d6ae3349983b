#pragma once

#include <windows.h>

// The title bar follows the user's app theme: dark when "AppsUseLightTheme" is 0.
void ApplySystemTheme(HWND window);

// DwmSetWindowAttribute; tests put a recording stand-in here. Returns the one it replaces.
using DwmSetWindowAttributeFunction = HRESULT(WINAPI *)(HWND, DWORD, LPCVOID, DWORD);
DwmSetWindowAttributeFunction SetDwmSetWindowAttributeFunction(
        DwmSetWindowAttributeFunction function);

// The window attribute of the immersive dark title bar.
constexpr DWORD kDwmUseImmersiveDarkMode = 20;
