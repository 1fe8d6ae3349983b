#pragma once

#include <QPointer>
#include <QWidget>

// Icon and base font sizes chosen by the height of the screen. Made afresh at each build.
class ResponsiveDesignOffer
{
public:
    // Measures the context's window; a context that is gone gives the height 0.
    explicit ResponsiveDesignOffer(const QPointer<QWidget> &context);
    // The same classes for a height already measured.
    static ResponsiveDesignOffer forHeight(double height);

    double pageHeight = 0;
    int iconSize = 20;
    int fontSize = 9;

private:
    ResponsiveDesignOffer() = default;
    void classify(double height);
};
