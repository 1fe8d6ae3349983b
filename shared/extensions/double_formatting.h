#pragma once

#include <QString>

class DoubleFormatting
{
public:
    // The quantity text of progress and stock labels: at most `precision` decimals, with a
    // decimal comma and no trailing zeros ("1,5", "2").
    static QString formatWithCleanPrecision(double value, int precision);
};
