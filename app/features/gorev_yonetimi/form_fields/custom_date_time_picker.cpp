/*
 * Asks for a day and then for a time in two dialogs, as one coroutine that waits for each answer
 * in turn and hands the joined moment to the caller's action.
 */
#include "app/features/gorev_yonetimi/form_fields/custom_date_time_picker.h"

#include "app/features/gorev_yonetimi/form_fields/time_chooser.h"
#include "shared/base/my_date.h"
#include "shared/ui/controls/widget_util_for_form.h"
#include "shared/ui/feedback/kit_dialog.h"

#include <QPointer>
#include <QWidget>

QCoro::Task<> CustomDateTimePicker::showCustomDateTimePickerWithHour(QWidget *context,
                                                                     Chosen onChosen)
{
    // The widget may be destroyed while the date dialog is open; the guard is then null and no
    // time dialog is opened on it.
    QPointer<QWidget> guard(context);
    const QDateTime now = MyDate::now();
    QTime time(now.time().hour(), now.time().minute());

    KitDialog *dateDialog = WidgetUtilForForm::openDateChooser(context, now.date(), {});
    const QVariant day = co_await KitDialog::answerOf(dateDialog);
    if (day.typeId() != QMetaType::QDate || !guard)
        co_return;

    KitDialog *timeDialog = TimeChooser::open(guard.data(), time, false);
    const QVariant chosen = co_await KitDialog::answerOf(timeDialog);
    if (chosen.typeId() == QMetaType::QTime) {
        const QTime t = chosen.toTime();
        if (t.hour() != time.hour() || t.minute() != time.minute())
            time = QTime(t.hour(), t.minute());
    }
    // With the clock at 14:37:52 and the time cancelled, the chosen day comes at 14:37:00.
    if (onChosen)
        onChosen(QDateTime(day.toDate(), time));
}
