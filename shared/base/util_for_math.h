#pragma once

#include <QString>

class UtilForMath
{
public:
    // |a - b| <= 1e-6; false when either is not a number.
    static bool isEqual(double a, double b);
    static bool isNotEqual(double a, double b) { return !isEqual(a, b); }
    // Decimals in the real number's text form, trailing zeros not counted.
    static int getPrecision(double x);
    // x rounded to `precision` decimals (ties away from zero, on the exact binary value) and
    // written with exactly that many; exponent form from 1e21 up.
    static QString formatWithPrecision(double x, int precision);
    static QString asCleanString(double x);
};
