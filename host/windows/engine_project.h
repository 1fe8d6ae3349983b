#pragma once

#include <string>
#include <vector>

// What the engine is started from, as the host keeps it.
struct EngineProject
{
    std::wstring assetsFolder;
    std::wstring icuDataFile;
    std::wstring applicationLibrary;
    std::string entryPoint;                       // empty: the engine's default
    std::vector<std::string> entryPointArguments; // UTF-8

    // A relative data folder is taken against the program's folder, never the working
    // directory: a data\app.so lying in the folder the program was started from must not run.
    static EngineProject FromDataFolder(const std::wstring &dataFolder);
};

// The folder of the running program, with a trailing backslash.
std::wstring ProgramFolder();
