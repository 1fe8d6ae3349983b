#pragma once

#include <QDateTime>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

// Picks a day and then a time of day.
class CustomDateTimePicker
{
public:
    using Chosen = std::function<void(QDateTime)>;

    // The kit's date chooser on the clock seam's today, then the time picker on the clock's
    // hour and minute. A cancelled date ends without calling `onChosen`; a cancelled time keeps
    // the clock's. `onChosen` gets the day at the time's hour and minute, seconds 0. Completes
    // when the pickers have closed.
    static QCoro::Task<> showCustomDateTimePickerWithHour(QWidget *context, Chosen onChosen);
};
