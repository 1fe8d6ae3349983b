/*
 * Builds the time dialog from two or three wrapping spin boxes, each placed by column() between
 * its own up and down buttons. TimeChooser::open() creates the columns from the initial time,
 * hands them to a KitDialog as content and opens it. "Tamam" reads the columns at the moment it is
 * pressed and closes the dialog with a QTime; "İptal" closes it without a value.
 */
#include "app/features/gorev_yonetimi/form_fields/time_chooser.h"

#include "shared/extensions/theme_data.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/kit_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One column: two digits that wrap around.
class TwoDigitSpinBox : public QSpinBox
{
public:
    TwoDigitSpinBox(int maximum, int value, const QString &name)
    {
        setObjectName(name);
        setRange(0, maximum);
        // Stepping up from the maximum gives 0 and down from 0 gives the maximum. Columns are
        // independent: minutes going from 59 to 0 leave the hour alone.
        setWrapping(true);
        // The built-in arrows are hidden because column() adds larger buttons above and below.
        setButtonSymbols(QAbstractSpinBox::NoButtons);
        setAlignment(Qt::AlignCenter);
        setValue(value);
        setFixedSize(76, 56);
        setStyleSheet(QStringLiteral("QSpinBox { font-size: 32px; font-weight: 600;"
                                     " border: 1px solid #c4c6d0; border-radius: 10px;"
                                     " background: #f3f4f9; }"));
    }

protected:
    QString textFromValue(int value) const override
    {
        // Width 2, base 10, filled with zeros: 7 shows as "07".
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    }
};

// The box is created without a parent; the row layout that receives it gives it one. The layout
// here does the same for the spin box and its two buttons.
QWidget *column(TwoDigitSpinBox *spin)
{
    const QColor color = ThemeData::current().colorScheme.primary;
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QToolButton *up = KitIcons::iconButton(QStringLiteral("expand_less"), color, 28, 44);
    QToolButton *down = KitIcons::iconButton(QStringLiteral("expand_more"), color, 28, 44);
    // Derived from the spin box's name, which must therefore be set before this call: "hourColumn"
    // gives "hourColumnUp" and "hourColumnDown".
    up->setObjectName(spin->objectName() + QStringLiteral("Up"));
    down->setObjectName(spin->objectName() + QStringLiteral("Down"));
    QObject::connect(up, &QToolButton::clicked, spin, &QSpinBox::stepUp);
    QObject::connect(down, &QToolButton::clicked, spin, &QSpinBox::stepDown);
    layout->addWidget(up, 0, Qt::AlignHCenter);
    layout->addWidget(spin, 0, Qt::AlignHCenter);
    layout->addWidget(down, 0, Qt::AlignHCenter);
    return box;
}

QLabel *separator()
{
    auto *label = new QLabel(QStringLiteral(":"));
    label->setStyleSheet(QStringLiteral("font-size: 32px; font-weight: 600;"));
    return label;
}

} // namespace

KitDialog *TimeChooser::open(QWidget *context, QTime initial, bool withSeconds)
{
    // An invalid QTime reports -1 for its hour and minute, so the columns start from midnight
    // instead.
    if (!initial.isValid())
        initial = QTime(0, 0);
    auto *hours = new TwoDigitSpinBox(23, initial.hour(), QStringLiteral("hourColumn"));
    auto *minutes = new TwoDigitSpinBox(59, initial.minute(), QStringLiteral("minuteColumn"));
    // Stays null when seconds are not asked for; the row below and the answer both depend on that.
    TwoDigitSpinBox *seconds
            = withSeconds
                      ? new TwoDigitSpinBox(59, initial.second(), QStringLiteral("secondColumn"))
                      : nullptr;

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("timeChooser"));
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addStretch(1);
    row->addWidget(column(hours));
    row->addWidget(separator());
    row->addWidget(column(minutes));
    if (seconds) {
        row->addWidget(separator());
        row->addWidget(column(seconds));
    }
    row->addStretch(1);

    // The columns belong to the dialog's content, not to the callbacks, so these watch them with
    // guarded pointers that turn null if the widgets go first.
    QPointer<QSpinBox> h(hours), m(minutes), s(seconds);
    QList<KitDialog::Button> buttons{
            {QStringLiteral("İptal"),
             [](KitDialog *d) {
                 d->closeWith();
             }},
            {QStringLiteral("Tamam"),
             [h, m, s, withSeconds](KitDialog *d) {
                 // A null s is normal without seconds, so it counts as missing only when they were
                 // asked for. Testing s alone would make the hour and minute chooser close without
                 // an answer each time.
                 if (!h || !m || (withSeconds && !s)) {
                     d->closeWith();
                     return;
                 }
                 // Without a seconds column the answer ends in zero seconds, whatever the initial
                 // time had: columns 9 and 5 give 09:05:00.
                 d->closeWith(QVariant(QTime(h->value(), m->value(), s ? s->value() : 0)));
             },
             false,
             true},
    };
    auto *dialog = new KitDialog(context,
                                 QStringLiteral("Saat Seçiniz"),
                                 QString(),
                                 buttons,
                                 {.dismissOnTapOutside = true});
    dialog->setObjectName(QStringLiteral("timeChooserDialog"));
    dialog->setContent(content);
    dialog->openOverWindow();
    // Returned so that the caller can connect to the dialog's answered signal, as
    // TimeTextFormField::openPicker() does.
    return dialog;
}
