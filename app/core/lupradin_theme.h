#pragma once

#include "shared/application/my_app_theme.h"

// The application's two themes: "dark", and the light one for "std" and anything else.
class LupradinTheme
{
public:
    static MyAppTheme forTemplate(const QString &themeTemplate);
    static ColorScheme colorScheme(bool dark);
};
