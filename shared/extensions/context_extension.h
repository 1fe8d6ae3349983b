#pragma once

#include "shared/extensions/color_scheme.h"
#include "shared/extensions/text_theme.h"

#include <QSize>

class QWidget;

// A bound counts only when it is above 0.
struct MeasureBounds
{
    double min = 0;
    double max = 0;
};

// Measures of a screen context: the screen is the logical size of the context's window.
// Each measure also has a form on a plain size, which the widget form calls.
class ContextExtension
{
public:
    // The size of the context's window; empty without a context.
    static QSize deviceSize(const QWidget *context);
    // The process's theme (one per process, whatever the context).
    static const ColorScheme &colorScheme(const QWidget *context);
    static const TextTheme &textTheme(const QWidget *context);

    // Screen width × factor, capped at max.
    static double screenWidth(const QWidget *context, double factor, double max = 0);
    static double screenWidth(QSize screen, double factor, double max = 0);
    // Screen height × factor, raised to bounds.min, then capped at bounds.max.
    static double screenHeight(const QWidget *context, double factor, MeasureBounds bounds = {});
    static double screenHeight(QSize screen, double factor, MeasureBounds bounds = {});
    // 60 × the larger of (width / 1920, at least 1) and height / 1080.
    static double normalizedSize(const QWidget *context);
    static double normalizedSize(QSize screen);

    static double applyBounds(double value, MeasureBounds bounds);
};
