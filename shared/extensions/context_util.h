#pragma once

#include <QPointer>
#include <QWidget>

class ContextUtil
{
public:
    // The screen height or width; 0 once the context is gone or its window is not shown.
    static double screenHeight(const QPointer<QWidget> &context);
    static double screenWidth(const QPointer<QWidget> &context);
};
