/*
 * Scales lengths from a window's size and hands out parts of the current theme. The widget forms
 * measure the window and pass the result to the size forms, which do the arithmetic. Without a
 * widget that size is -1 by -1, so a width at factor 0.5 comes out as -0.5.
 */
#include "shared/extensions/context_extension.h"

#include "shared/extensions/theme_data.h"

#include <QWidget>

#include <algorithm>

QSize ContextExtension::deviceSize(const QWidget *context)
{
    if (!context)
        return {};
    return context->window()->size();
}

const ColorScheme &ContextExtension::colorScheme(const QWidget *)
{
    return ThemeData::current().colorScheme;
}

const TextTheme &ContextExtension::textTheme(const QWidget *)
{
    return ThemeData::current().textTheme;
}

double ContextExtension::applyBounds(double value, MeasureBounds bounds)
{
    // The cap is applied last and so wins a conflict: value 10 with min 50 and max 30 gives 30.
    if (bounds.min > 0 && value < bounds.min)
        value = bounds.min;
    if (bounds.max > 0 && value > bounds.max)
        value = bounds.max;
    return value;
}

double ContextExtension::screenWidth(const QWidget *context, double factor, double max)
{
    return screenWidth(deviceSize(context), factor, max);
}

double ContextExtension::screenWidth(QSize screen, double factor, double max)
{
    return applyBounds(screen.width() * factor, {.max = max});
}

double ContextExtension::screenHeight(const QWidget *context, double factor, MeasureBounds bounds)
{
    return screenHeight(deviceSize(context), factor, bounds);
}

double ContextExtension::screenHeight(QSize screen, double factor, MeasureBounds bounds)
{
    return applyBounds(screen.height() * factor, bounds);
}

double ContextExtension::normalizedSize(const QWidget *context)
{
    return normalizedSize(deviceSize(context));
}

double ContextExtension::normalizedSize(QSize screen)
{
    // Flooring the width ratio at 1 keeps the result at 60 or more: 1280 x 720 gives 60, 1920 x
    // 2160 gives 120.
    return 60.0 * std::max(std::max(screen.width() / 1920.0, 1.0), screen.height() / 1080.0);
}
