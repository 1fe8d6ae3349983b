/*
 * Builds the complete theme from a template name, with the colour scheme as a separate step that
 * can also be used alone.
 */
#include "app/core/lupradin_theme.h"

namespace {

// The values are written as alpha, red, green, blue, two hex digits each.
const QColor kBlue(0xFF2196F3);
const QColor kRed(0xFFF44336);
const QColor kGreen(0xFF4CAF50);
const QColor kGrey100(0xFFF5F5F5);
const QColor kGrey200(0xFFEEEEEE);
const QColor kGrey500(0xFF9E9E9E);
const QColor kGrey600(0xFF757575);
const QColor kGrey700(0xFF616161);
const QColor kGrey900(0xFF212121);

} // namespace

ColorScheme LupradinTheme::colorScheme(bool dark)
{
    ColorScheme s;
    s.primary = kBlue;
    if (dark) {
        s.surface = kGrey900;
        s.onSurface = QColor::fromRgba(0x96000000);
        s.tertiary = kGrey600;
        s.onTertiary = kGrey500;
        s.tertiaryContainer = kGrey700;
        s.onTertiaryContainer = kGrey100;
    } else {
        // The light scheme leaves onSurface at the default of ColorScheme.
        s.surface = Qt::white;
        s.tertiary = kGrey700;
        s.onTertiary = kGrey600;
        s.tertiaryContainer = kGrey200;
        s.onTertiaryContainer = kGrey200;
    }
    return s;
}

MyAppTheme LupradinTheme::forTemplate(const QString &themeTemplate)
{
    MyAppTheme theme;
    theme.themeTemplate = themeTemplate;
    // The match is exact and respects case: "Dark" gives the light theme.
    theme.dark = themeTemplate == QLatin1String("dark");
    theme.colorScheme = colorScheme(theme.dark);
    // colorScheme does not set this flag itself, so it is added here.
    theme.colorScheme.dark = theme.dark;
    theme.themeAnimationMs = 200;
    if (theme.dark) {
        theme.primaryColor = kBlue;
        theme.focusColor = kRed;
    } else {
        theme.primaryColor = kBlue;
        theme.checkboxFill = kGreen;
        theme.checkboxCheck = Qt::white;
        theme.checkboxBorder = kGreen;
        theme.checkboxBorderWidth = 2;
        theme.progressColor = Qt::white;
        // Black with alpha 0x1F, 31 of 255, so about 12 percent opaque.
        theme.progressTrack = QColor::fromRgba(0x1F000000);
    }
    return theme;
}
