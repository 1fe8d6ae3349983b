#pragma once

#include <QString>

class DoubleFormatting
{
public:
    // The quantity text of progress and stock labels: the value rounded to a whole number
    // whenever a positive precision is asked for (the labels' callers pass 2 or 4).
    static QString formatWithCleanPrecision(double value, int precision);
};
