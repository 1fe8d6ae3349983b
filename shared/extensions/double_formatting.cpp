#include "shared/extensions/double_formatting.h"

#include "shared/base/util_for_math.h"
#include "shared/base/util_for_string.h"

#include <algorithm>
#include <cmath>

QString DoubleFormatting::formatWithCleanPrecision(double value, int precision)
{
    // Rounded to the precision first (at most the five decimals of the Turkish form), which
    // then drops the trailing zeros.
    const double rounded
            = std::isfinite(value)
                      ? UtilForMath::formatWithPrecision(value, std::clamp(precision, 0, 5))
                                .toDouble()
                      : value;
    return UtilForString::getAsCleanNumber(rounded);
}
