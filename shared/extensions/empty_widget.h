#pragma once

#include "shared/extensions/context_extension.h"

#include <QSize>

#include <optional>

class QWidget;

// Empty boxes used as gaps. Each call makes a new widget without parent; the caller places it.
// A box is fixed in the sizes it is given and 0 in the others, so it never takes spare room.
class EmptyWidget
{
public:
    static QWidget *lowWidgetHeight(const QWidget *context);    // getCustomHeight(0.01, 20, 5)
    static QWidget *mediumWidgetHeight(const QWidget *context); // getCustomHeight(0.02, 30, 15)
    static QWidget *highWidgetHeight(const QWidget *context);   // getCustomHeight(0.08, 50, 30)
    static QWidget *lowWidgetWidth(const QWidget *context);     // lowWidthValue
    static QWidget *mediumWidgetWidth(const QWidget *context);  // mediumWidthValue
    static QWidget *highWidgetWidth(const QWidget *context);    // highWidthValue
    // mediumHeightValue raised to bounds.min and capped at bounds.max.
    static QWidget *verticalSpace(const QWidget *context, MeasureBounds bounds = {});
    static QWidget *customSizeBoxWidgetHeight(double height);

    static double lowHeight(QSize screen);
    static double mediumHeight(QSize screen);
    static double highHeight(QSize screen);
    static double verticalSpaceHeight(QSize screen, MeasureBounds bounds = {});

    // A box of the given sizes (rounded to whole pixels); none given: a box of no size.
    static QWidget *box(std::optional<double> width, std::optional<double> height);
};
