#include "engine_project.h"

#include <windows.h>

namespace {

bool IsAbsolutePath(const std::wstring &path)
{
    return (path.size() >= 2 && path[1] == L':')
           || (!path.empty() && (path[0] == L'\\' || path[0] == L'/'));
}

} // namespace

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
    const std::wstring data
            = IsAbsolutePath(dataFolder) ? dataFolder : ProgramFolder() + dataFolder;
    EngineProject project;
    project.assetsFolder = data + L"\\assets";
    project.icuDataFile = data + L"\\icudtl.dat";
    project.applicationLibrary = data + L"\\app.so";
    return project;
}
