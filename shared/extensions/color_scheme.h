#pragma once

#include <QColor>

// The colours of the application theme. The defaults are the standard light baseline; the
// application's theme replaces the members it changes.
struct ColorScheme
{
    bool dark = false;
    QColor primary = QColor(0xFF6200EE);
    QColor onPrimary = Qt::white;
    QColor secondary = QColor(0xFF03DAC6);
    QColor onSecondary = Qt::black;
    QColor tertiary = QColor(0xFF03DAC6);
    QColor onTertiary = Qt::black;
    QColor tertiaryContainer = QColor(0xFF03DAC6);
    QColor onTertiaryContainer = Qt::black;
    QColor error = QColor(0xFFB00020);
    QColor onError = Qt::white;
    QColor surface = Qt::white;
    QColor onSurface = Qt::black;
    QColor background = Qt::white;
    QColor onBackground = Qt::black;
};
