#pragma once

#include <windows.h>

#include <io.h>

#include <cstdio>

// The calls the console set-up makes, replaceable because a test cannot vary what they answer.
struct ConsoleCalls
{
    BOOL(WINAPI *attachConsole)(DWORD processId) = AttachConsole;
    BOOL(WINAPI *isDebuggerPresent)() = IsDebuggerPresent;
    BOOL(WINAPI *allocConsole)() = AllocConsole;
    errno_t (*reopen)(FILE **stream, const char *path, const char *mode, FILE *old) = freopen_s;
    int (*duplicate)(int from, int to) = _dup2;
};

// Started from a console, the program writes to it; started under a debugger without one, it
// opens its own; otherwise it has none.
void AttachOrOpenConsole(const ConsoleCalls &calls = {});

// Opens a new console and points standard output and error at it.
void OpenDebugConsole(const ConsoleCalls &calls = {});
