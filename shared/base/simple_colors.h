#pragma once

#include <QString>

// The colours of a log line, each with its ANSI select-graphic-rendition code.
enum class SimpleColors { blue, yellow, green, red, white, black, lightGray, lightWhite };

namespace SimpleColorsCodes {
QString code(SimpleColors color);
inline QString reset()
{
    return QStringLiteral("\x1b[0m");
}
QString name(SimpleColors color); // "SimpleColors.red"
} // namespace SimpleColorsCodes
