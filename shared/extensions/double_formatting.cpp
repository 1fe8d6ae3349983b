#include "shared/extensions/double_formatting.h"

#include "shared/base/util_for_math.h"

QString DoubleFormatting::formatWithCleanPrecision(double value, [[maybe_unused]] int precision)
{
    // The labels' callers pass 2 or 4 and expect a whole quantity beside them; no precision
    // gives decimals here.
    return UtilForMath::formatWithPrecision(value, 0);
}
