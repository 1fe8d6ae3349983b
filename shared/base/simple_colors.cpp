#include "shared/base/simple_colors.h"

namespace SimpleColorsCodes {

QString code(SimpleColors color)
{
    switch (color) {
    case SimpleColors::blue:
        return QStringLiteral("\x1b[34m");
    case SimpleColors::yellow:
        return QStringLiteral("\x1b[33m");
    case SimpleColors::green:
        return QStringLiteral("\x1b[32m");
    case SimpleColors::red:
        return QStringLiteral("\x1b[31m");
    case SimpleColors::white:
        return QStringLiteral("\x1b[37m");
    case SimpleColors::black:
        return QStringLiteral("\x1b[30m");
    case SimpleColors::lightGray:
        return QStringLiteral("\x1b[90m");
    case SimpleColors::lightWhite:
        return QStringLiteral("\x1b[97m");
    }
    return {};
}

QString name(SimpleColors color)
{
    static const char *const names[]
            = {"blue", "yellow", "green", "red", "white", "black", "lightGray", "lightWhite"};
    return QStringLiteral("SimpleColors.") + QLatin1String(names[static_cast<int>(color)]);
}

} // namespace SimpleColorsCodes
