#include "console.h"
#include "engine_project.h"
#include "host_window.h"
#include "utf8.h"

#include <windows.h>

#include <objbase.h>

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t *, int)
{
    AttachOrOpenConsole();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    EngineProject project = EngineProject::FromDataFolder(L"data");
    project.entryPointArguments = CommandLineArgumentsUtf8();

    HostWindow window(project);
    if (!window.Create(L"lupradin", {10, 10}, {1280, 720}))
        return 1;
    window.SetQuitOnDestroy(true);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    CoUninitialize();
    return 0;
}
