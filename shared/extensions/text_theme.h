#pragma once

#include "shared/extensions/text_style.h"

#include <optional>

// The text styles of the theme. A style the theme does not define stays empty, and callers
// that build on it get no style either.
struct TextTheme
{
    std::optional<TextStyle> displayLarge;
    std::optional<TextStyle> displayMedium;
    std::optional<TextStyle> displaySmall;
    std::optional<TextStyle> headlineLarge;
    std::optional<TextStyle> headlineMedium;
    std::optional<TextStyle> headlineSmall;
    std::optional<TextStyle> titleLarge;
    std::optional<TextStyle> titleMedium;
    std::optional<TextStyle> titleSmall;
    std::optional<TextStyle> bodyLarge;
    std::optional<TextStyle> bodyMedium;
    std::optional<TextStyle> bodySmall;
    std::optional<TextStyle> labelLarge;
    std::optional<TextStyle> labelMedium;
    std::optional<TextStyle> labelSmall;

    // The sizes of the older design generation, which has no large headline and no medium label.
    static TextTheme standard();
};
