#include "shared/base/util_for_date_time.h"

#include "shared/base/my_date.h"

qint64 UtilForDateTime::getElapsedTimeInMs(const QDateTime &time,
                                           const std::optional<QDateTime> &relativeDateTime)
{
    const QDateTime to = relativeDateTime ? *relativeDateTime : MyDate::now();
    // QDateTime keeps milliseconds, so the microsecond difference is exact in whole ms.
    const qint64 ms = time.msecsTo(to);
    return ms < 1 ? 0 : ms;
}

double UtilForDateTime::getElapsedTimeInSecs(const QDateTime &time)
{
    return double(getElapsedTimeInMs(time)) / 1000.0;
}
