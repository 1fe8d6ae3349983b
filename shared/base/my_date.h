#pragma once

#include <QDateTime>
#include <QString>

// A date-time taken at construction (local time) and never changed afterwards.
class MyDate
{
public:
    MyDate();
    explicit MyDate(QDateTime dateTime)
        : m_dateTime(std::move(dateTime))
    {}

    const QDateTime &dateTime() const { return m_dateTime; }

    // The same fields down to the millisecond, in UTC when the source is UTC, else local.
    static QDateTime copyDateTime(const QDateTime &dateTime);
    // The current local time as "dd.MM.yyyy HH:mm:ss".
    static QString nowAsString();
    // The clock seam's current time as a local date-time.
    static QDateTime now();

private:
    QDateTime m_dateTime;
};
