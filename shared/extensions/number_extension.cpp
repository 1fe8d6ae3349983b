#include "shared/extensions/number_extension.h"

#include "shared/extensions/context_extension.h"
#include "shared/extensions/rezise_widget_measurement.h"

double NumberExtension::lowHeightValue(QSize screen)
{
    return ContextExtension::screenHeight(screen, 0.01, {.max = 20});
}

double NumberExtension::mediumHeightValue(QSize screen)
{
    return ContextExtension::screenHeight(screen, 0.03, {.max = 30});
}

double NumberExtension::lowWidthValue(QSize screen)
{
    return ContextExtension::screenWidth(screen, 0.01, 10);
}

double NumberExtension::mediumWidthValue(QSize screen)
{
    return ContextExtension::screenWidth(screen, 0.03, 30);
}

double NumberExtension::highWidthValue(QSize screen)
{
    return ContextExtension::screenWidth(screen, 0.08, 50);
}

double NumberExtension::toolbarHeight(QSize screen)
{
    return ReziseWidgetMeasurement::getCustomHeight(screen, 0.1, 100, 50);
}

double NumberExtension::lowHeightValue(const QWidget *context)
{
    return lowHeightValue(ContextExtension::deviceSize(context));
}

double NumberExtension::mediumHeightValue(const QWidget *context)
{
    return mediumHeightValue(ContextExtension::deviceSize(context));
}

double NumberExtension::lowWidthValue(const QWidget *context)
{
    return lowWidthValue(ContextExtension::deviceSize(context));
}

double NumberExtension::mediumWidthValue(const QWidget *context)
{
    return mediumWidthValue(ContextExtension::deviceSize(context));
}

double NumberExtension::highWidthValue(const QWidget *context)
{
    return highWidthValue(ContextExtension::deviceSize(context));
}

double NumberExtension::toolbarHeight(const QWidget *context)
{
    return toolbarHeight(ContextExtension::deviceSize(context));
}
