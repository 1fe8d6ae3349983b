#include "shared/ui/controls/date_range_picker.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QCalendarWidget *calendar(const QString &name)
{
    auto *c = new QCalendarWidget;
    c->setObjectName(name);
    c->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    c->setMinimumDate(DateRangePicker::firstDate);
    c->setMaximumDate(DateRangePicker::lastDate);
    c->setSelectedDate(
            qBound(DateRangePicker::firstDate, QDate::currentDate(), DateRangePicker::lastDate));
    c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    c->setGridVisible(false);
    c->setFixedHeight(200);
    return c;
}

QLabel *caption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("font-weight: 700; color: #2855AE;"));
    return label;
}

} // namespace

DateRangePicker::DateRangePicker(QWidget *context, QList<Button> buttons)
    : KitDialog(context,
                QStringLiteral("Tarih Aralığı Seçiniz"),
                QString(),
                std::move(buttons),
                {.dismissOnTapOutside = true})
{
    setObjectName(QStringLiteral("dateRangePicker"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_start = calendar(QStringLiteral("rangeStart"));
    m_end = calendar(QStringLiteral("rangeEnd"));
    column->addWidget(caption(QStringLiteral("Başlangıç")));
    column->addWidget(m_start);
    column->addWidget(caption(QStringLiteral("Bitiş")));
    column->addWidget(m_end);
    m_end->setMinimumDate(m_start->selectedDate());
    connect(m_start, &QCalendarWidget::selectionChanged, this, [this] {
        m_end->setMinimumDate(m_start->selectedDate());
    });
    setContent(content);
}

DateTimeRange DateRangePicker::currentRange() const
{
    return {m_start->selectedDate().startOfDay(), m_end->selectedDate().startOfDay()};
}

DateRangePicker *DateRangePicker::open(QWidget *context, Picked onPicked)
{
    QList<Button> buttons{
            {QStringLiteral("İptal"),
             [](KitDialog *d) {
                 d->closeWith();
             }},
            {QStringLiteral("Tamam"), [](KitDialog *d) { d->closeWith(true); }, false, true},
    };
    auto *picker = new DateRangePicker(context, std::move(buttons));
    connect(picker, &KitDialog::answered, picker, [picker, onPicked](const QVariant &result) {
        if (!onPicked)
            return;
        if (result.typeId() == QMetaType::Bool && result.toBool())
            onPicked(picker->currentRange());
        else
            onPicked(std::nullopt);
    });
    picker->openOverWindow();
    return picker;
}
