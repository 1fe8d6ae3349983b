// The application library as the stand-in engine loads it: it writes its marker (named by
// LUPRADIN_APP_MARKER) into the folder that LUPRADIN_FAKE_APP_MARKERS names and, with
// LUPRADIN_FAKE_APP_CLOSE set, closes the window after the first frame, noting whether the
// window was visible by then.

#include "stand_in_engine.h"

#include <string>

namespace {

std::wstring MarkerPath(const wchar_t *suffix)
{
    wchar_t folder[1024];
    const DWORD length = GetEnvironmentVariableW(L"LUPRADIN_FAKE_APP_MARKERS", folder, 1024);
    if (length == 0 || length >= 1024)
        return {};
    return std::wstring(folder, length) + L"\\" + LUPRADIN_APP_MARKER + suffix;
}

void WriteMarker(const wchar_t *suffix)
{
    const std::wstring path = MarkerPath(suffix);
    if (path.empty())
        return;
    HANDLE file = CreateFileW(
            path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
}

void CloseAfterFirstFrame(HWND view)
{
    StandInSetFrameListener(nullptr);
    HWND window = GetAncestor(view, GA_ROOT);
    if (IsWindowVisible(window))
        WriteMarker(L".shown");
    PostMessageW(window, WM_CLOSE, 0, 0);
}

} // namespace

extern "C" __declspec(dllexport) void lupradin_app_main()
{
    WriteMarker(L"");
    if (GetEnvironmentVariableW(L"LUPRADIN_FAKE_APP_CLOSE", nullptr, 0) > 0)
        StandInSetFrameListener(CloseAfterFirstFrame);
}
