#pragma once

#include <QDateTime>

#include <optional>

// Elapsed times measured against the clock seam.
class UtilForDateTime
{
public:
    // Whole milliseconds from time to relativeDateTime (now when absent); 0 below 1.
    static qint64 getElapsedTimeInMs(const QDateTime &time,
                                     const std::optional<QDateTime> &relativeDateTime = {});
    static double getElapsedTimeInSecs(const QDateTime &time);
};
