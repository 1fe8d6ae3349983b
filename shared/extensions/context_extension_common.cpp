/*
 * Adds an optional minimum, spacer boxes and a fallback font size on top of ContextExtension.
 * Widget forms resolve the window size first, then share the arithmetic of the size forms. Heights
 * in the box options differ in unit: height is a fraction of the screen, minHeight is in pixels.
 */
#include "shared/extensions/context_extension_common.h"

#include "shared/extensions/context_extension.h"
#include "shared/extensions/empty_widget.h"

#include <algorithm>

double ContextExtensionCommon::screenWidth(const QWidget *context, double factor)
{
    return ContextExtension::screenWidth(context, factor);
}

double ContextExtensionCommon::screenHeight(QSize screen, double factor, double min)
{
    return ContextExtension::screenHeight(screen, factor, {.min = min});
}

double ContextExtensionCommon::screenHeight(const QWidget *context, double factor, double min)
{
    return screenHeight(ContextExtension::deviceSize(context), factor, min);
}

std::optional<double> ContextExtensionCommon::sizedBoxHeight(QSize screen, SizedBoxOptions options)
{
    if (options.height <= 0 && options.minHeight <= 0)
        return std::nullopt;
    // A negative factor counts as 0, leaving minHeight to decide. On a 1000-high screen, height
    // 0.05 with minHeight 80 gives 50, raised to 80.
    return screenHeight(screen, std::max(options.height, 0.0), options.minHeight);
}

QWidget *ContextExtensionCommon::sizedBox(const QWidget *context, SizedBoxOptions options)
{
    return EmptyWidget::box({}, sizedBoxHeight(ContextExtension::deviceSize(context), options));
}

double ContextExtensionCommon::getCustomHeight(QSize screen)
{
    const double side = screen.height() >= screen.width() ? screen.height() : screen.width();
    // A longer side of 1920 gives 38.4, raised to 40; 3000 gives 60; from 6000 up the result stays
    // 120.
    return std::min(std::max(side * 0.02, 40.0), 120.0);
}

double ContextExtensionCommon::getCustomHeight(const QWidget *context)
{
    return getCustomHeight(ContextExtension::deviceSize(context));
}

double ContextExtensionCommon::defaultFontSize(const QWidget *context)
{
    const auto &body = ContextExtension::textTheme(context).bodyMedium;
    // The order matters: the size is read only after the style and its size are known to be
    // present.
    return body && body->fontSize && *body->fontSize > 0 ? *body->fontSize : 14.0;
}
