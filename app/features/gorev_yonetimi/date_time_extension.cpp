/*
 * Turns the time left until a moment into one short text, using the largest unit of which at least
 * two whole ones remain.
 */
#include "app/features/gorev_yonetimi/date_time_extension.h"

#include "shared/base/my_clock.h"

QString DateTimeExtension::dueDate(const QDateTime &date)
{
    const qint64 leftMs = date.toMSecsSinceEpoch() - MyClock::now();
    // Division truncates, so 47 hours left give 1 day, which fails the test, and the result is "47
    // Saat".
    if (const qint64 days = leftMs / 86'400'000; days > 1)
        return QString::number(days) + QStringLiteral(" Gün");
    if (const qint64 hours = leftMs / 3'600'000; hours > 1)
        return QString::number(hours) + QStringLiteral(" Saat");
    if (const qint64 minutes = leftMs / 60'000; minutes > 1)
        return QString::number(minutes) + QStringLiteral(" Dakika");
    if (const qint64 seconds = leftMs / 1000; seconds > 1)
        return QString::number(seconds) + QStringLiteral(" Saniye");
    return QStringLiteral("Gecikmiş");
}
