/*
 * Picks two colours out of the process-wide theme; the widget passed in has no effect on the
 * result.
 */
#include "shared/extensions/color_extension.h"

#include "shared/extensions/context_extension.h"

QColor ColorExtension::getPrimaryColor(const QWidget *context)
{
    return ContextExtension::colorScheme(context).primary;
}

QColor ColorExtension::getBgColor(const QWidget *context)
{
    return ContextExtension::colorScheme(context).surface;
}
