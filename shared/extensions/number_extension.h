#pragma once

#include <QSize>

class QWidget;

// The small and medium gaps, as fractions of the screen with fixed caps.
class NumberExtension
{
public:
    static double lowHeightValue(const QWidget *context);    // screenHeight(0.01, max 20)
    static double mediumHeightValue(const QWidget *context); // screenHeight(0.03, max 30)
    static double lowWidthValue(const QWidget *context);     // screenWidth(0.01, max 10)
    static double mediumWidthValue(const QWidget *context);  // screenWidth(0.03, max 30)
    static double highWidthValue(const QWidget *context);    // screenWidth(0.08, max 50)
    static double toolbarHeight(const QWidget *context);     // getCustomHeight(0.1, 100, 50)

    static double lowHeightValue(QSize screen);
    static double mediumHeightValue(QSize screen);
    static double lowWidthValue(QSize screen);
    static double mediumWidthValue(QSize screen);
    static double highWidthValue(QSize screen);
    static double toolbarHeight(QSize screen);
};
