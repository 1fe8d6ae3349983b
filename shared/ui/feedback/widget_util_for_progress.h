#pragma once

#include <QColor>

#include <functional>
#include <optional>

class QWidget;

struct ProgressOptions
{
    // The theme's primary colour when none.
    std::optional<QColor> color;
    std::function<void()> onCancel;
    double size = 100;
};

class WidgetUtilForProgress
{
public:
    // An indeterminate circular indicator centred in a square of `size` with padding 10; with
    // `onCancel`, above a cancel button.
    static QWidget *simple(QWidget *context, ProgressOptions options = {});
};
