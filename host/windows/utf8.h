#pragma once

#include <string>
#include <vector>

// UTF-8 of a UTF-16 string; "" for null and for a string that is not valid UTF-16.
std::string WideToUtf8(const wchar_t *text);

// The arguments of `commandLine` without the program path, in order, in UTF-8. An argument
// that is not valid UTF-16 becomes "" in its place; a line that cannot be split gives none.
std::vector<std::string> CommandLineArgumentsUtf8(const wchar_t *commandLine);
// The same for the process's own command line.
std::vector<std::string> CommandLineArgumentsUtf8();
