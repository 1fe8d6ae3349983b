#pragma once

#include <QDateTime>
#include <QString>

class DateTimeFormatter
{
public:
    // "05.03.2024 09:07": day, month, hour and minute with two digits, the year in full.
    static QString toCustomString(const QDateTime &time);
};
