#include "shared/extensions/text_style.h"

#include <cmath>

QFont TextStyle::toFont(QFont base) const
{
    if (fontSize && *fontSize > 0)
        base.setPixelSize(qMax(1, int(std::lround(*fontSize))));
    if (fontWeight)
        base.setWeight(QFont::Weight(qBound(1, *fontWeight, 1000)));
    return base;
}

TextStyle TextStyle::merged(const TextStyle &other) const
{
    TextStyle result = *this;
    if (other.fontSize)
        result.fontSize = other.fontSize;
    if (other.fontWeight)
        result.fontWeight = other.fontWeight;
    if (other.color)
        result.color = other.color;
    return result;
}
