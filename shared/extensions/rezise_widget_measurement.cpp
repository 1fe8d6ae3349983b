#include "shared/extensions/rezise_widget_measurement.h"

#include "shared/extensions/context_extension.h"

#include <algorithm>

double ReziseWidgetMeasurement::getCustomHeight(const QWidget *context,
                                                double factor,
                                                double max,
                                                double min)
{
    return getCustomHeight(ContextExtension::deviceSize(context), factor, max, min);
}

double ReziseWidgetMeasurement::getCustomHeight(QSize screen, double factor, double max, double min)
{
    const double value = std::max(screen.width(), screen.height()) * factor;
    // Not std::clamp: a caller's min above its max must not be undefined behaviour.
    return std::min(std::max(value, min), max);
}
