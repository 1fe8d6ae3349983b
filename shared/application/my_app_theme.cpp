/*
 * Works out the widgets' colours from the theme's fields. The dark flag alone chooses the window,
 * card and text colours, and palette() joins them with an accent and fixed shades. Nothing is
 * cached, so a changed field takes effect only in a palette built afterwards.
 */
#include "shared/application/my_app_theme.h"

QColor MyAppTheme::windowColor() const
{
    return dark ? QColor(0xFF303030) : QColor(0xFFFAFAFA);
}

QColor MyAppTheme::cardColor() const
{
    return dark ? QColor(0xFF424242) : QColor(Qt::white);
}

QColor MyAppTheme::textColor() const
{
    // The light case needs fromRgba: QColor's QRgb constructor drops the alpha, so 0xDD000000
    // would turn solid black instead of black at 221/255, about 87 %.
    return dark ? QColor(Qt::white) : QColor::fromRgba(0xDD000000);
}

QPalette MyAppTheme::palette() const
{
    QPalette p;
    const QColor text = textColor();
    // An unset primaryColor is invalid and falls back to the scheme's primary.
    const QColor primary = primaryColor.isValid() ? primaryColor : colorScheme.primary;
    p.setColor(QPalette::Window, windowColor());
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, cardColor());
    p.setColor(QPalette::AlternateBase, dark ? QColor(0xFF383838) : QColor(0xFFF5F5F5));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::PlaceholderText,
               dark ? QColor::fromRgba(0x8AFFFFFF) : QColor::fromRgba(0x8A000000));
    p.setColor(QPalette::Button, dark ? QColor(0xFF424242) : QColor(0xFFE0E0E0));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, primary);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, primary);
    p.setColor(QPalette::ToolTipBase, dark ? QColor(0xFF616161) : QColor(0xFF616161));
    p.setColor(QPalette::ToolTipText, Qt::white);
    // The disabled shades must come last: setColor without a group writes every group and would
    // overwrite them.
    p.setColor(QPalette::Disabled,
               QPalette::Text,
               dark ? QColor::fromRgba(0x62FFFFFF) : QColor::fromRgba(0x61000000));
    p.setColor(QPalette::Disabled,
               QPalette::WindowText,
               dark ? QColor::fromRgba(0x62FFFFFF) : QColor::fromRgba(0x61000000));
    p.setColor(QPalette::Disabled,
               QPalette::ButtonText,
               dark ? QColor::fromRgba(0x62FFFFFF) : QColor::fromRgba(0x61000000));
    return p;
}
