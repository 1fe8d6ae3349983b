#pragma once

#include "shared/extensions/color_scheme.h"
#include "shared/extensions/text_theme.h"

// The one theme of the process. The application sets it when its theme template changes;
// every screen reads it through the context extensions.
struct ThemeData
{
    ColorScheme colorScheme;
    TextTheme textTheme = TextTheme::standard();

    static const ThemeData &current();
    static void setCurrent(ThemeData theme);
};
