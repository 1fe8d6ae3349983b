/*
 * Paints a rounded tile with a vertical gradient behind one element held in its layout. Both
 * colours are fixed at construction, and each paint spans them over the current height, so the
 * gradient follows a resize.
 */
#include "shared/ui/controls/gradient_tile.h"

#include "shared/base/util_for_colors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

// A radius of 0 or less gives square corners. fromRgba keeps the alpha, which QColor's constructor
// from a QRgb ignores.
GradientTile::GradientTile(QWidget *content, QColor color, double borderRadius, QWidget *parent)
    : QWidget(parent)
    , m_top(color)
    , m_bottom(QColor::fromRgba(UtilForColors::lighten(color.rgba(), 30)))
    , m_radius(borderRadius > 0 ? borderRadius : 0)
{
    setObjectName(QStringLiteral("gradientTile"));
    setCursor(Qt::PointingHandCursor);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    // The layout makes the tile the parent of the content, which is then destroyed with it.
    if (content)
        layout->addWidget(content);
}

void GradientTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, m_top);
    g.setColorAt(1, m_bottom);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    p.fillPath(path, g);
}
