/*
 * Draws one tile by hand and recognises taps on it. The constructor takes the values that
 * paintEvent() later reads, with the badge drawn before the title because it decides how much
 * width the title gets. A press and a release work together through m_pressed, and the callback
 * runs when both belong to the left button and the release lands inside the tile.
 */
#include "app/features/gorev_yonetimi/single_situation_widget.h"

#include "app/features/gorev_yonetimi/custom_shape.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/kit_icons.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

SingleSituationWidget::SingleSituationWidget(QString icon,
                                             QString title,
                                             qint64 count,
                                             bool active,
                                             QColor color,
                                             std::function<void()> onTap,
                                             QWidget *parent)
    : QWidget(parent)
    , m_icon(std::move(icon))
    , m_title(std::move(title))
    , m_count(count)
    , m_active(active)
    , m_color(std::move(color))
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("situationTile"));
    setFixedHeight(46);
    setCursor(Qt::PointingHandCursor);
    // The title is painted rather than held in a label, so assistive tools need it set here.
    setAccessibleName(m_title);
}

void SingleSituationWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme &theme = ThemeData::current().colorScheme;
    const QColor tone = m_active ? theme.primary : QColor(0x9E, 0x9E, 0x9E);
    if (m_active) {
        painter.setPen(Qt::NoPen);
        QColor wash = theme.primary;
        wash.setAlpha(24);
        painter.setBrush(wash);
        painter.drawRoundedRect(QRectF(rect()).adjusted(4, 2, -4, -2), 10, 10);
    }
    const int icon = 24;
    painter.drawPixmap(QPoint(14, (height() - icon) / 2),
                       KitIcons::pixmap(m_icon, tone, icon, devicePixelRatioF()));

    QFont font = this->font();
    font.setPointSizeF(11);
    font.setBold(m_active);
    painter.setFont(font);
    painter.setPen(tone);
    int textRight = width() - 12;
    if (hasBadge()) {
        QFont badgeFont = this->font();
        badgeFont.setBold(true);
        badgeFont.setPointSizeF(9.5);
        const QString text = QString::number(m_count);
        // The badge grows with its number but stays at least 28 wide: text of 7 pixels gives 23
        // and so 28, text of 30 gives 46.
        const int w = qMax(28, QFontMetrics(badgeFont).horizontalAdvance(text) + 16);
        const QRectF badge(width() - 14 - w, (height() - 24) / 2.0 - 4, w, 24);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawRoundedRect(badge, 8, 8);
        // The tail starts one pixel inside the badge's lower edge, so no seam shows between the
        // two shapes.
        CustomShape::paint(painter, QPointF(badge.center().x(), badge.bottom() - 1), m_color);
        painter.setFont(badgeFont);
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, text);
        textRight = int(badge.left()) - 8;
        // Restores the title's font and pen, which the badge has replaced.
        painter.setFont(font);
        painter.setPen(tone);
    }
    // The title starts at 52. In a tile 300 wide it has 236 pixels without a badge; with a 28 wide
    // badge, whose left edge is at 258, it ends at 250 and has 198.
    const QRect textRect(14 + icon + 14, 0, textRight - (14 + icon + 14), height());
    painter.drawText(textRect,
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(m_title, Qt::ElideRight, textRect.width()));
}

void SingleSituationWidget::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press makes this tile receive the matching release, even when the pointer has
    // left it.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void SingleSituationWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tap = m_pressed && event->button() == Qt::LeftButton
                     && rect().contains(event->position().toPoint());
    // Reset before the callback runs, so a handler that opens a dialog does not leave the tile
    // marked as pressed.
    m_pressed = false;
    event->accept();
    if (tap && m_onTap)
        m_onTap();
}
