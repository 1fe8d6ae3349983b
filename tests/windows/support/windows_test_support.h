#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

// Sets an environment variable of this process (and so of the programs it starts) for a scope.
class ScopedVariable
{
public:
    ScopedVariable(const wchar_t *name, const std::wstring &value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    std::wstring m_name;
    std::optional<std::wstring> m_previous;
};

// Dispatches this thread's messages until `done` holds or no message has come for a while;
// returns `done()`.
bool PumpUntil(const std::function<bool()> &done);
// Dispatches the messages already queued.
void PumpPending();

// The folder of the test program (the build folder, where lupradin.exe lies), with a trailing
// backslash.
std::wstring BuildFolder();
// A new empty folder under the temporary folder of the wine prefix.
std::wstring NewTemporaryFolder();
bool FileExists(const std::wstring &path);
std::string ReadFileText(const std::wstring &path);
std::wstring Utf8ToWide(const std::string &text);

// The text of one top-level field of the stand-in engine's trace, as written; "" when absent.
std::string TraceField(const std::string &trace, const std::string &name);

struct ProgramRun
{
    DWORD exitCode = STILL_ACTIVE;
    std::string output;
};
// Starts a program with `commandLine` in `workingFolder`, waits for it to end and collects what
// it writes to standard output and error.
ProgramRun RunProgram(const std::wstring &program,
                      const std::wstring &commandLine,
                      const std::wstring &workingFolder);
