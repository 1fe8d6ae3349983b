#include "engine_project.h"

#include <windows.h>

#include <shlwapi.h>

std::wstring ProgramFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length
                = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

EngineProject EngineProject::FromDataFolder(const std::wstring &dataFolder)
{
    std::wstring data = dataFolder;
    if (PathIsRelativeW(dataFolder.c_str())) {
        const std::wstring folder = ProgramFolder();
        // Without the program's folder nothing is found, rather than what the working folder holds.
        if (folder.empty())
            return {};
        data = folder + dataFolder;
    }
    EngineProject project;
    project.assetsFolder = data + L"\\assets";
    project.icuDataFile = data + L"\\icudtl.dat";
    project.applicationLibrary = data + L"\\app.so";
    return project;
}
