#include "app/features/common/view/flow_bottom_bar.h"

#include "shared/extensions/rezise_widget_measurement.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/kit_icons.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace {

// The entry's icon in the theme's on-surface colour at the entry's share: the flows hand in
// line icons of any colour, and one drawn in the bar's own colour would vanish.
QIcon tinted(const QIcon &icon, const QColor &color, int size, qreal opacity)
{
    QPixmap out = icon.pixmap(QSize(size, size), 2.0);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    QColor ink = color;
    ink.setAlphaF(ink.alphaF() * opacity);
    p.fillRect(QRect(QPoint(0, 0), out.size()), ink);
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
        button->setIcon(tinted(entry.icon, onSurface, m_iconSize, chosen ? 1.0 : 0.2));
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
