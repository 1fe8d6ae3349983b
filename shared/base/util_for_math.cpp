/*
 * Compares real numbers with a fixed tolerance and writes them as decimal text. Decimals are
 * counted on the text from UtilForString::realToString, while rounding works on the exact decimal
 * digits of the binary value, so no floating-point step can shift a tie.
 */
#include "shared/base/util_for_math.h"

#include "shared/base/util_for_string.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

bool UtilForMath::isEqual(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return false;
    return std::fabs(a - b) <= 1e-6;
}

int UtilForMath::getPrecision(double x)
{
    const QString t = UtilForString::realToString(x);
    const qsizetype dot = t.indexOf(u'.');
    if (dot <= 0)
        return 0;
    qsizetype end = t.size();
    while (end > dot + 1 && t[end - 1] == u'0')
        --end;
    return int(end - dot - 1);
}

QString UtilForMath::formatWithPrecision(double x, int precision)
{
    precision = std::max(precision, 0);
    if (!std::isfinite(x) || std::fabs(x) >= 1e21)
        return UtilForString::realToString(x);

    // The exact decimal expansion of the binary value (at most 1074 decimals), rounded by
    // hand so that exact ties go away from zero.
    static constexpr int exactDecimals = 1100;
    // Below 1e21 there are at most 21 digits before the point, so with the point and 1100 decimals
    // 1122 characters suffice.
    std::string buf(1200, '\0');
    const double magnitude = std::fabs(x);
    const auto res = std::to_chars(buf.data(),
                                   buf.data() + buf.size(),
                                   magnitude,
                                   std::chars_format::fixed,
                                   exactDecimals);
    buf.resize(size_t(res.ptr - buf.data()));
    const size_t dot = buf.find('.');
    std::string intPart = buf.substr(0, dot);
    std::string frac = buf.substr(dot + 1);
    const bool roundUp = size_t(precision) < frac.size() && frac[size_t(precision)] >= '5';
    frac.resize(size_t(precision));
    std::string digits = intPart + frac;
    if (roundUp) {
        int i = int(digits.size()) - 1;
        while (i >= 0 && digits[size_t(i)] == '9') {
            digits[size_t(i)] = '0';
            --i;
        }
        // The carry ran through every digit: 9.99 to one decimal gives "99", then "00", then
        // "100". The integer length is taken afterwards, so this reads "10.0".
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[size_t(i)];
    }
    std::string out;
    if (std::signbit(x) && x != 0)
        out.push_back('-');
    const size_t intLen = digits.size() - size_t(precision);
    out += digits.substr(0, intLen);
    if (precision > 0)
        out += "." + digits.substr(intLen);
    return QString::fromStdString(out);
}

QString UtilForMath::asCleanString(double x)
{
    // At most eight decimals are kept: 2.0 gives "2", 0.1 gives "0.1" and a third gives
    // "0.33333333".
    return formatWithPrecision(x, std::min(getPrecision(x), 8));
}
