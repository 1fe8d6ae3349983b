#include "shared/extensions/theme_data.h"

namespace {

ThemeData &currentTheme()
{
    static ThemeData theme;
    return theme;
}

} // namespace

const ThemeData &ThemeData::current()
{
    return currentTheme();
}

void ThemeData::setCurrent(ThemeData theme)
{
    currentTheme() = std::move(theme);
}
