#include "app/features/common/view/flow_bottom_bar.h"

#include "shared/extensions/rezise_widget_measurement.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/kit_icons.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace {

// The icon drawn at the entry's share of the on-surface colour.
QIcon faded(const QIcon &icon, int size, qreal opacity)
{
    QPixmap source = icon.pixmap(QSize(size, size), 2.0);
    QPixmap out(source.size());
    out.setDevicePixelRatio(source.devicePixelRatio());
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setOpacity(opacity);
    p.drawPixmap(0, 0, source);
    p.end();
    return QIcon(out);
}

} // namespace

FlowBottomBar::FlowBottomBar(QList<Entry> entries,
                             int selected,
                             std::function<void(int)> onTap,
                             QWidget *parent)
    : QWidget(parent)
    , m_entries(std::move(entries))
    , m_selected(selected)
    , m_iconSize(qRound(ReziseWidgetMeasurement::getCustomHeight(this, 0.05, 50, 30)))
{
    setObjectName(QStringLiteral("flowBottomBar"));
    const QColor onSurface = ThemeData::current().colorScheme.onSurface;
    QColor dim = onSurface;
    dim.setAlphaF(0.2);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(2);
    for (int i = 0; i < m_entries.size(); ++i) {
        Entry &entry = m_entries[i];
        if (entry.icon.isNull() || entry.warningIcon) {
            entry.icon = KitIcons::icon(QStringLiteral("warning"), onSurface, m_iconSize);
            entry.warningIcon = true;
        }
        const bool chosen = i == m_selected;
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("flowBottomEntry"));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setText(entry.caption);
        button->setIcon(chosen ? entry.icon : faded(entry.icon, m_iconSize, 0.2));
        button->setIconSize(QSize(m_iconSize, m_iconSize));
        button->setCheckable(true);
        button->setChecked(chosen);
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        button->setStyleSheet(
                QStringLiteral("QToolButton { border: none; background: transparent;"
                               " color: %1; font-size: 12px; font-weight: %2;"
                               " padding: 2px; }")
                        .arg(chosen ? onSurface.name(QColor::HexArgb) : dim.name(QColor::HexArgb),
                             chosen ? QStringLiteral("700") : QStringLiteral("500")));
        connect(button, &QToolButton::clicked, this, [this, i, onTap] {
            // The mark follows the holder's state, not the tap.
            m_items.at(i)->setChecked(i == m_selected);
            if (onTap)
                onTap(i);
        });
        m_items.push_back(button);
        row->addWidget(button, 1);
    }
}

void FlowBottomBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const ColorScheme &scheme = ThemeData::current().colorScheme;
    p.fillRect(rect(), scheme.surface);
    QColor line = scheme.onSurface;
    line.setAlphaF(0.12);
    p.fillRect(QRect(0, 0, width(), 1), line);
}
