#pragma once

#include <QSize>

#include <optional>

class QWidget;

struct SizedBoxOptions
{
    double height = 0;
    double minHeight = 0;
};

// Older screen measures of a context; sizes in logical pixels.
class ContextExtensionCommon
{
public:
    static double screenWidth(const QWidget *context, double factor);
    // Screen height × factor, raised to min when min is above 0.
    static double screenHeight(const QWidget *context, double factor, double min = 0);
    // An empty box of screenHeight(height, minHeight), or of no size when neither is above 0.
    static QWidget *sizedBox(const QWidget *context, SizedBoxOptions options = {});
    // 2 % of the longer side (the height when square), held within [40, 120].
    static double getCustomHeight(const QWidget *context);
    // The theme's medium body text size, 14 when the theme sets none.
    static double defaultFontSize(const QWidget *context);

    static double screenHeight(QSize screen, double factor, double min = 0);
    static std::optional<double> sizedBoxHeight(QSize screen, SizedBoxOptions options = {});
    static double getCustomHeight(QSize screen);
};
