/*
 * Makes empty fixed-size widgets that serve as gaps in a layout. The height functions compute a
 * length from a screen size, the widget functions measure the context and pass one length on, and
 * box builds the widget. The length is worked out once at creation, so a later window resize
 * leaves an existing box unchanged.
 */
#include "shared/extensions/empty_widget.h"

#include "shared/extensions/number_extension.h"
#include "shared/extensions/rezise_widget_measurement.h"

#include <QWidget>

#include <cmath>

namespace {

int pixels(std::optional<double> value)
{
    // Absent, zero and negative lengths become 0; others round to the nearest pixel, halves
    // upward, so 12.5 gives 13.
    return value && *value > 0 ? int(std::lround(*value)) : 0;
}

} // namespace

QWidget *EmptyWidget::box(std::optional<double> width, std::optional<double> height)
{
    // Created without a parent, so the caller owns it until a layout or parent widget takes it
    // over.
    auto *widget = new QWidget;
    widget->setObjectName(QStringLiteral("emptyBox"));
    // An unset side is fixed at 0, not left free to stretch: a height-only box has no width.
    widget->setFixedSize(pixels(width), pixels(height));
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return widget;
}

double EmptyWidget::lowHeight(QSize screen)
{
    return ReziseWidgetMeasurement::getCustomHeight(screen, 0.01, 20, 5);
}

double EmptyWidget::mediumHeight(QSize screen)
{
    return ReziseWidgetMeasurement::getCustomHeight(screen, 0.02, 30, 15);
}

double EmptyWidget::highHeight(QSize screen)
{
    return ReziseWidgetMeasurement::getCustomHeight(screen, 0.08, 50, 30);
}

double EmptyWidget::verticalSpaceHeight(QSize screen, MeasureBounds bounds)
{
    // With min 10 and max 40, a computed height of 55 becomes 40.
    return ContextExtension::applyBounds(NumberExtension::mediumHeightValue(screen), bounds);
}

QWidget *EmptyWidget::lowWidgetHeight(const QWidget *context)
{
    return box({}, lowHeight(ContextExtension::deviceSize(context)));
}

QWidget *EmptyWidget::mediumWidgetHeight(const QWidget *context)
{
    return box({}, mediumHeight(ContextExtension::deviceSize(context)));
}

QWidget *EmptyWidget::highWidgetHeight(const QWidget *context)
{
    return box({}, highHeight(ContextExtension::deviceSize(context)));
}

QWidget *EmptyWidget::lowWidgetWidth(const QWidget *context)
{
    return box(NumberExtension::lowWidthValue(context), {});
}

QWidget *EmptyWidget::mediumWidgetWidth(const QWidget *context)
{
    return box(NumberExtension::mediumWidthValue(context), {});
}

QWidget *EmptyWidget::highWidgetWidth(const QWidget *context)
{
    return box(NumberExtension::highWidthValue(context), {});
}

QWidget *EmptyWidget::verticalSpace(const QWidget *context, MeasureBounds bounds)
{
    return box({}, verticalSpaceHeight(ContextExtension::deviceSize(context), bounds));
}

// The height is in pixels and is not scaled by the screen.
QWidget *EmptyWidget::customSizeBoxWidgetHeight(double height)
{
    return box({}, height);
}
