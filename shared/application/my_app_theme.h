#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

// The colour roles screens take their surface and tertiary colours from.
struct MyColorScheme
{
    bool dark = false;
    QColor primary;
    QColor onPrimary;
    QColor secondary;
    QColor onSecondary;
    QColor error;
    QColor onError;
    QColor surface;
    QColor onSurface;
    QColor background;
    QColor onBackground;
    QColor tertiary;
    QColor onTertiary;
    QColor tertiaryContainer;
    QColor onTertiaryContainer;

    // The standard light baseline every scheme of the application starts from.
    static MyColorScheme lightBaseline();
};

// A theme of the root screen: the colour scheme plus what the widgets draw with. Applied as a
// palette and a style sheet on the root, so every page below inherits it.
struct MyAppTheme
{
    QString themeTemplate;
    // The dark or the light standard theme below the scheme.
    bool dark = false;
    MyColorScheme colorScheme = MyColorScheme::lightBaseline();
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
    QString styleSheet() const;
};
