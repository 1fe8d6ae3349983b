#pragma once

#include <QSize>

class QWidget;

class ReziseWidgetMeasurement
{
public:
    // The longer screen side × factor, held within [min, max].
    static double getCustomHeight(const QWidget *context, double factor, double max, double min);
    static double getCustomHeight(QSize screen, double factor, double max, double min);
};
