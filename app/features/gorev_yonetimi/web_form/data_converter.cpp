/*
 * Turns loosely typed form values into integers and truth values, with 0 or false for what cannot
 * be converted. The ValueVariant overloads sort out dates first and pass the JSON value on.
 */
#include "app/features/gorev_yonetimi/web_form/data_converter.h"

#include "app/features/gorev_yonetimi/web_form/value_variant.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

qint64 DataConverter::toInt(const JsonValue &value)
{
    if (value.is_int64())
        return value.get_int64();
    // Too large an unsigned number is held at the greatest qint64 instead of wrapping to a
    // negative one.
    if (value.is_uint64())
        return value.get_uint64() > quint64(std::numeric_limits<qint64>::max())
                       ? std::numeric_limits<qint64>::max()
                       : qint64(value.get_uint64());
    if (value.is_double()) {
        // 2.9 gives 2 and -2.9 gives -2. The range is tested before the cast, which is undefined
        // for NaN, infinities and values that do not fit; these give 0.
        const double d = std::trunc(value.get_double());
        // 2^63 is the first double past the 64-bit range.
        if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0)
            return 0;
        return qint64(d);
    }
    if (value.is_string()) {
        static const QRegularExpression plainInteger(QStringLiteral(R"(^\s*[+-]?\d+\s*$)"));
        const QString text = toQString(value.get_string());
        if (!plainInteger.match(text).hasMatch())
            return 0;
        bool ok = false;
        const qint64 n = text.trimmed().toLongLong(&ok);
        // The pattern does not limit the number of digits, so a long one can still overflow; ok is
        // then false.
        return ok ? n : 0;
    }
    return 0;
}

qint64 DataConverter::toInt(const ValueVariant &value)
{
    return value.isDateTime() ? 0 : toInt(value.json());
}

bool DataConverter::toBoolean(const JsonValue &value)
{
    if (value.is_bool())
        return value.get_bool();
    if (value.is_string()) {
        const boost::json::string &text = value.get_string();
        // The match is exact: "True" and " 1" are false, and so is the number 1, which is not a
        // string.
        return text == "1" || text == "true";
    }
    return false;
}

bool DataConverter::toBoolean(const ValueVariant &value)
{
    return !value.isDateTime() && toBoolean(value.json());
}
