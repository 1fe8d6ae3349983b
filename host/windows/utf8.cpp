#include "utf8.h"

#include <windows.h>

#include <shellapi.h>

std::string WideToUtf8(const wchar_t *text)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(
            CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    // The size counts the terminator; a size of 1 is the empty string.
    if (size <= 1)
        return {};
    std::string result(static_cast<size_t>(size - 1), '\0');
    const int written = WideCharToMultiByte(CP_UTF8,
                                            WC_ERR_INVALID_CHARS,
                                            text,
                                            static_cast<int>(wcslen(text)),
                                            result.data(),
                                            size - 1,
                                            nullptr,
                                            nullptr);
    if (written == 0)
        return {};
    return result;
}

std::vector<std::string> CommandLineArgumentsUtf8(const wchar_t *commandLine)
{
    int count = 0;
    wchar_t **split = CommandLineToArgvW(commandLine, &count);
    if (!split)
        return {};
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(WideToUtf8(split[i]));
    LocalFree(split);
    return arguments;
}

std::vector<std::string> CommandLineArgumentsUtf8()
{
    return CommandLineArgumentsUtf8(GetCommandLineW());
}
