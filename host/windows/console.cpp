#include "console.h"

#include "engine_api.h"

#include <iostream>

void AttachOrOpenConsole(const ConsoleCalls &calls)
{
    if (!calls.attachConsole(ATTACH_PARENT_PROCESS) && calls.isDebuggerPresent())
        OpenDebugConsole(calls);
}

void OpenDebugConsole(const ConsoleCalls &calls)
{
    if (!calls.allocConsole())
        return;
    FILE *unused = nullptr;
    if (calls.reopen(&unused, "CONOUT$", "w", stdout) != 0)
        calls.duplicate(_fileno(stdout), 1);
    if (calls.reopen(&unused, "CONOUT$", "w", stderr) != 0)
        calls.duplicate(_fileno(stdout), 2);
    std::ios::sync_with_stdio(true);
    LupradinResyncOutputStreams();
}
