#pragma once

#include <QDateTime>
#include <QString>

class DateTimeExtension
{
public:
    // How long until `date` on the clock seam, in whole units truncated toward zero: days when
    // more than one, else hours, minutes or seconds, each followed by its word; "Gecikmiş" when
    // no more than a second is left or the date has passed.
    static QString dueDate(const QDateTime &date);
};
