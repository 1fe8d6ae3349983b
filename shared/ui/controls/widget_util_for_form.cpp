/*
 * Shows a date as a tappable row and lets the user pick another in a calendar dialog. A tap on the
 * text or icon runs openDateChooser, which connects to the dialog's answer, opens it and passes
 * the outcome to onSelect. The row is not updated afterwards: it holds the date it was built with.
 */
#include "shared/ui/controls/widget_util_for_form.h"

#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/tap_filter.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

QString WidgetUtilForForm::dateText(std::optional<QDate> date)
{
    // A missing date and an invalid QDate both read "-", so day() and its like are never asked of
    // an invalid date.
    if (!date || !date->isValid())
        return QStringLiteral("-");
    return QStringLiteral("%1.%2.%3").arg(date->day()).arg(date->month()).arg(date->year());
}

KitDialog *WidgetUtilForForm::openDateChooser(QWidget *context,
                                              std::optional<QDate> date,
                                              DateSelected onSelect)
{
    auto *calendar = new QCalendarWidget;
    calendar->setObjectName(QStringLiteral("dateChooser"));
    calendar->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The range is set before the selection because the calendar clamps the selected date to it: a
    // date in 1999 opens on 2000-01-01.
    calendar->setMinimumDate(QDate(2000, 1, 1));
    calendar->setMaximumDate(QDate(2100, 1, 1));
    // Without a valid date the calendar starts on today, so confirming at once returns today's
    // date.
    calendar->setSelectedDate(date && date->isValid() ? *date : QDate::currentDate());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setGridVisible(false);
    // The buttons are built before the dialog takes the calendar, and their handler could run
    // after the calendar is gone; it then closes with an empty value.
    QPointer<QCalendarWidget> chosen(calendar);
    QList<KitDialog::Button> buttons{
            {QStringLiteral("İptal"),
             [](KitDialog *d) {
                 d->closeWith();
             }},
            {QStringLiteral("Tamam"),
             [chosen](KitDialog *d) {
                 d->closeWith(chosen ? QVariant(chosen->selectedDate()) : QVariant());
             },
             false,
             true},
    };
    auto *dialog = new KitDialog(context,
                                 QStringLiteral("Tarih Seçiniz"),
                                 QString(),
                                 buttons,
                                 {.dismissOnTapOutside = true});
    dialog->setObjectName(QStringLiteral("dateChooserDialog"));
    dialog->setContent(calendar);
    // Connected before the dialog opens so that no answer is missed. Only a QVariant holding a
    // QDate counts as a choice; any other answer reaches onSelect as no date.
    QObject::connect(dialog, &KitDialog::answered, dialog, [onSelect](const QVariant &result) {
        if (!onSelect)
            return;
        if (result.typeId() == QMetaType::QDate)
            onSelect(result.toDate());
        else
            onSelect(std::nullopt);
    });
    dialog->openOverWindow();
    return dialog;
}

QWidget *WidgetUtilForForm::simpleDateSelection(QWidget *context,
                                                std::optional<QDate> date,
                                                DateSelected onSelect)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("simpleDateSelection"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget *text = WidgetUtilForText::text(
            context, dateText(date), {.textTemplate = TextTemplate::boldPrimary});
    // Text and icon share the width 5 to 1, apart from the fixed gap of 10 between them.
    layout->addWidget(text, 5);
    layout->addSpacing(10);
    auto *icon = new QLabel;
    icon->setObjectName(QStringLiteral("dateIcon"));
    icon->setPixmap(KitIcons::pixmap(
            QStringLiteral("calendar"), ThemeData::current().colorScheme.primary, 28, 2.0));
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon, 1);
    // The context may be destroyed while the row still exists; the chooser then opens over the
    // row, as it does when no context was given.
    QPointer<QWidget> ctx(context ? context : row);
    // The date is captured by value, so each tap starts from the date given to this row, not from
    // one picked since.
    const auto open = [ctx, row, date, onSelect] {
        openDateChooser(ctx ? ctx.data() : row, date, onSelect);
    };
    TapFilter::attach(text, open);
    TapFilter::attach(icon, open);
    return row;
}
