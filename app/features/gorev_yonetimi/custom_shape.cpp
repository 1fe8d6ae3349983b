/*
 * Fills a downward triangle with a given painter, or shows one half of it as a small widget, since
 * a widget clips what is drawn outside its area.
 */
#include "app/features/gorev_yonetimi/custom_shape.h"

#include <QPainter>
#include <QPainterPath>

CustomShape::CustomShape(QColor color, bool mirrored, QWidget *parent)
    : QWidget(parent)
    , m_color(std::move(color))
    , m_mirrored(mirrored)
{
    setFixedSize(5, 10);
    setAttribute(Qt::WA_TranslucentBackground);
}

void CustomShape::paint(QPainter &painter, QPointF origin, const QColor &color)
{
    QPainterPath path(origin);
    path.lineTo(origin + QPointF(-5, 0));
    path.lineTo(origin + QPointF(0, 10));
    path.lineTo(origin + QPointF(5, 0));
    path.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, color);
    painter.restore();
}

void CustomShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Mirrored, the origin lies at x = 5, so the triangle spans 0 to 10 and its left half is seen;
    // otherwise it spans -5 to 5 and the right half is.
    paint(painter, QPointF(m_mirrored ? width() : 0, 0), m_color);
}
