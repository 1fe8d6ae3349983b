#pragma once

#include <QDateTime>

#include <optional>

// Comparisons of date-times that may be none: false when exactly one is none, true when both
// are none or agree in the fields named.
class DateUtil
{
public:
    // Day, month and year.
    static bool dateEquals(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b);
    // Day, month, year, hour and minute; seconds do not count.
    static bool datetimeEquals(const std::optional<QDateTime> &a,
                               const std::optional<QDateTime> &b);
    // Hour and minute.
    static bool timeEquals(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b);
    // Hour, minute and second.
    static bool timeEqualsSeconds(const std::optional<QDateTime> &a,
                                  const std::optional<QDateTime> &b);
};
