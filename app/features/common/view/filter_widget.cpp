#include "app/features/common/view/filter_widget.h"

#include "shared/extensions/theme_data.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/tap_filter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel *captionLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("filterCaption"));
    label->setStyleSheet(QStringLiteral("font-size: 13px; color: #4A5A75;"));
    return label;
}

// One tile: an icon at the start, a caption over the tile's own element.
QWidget *tile(QWidget *icon, const QString &caption, QWidget *element)
{
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("filterTile"));
    box->setStyleSheet(QStringLiteral("#filterTile { background: #F3F6FC; border-radius: 10px; }"));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(8, 6, 10, 6);
    row->setSpacing(10);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(captionLabel(caption));
    column->addWidget(element);
    row->addLayout(column, 1);
    return box;
}

QLineEdit *field(const QString &name, std::function<void(const QString &)> onEdit)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMinimumHeight(34);
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #9AA5B8; border-radius: 6px;"
                                       " padding: 2px 8px; font-size: 15px; background: white; }"));
    // Only the user's own edits are told; clearing it by code is not.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [onEdit](const QString &text) {
        if (onEdit)
            onEdit(text);
    });
    return edit;
}

// Empties the field and tells it, so that the next search sends what the field shows.
QToolButton *clearIcon(QLineEdit *edit,
                       const QString &name,
                       std::function<void(const QString &)> onEdit)
{
    QToolButton *button = KitIcons::iconButton(
            QStringLiteral("clear"), QColor(0xFF5F6368), 22, 36, QStringLiteral("Temizle"));
    button->setObjectName(name);
    QObject::connect(button, &QToolButton::clicked, edit, [edit, onEdit] {
        edit->clear();
        if (onEdit)
            onEdit(QString());
    });
    return button;
}

} // namespace

FilterWidget::FilterWidget(Options options, QWidget *parent)
    : QWidget(parent)
    , selectedDateRange(options.dateRange)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("filterWidget"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    QToolButton *calendar = KitIcons::iconButton(QStringLiteral("calendar"),
                                                 ThemeData::current().colorScheme.primary,
                                                 26,
                                                 36,
                                                 QStringLiteral("Tarih Aralığı"));
    calendar->setObjectName(QStringLiteral("filterCalendar"));
    connect(calendar, &QToolButton::clicked, this, [this] { pickRange(); });
    m_rangeLabel = new QLabel;
    m_rangeLabel->setObjectName(QStringLiteral("filterRange"));
    m_rangeLabel->setStyleSheet(
            QStringLiteral("font-size: 16px; font-weight: 700; color: #1B2B4B;"));
    TapFilter::attach(m_rangeLabel, [this] { pickRange(); });
    column->addWidget(tile(calendar, QStringLiteral("Sipariş Tarihi"), m_rangeLabel));

    if (m_options.onSiparisNo) {
        m_siparisNo = field(QStringLiteral("filterSiparisNo"), m_options.onSiparisNo);
        column->addWidget(tile(clearIcon(m_siparisNo,
                                         QStringLiteral("filterSiparisNoClear"),
                                         m_options.onSiparisNo),
                               QStringLiteral("Sipariş Numarası"),
                               m_siparisNo));
    }
    if (m_options.onCari) {
        m_cari = field(QStringLiteral("filterCari"), m_options.onCari);
        column->addWidget(
                tile(clearIcon(m_cari, QStringLiteral("filterCariClear"), m_options.onCari),
                     QStringLiteral("Cari Hesap Kod/Açıklama"),
                     m_cari));
    }
    showRange();
}

QString FilterWidget::rangeText(const std::optional<DateTimeRange> &range)
{
    if (!range)
        return QStringLiteral("--/--");
    const QString pattern = QStringLiteral("dd.MM.yyyy");
    return range->start.toString(pattern) + QStringLiteral(" - ") + range->end.toString(pattern);
}

DateRangePicker *FilterWidget::pickRange()
{
    QPointer<FilterWidget> self(this);
    return DateRangePicker::open(this, [self](std::optional<DateTimeRange> picked) {
        if (!self || !picked)
            return;
        // The range the filter was given is no new choice.
        if (self->m_options.dateRange && *self->m_options.dateRange == *picked)
            return;
        std::optional<DateTimeRange> shown = picked;
        if (self->m_options.onDateRange)
            shown = self->m_options.onDateRange(*picked);
        if (!self)
            return;
        self->selectedDateRange = shown;
        self->showRange();
    });
}

void FilterWidget::reset()
{
    selectedDateRange.reset();
    if (m_siparisNo)
        m_siparisNo->clear();
    if (m_cari)
        m_cari->clear();
    showRange();
}

void FilterWidget::showRange()
{
    m_rangeLabel->setText(rangeText(selectedDateRange));
}
