/*
 * Compares optional date-times at four levels of detail. Each public method passes a test for two
 * present values to compare(), which settles the cases with none, so the tests never see an empty
 * optional.
 */
#include "app/features/gorev_yonetimi/form_fields/date_util.h"

namespace {

template<typename Same>
bool compare(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b, Same same)
{
    if (a.has_value() != b.has_value())
        return false;
    // Past the check above, a missing a means b is missing too, so both dereferences are valid.
    return !a || same(*a, *b);
}

bool sameMinute(const QTime &a, const QTime &b)
{
    return a.hour() == b.hour() && a.minute() == b.minute();
}

} // namespace

bool DateUtil::dateEquals(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b)
{
    return compare(
            a, b, [](const QDateTime &x, const QDateTime &y) { return x.date() == y.date(); });
}

bool DateUtil::datetimeEquals(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b)
{
    return compare(a, b, [](const QDateTime &x, const QDateTime &y) {
        // 10:05:10 and 10:05:50 on one day are equal here, since a field without seconds cannot
        // show the difference.
        return x.date() == y.date() && sameMinute(x.time(), y.time());
    });
}

bool DateUtil::timeEquals(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b)
{
    return compare(a, b, [](const QDateTime &x, const QDateTime &y) {
        // The day is ignored: 09:15 today equals 09:15 tomorrow.
        return sameMinute(x.time(), y.time());
    });
}

bool DateUtil::timeEqualsSeconds(const std::optional<QDateTime> &a,
                                 const std::optional<QDateTime> &b)
{
    return compare(a, b, [](const QDateTime &x, const QDateTime &y) {
        return sameMinute(x.time(), y.time()) && x.time().second() == y.time().second();
    });
}
