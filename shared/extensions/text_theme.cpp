#include "shared/extensions/text_theme.h"

namespace {

TextStyle style(double size, int weight = 400)
{
    return TextStyle{.fontSize = size, .fontWeight = weight};
}

} // namespace

TextTheme TextTheme::standard()
{
    TextTheme theme;
    theme.displayLarge = style(96, 300);
    theme.displayMedium = style(60, 300);
    theme.displaySmall = style(48);
    theme.headlineMedium = style(34);
    theme.headlineSmall = style(24);
    theme.titleLarge = style(20, 500);
    theme.titleMedium = style(16);
    theme.titleSmall = style(14, 500);
    theme.bodyLarge = style(16);
    theme.bodyMedium = style(14);
    theme.bodySmall = style(12);
    theme.labelLarge = style(14, 500);
    theme.labelSmall = style(10);
    return theme;
}
