#pragma once

#include "shared/extensions/color_scheme.h"

#include <QColor>
#include <QPalette>
#include <QString>

// A theme of the root screen: the colour scheme plus what the widgets draw with. Applied as a
// palette on the root (every page below inherits it) and through the application's style.
struct MyAppTheme
{
    QString themeTemplate;
    // The dark or the light standard theme below the scheme.
    bool dark = false;
    // Starts from the standard light baseline.
    ColorScheme colorScheme;
    QColor primaryColor;
    // Frame of the focused input; invalid: the style's own.
    QColor focusColor;
    // Check boxes when checked and enabled; invalid fill: the style's own drawing.
    QColor checkboxFill;
    QColor checkboxCheck;
    QColor checkboxBorder;
    int checkboxBorderWidth = 0;
    // Progress indicators; invalid: the primary colour on the style's track.
    QColor progressColor;
    QColor progressTrack;
    int themeAnimationMs = 200;

    QColor windowColor() const;
    QColor cardColor() const;
    QColor textColor() const;
    QPalette palette() const;
};
