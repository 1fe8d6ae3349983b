#pragma once

#include <QColor>

class QWidget;

class ColorExtension
{
public:
    static QColor getPrimaryColor(const QWidget *context); // the theme's primary colour
    static QColor getBgColor(const QWidget *context);      // the theme's surface colour
};
