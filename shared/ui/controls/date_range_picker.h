#pragma once

#include "shared/ui/feedback/kit_dialog.h"

#include <QDate>
#include <QDateTime>

#include <functional>
#include <optional>

class QCalendarWidget;

// A range of two moments, the start and the end, each at the start of its day when picked.
struct DateTimeRange
{
    QDateTime start;
    QDateTime end;

    bool operator==(const DateTimeRange &other) const = default;
};

// The platform's range picker: a start and an end calendar stacked in a question, from
// 1 August 2015 to 1 January 2101. The end cannot lie before the start. "Tamam" hands over the
// range, "İptal" and a tap beside it hand over none.
class DateRangePicker : public KitDialog
{
    Q_OBJECT

public:
    using Picked = std::function<void(std::optional<DateTimeRange> range)>;

    static inline const QDate firstDate{2015, 8, 1};
    static inline const QDate lastDate{2101, 1, 1};

    // Opens over the context's window with no range chosen yet (both calendars on today).
    static DateRangePicker *open(QWidget *context, Picked onPicked);

    QCalendarWidget *startCalendar() const { return m_start; }
    QCalendarWidget *endCalendar() const { return m_end; }
    DateTimeRange currentRange() const;

private:
    DateRangePicker(QWidget *context, QList<Button> buttons);

    QCalendarWidget *m_start = nullptr;
    QCalendarWidget *m_end = nullptr;
};
