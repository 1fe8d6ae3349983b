#pragma once

#include <QColor>
#include <QFont>

#include <optional>

// One text style of the theme; members left empty inherit from the surrounding text.
struct TextStyle
{
    std::optional<double> fontSize; // logical pixels
    std::optional<int> fontWeight;  // 100 .. 900
    std::optional<QColor> color;

    // `base` with this style's size and weight applied.
    QFont toFont(QFont base = {}) const;
    // This style with the members that `other` sets replaced.
    TextStyle merged(const TextStyle &other) const;
};
