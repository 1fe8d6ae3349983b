/*
 * Draws the dot with one routine for both uses, the widget itself and the pixmap, so that the two
 * look the same.
 */
#include "app/features/gorev_yonetimi/drawn_circle.h"

#include "shared/base/util_for_colors.h"

#include <QPainter>

DrawnCircle::DrawnCircle(QColor color, int side, QWidget *parent)
    : QWidget(parent)
    , m_color(std::move(color))
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
}

void DrawnCircle::paint(QPainter &painter, QPointF topLeft, qreal side, const QColor &color)
{
    const qreal radius = side / 2;
    const QPointF centre = topLeft + QPointF(radius, radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(centre, radius, radius);
    // The outer ring is 3 wide: a side of 16 gives radii 8 and 5, and a side of 6 or less has no
    // inner circle.
    const qreal inner = radius - 3;
    if (inner > 0) {
        painter.setBrush(QColor::fromRgba(UtilForColors::lighten(color.rgba(), 15)));
        painter.drawEllipse(centre, inner, inner);
    }
    painter.restore();
}

QPixmap DrawnCircle::pixmap(const QColor &color, int side, qreal dpr)
{
    // At least one pixel, since a pixmap of size 0 is null and cannot be painted on; side 16 at a
    // ratio of 2 gives 32.
    QPixmap pm(qMax(1, qRound(side * dpr)), qMax(1, qRound(side * dpr)));
    pm.fill(Qt::transparent);
    // Set before painting, so that the painter works in units of `side` and not in pixels.
    pm.setDevicePixelRatio(dpr);
    QPainter painter(&pm);
    paint(painter, QPointF(0, 0), side, color);
    return pm;
}

void DrawnCircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QPointF(0, 0), qMin(width(), height()), m_color);
}
