/*
 * Builds local date-times from the replaceable clock, so a test's fake time reaches
 * default-constructed dates as well.
 */
#include "shared/base/my_date.h"

#include "shared/base/my_clock.h"
#include "shared/base/util_for_string.h"

MyDate::MyDate()
    : m_dateTime(now())
{}

QDateTime MyDate::now()
{
    return QDateTime::fromMSecsSinceEpoch(MyClock::now(), Qt::LocalTime);
}

QDateTime MyDate::copyDateTime(const QDateTime &dateTime)
{
    // A zero offset counts as UTC. Other sources keep their clock reading without conversion:
    // 10:00 at +03:00 becomes 10:00 local, whatever the local offset is.
    const bool utc = dateTime.timeSpec() == Qt::UTC
                     || (dateTime.timeSpec() == Qt::OffsetFromUTC && dateTime.offsetFromUtc() == 0);
    const QDate date = dateTime.date();
    const QTime t = dateTime.time();
    const QTime time(t.hour(), t.minute(), t.second(), t.msec());
    return QDateTime(date, time, utc ? Qt::UTC : Qt::LocalTime);
}

QString MyDate::nowAsString()
{
    return UtilForString::getAsFormDateTime(now());
}
