/*
 * Builds a day-first text from the value's own date and clock parts, without converting the time
 * zone.
 */
#include "shared/extensions/date_time_formatter.h"

QString DateTimeFormatter::toCustomString(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    const auto two = [](int value) {
        // 2 is a minimum width: 7 becomes "07".
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    return two(date.day()) + QLatin1Char('.') + two(date.month()) + QLatin1Char('.')
           + QString::number(date.year()) + QLatin1Char(' ') + two(clock.hour()) + QLatin1Char(':')
           + two(clock.minute());
}
