#include "shared/ui/controls/custom_colored_container.h"

#include "shared/base/util_for_colors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

CustomColoredContainer::CustomColoredContainer(double size,
                                               QWidget *child,
                                               QColor baseColor,
                                               QWidget *parent)
    : CustomColoredContainer(size, child, baseColor, 10, false, parent)
{}

CustomColoredContainer::CustomColoredContainer(double size,
                                               QWidget *child,
                                               QColor baseColor,
                                               int topRightLighten,
                                               bool fadeFromBase,
                                               QWidget *parent)
    : QWidget(parent)
    , m_size(size)
    , m_base(baseColor)
    , m_topRight(QColor::fromRgba(UtilForColors::lighten(baseColor.rgba(), topRightLighten)))
    , m_topLeft(QColor::fromRgba(UtilForColors::darken(baseColor.rgba(), 3)))
    , m_fadeFromBase(fadeFromBase)
{
    setObjectName(QStringLiteral("customColoredContainer"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 12, 12);
    // The child takes the card's width: wrapped texts break at the card's edge, not in a
    // column of their own hinted width, and the card grows with their lines.
    if (child)
        layout->addWidget(child);
    layout->addStretch(1);
}

void CustomColoredContainer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QPainterPath card;
    card.addRoundedRect(r, 12, 12);
    p.setClipPath(card);
    QColor faded = m_base;
    faded.setAlphaF(0.7 * m_base.alphaF());
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, m_base);
    fill.setColorAt(1, faded);
    p.fillPath(card, fill);

    p.setPen(Qt::NoPen);
    const double small = std::ceil(m_size / 2);
    p.setBrush(m_topLeft);
    p.drawEllipse(QPointF(r.left(), r.top()), m_size, m_size);
    p.setBrush(m_topRight);
    p.drawEllipse(QPointF(r.right(), r.top()), small, small);
    p.setBrush(QColor(255, 255, 255, 26));
    p.drawEllipse(QPointF(r.left(), r.bottom()), m_size, m_size);

    QLinearGradient fade(r.topLeft(), QPointF(r.left(), r.top() + r.height() * 0.35));
    QColor from = m_fadeFromBase ? m_base : QColor(255, 255, 255, 90);
    QColor to = from;
    to.setAlpha(0);
    fade.setColorAt(0, from);
    fade.setColorAt(1, to);
    p.fillRect(r, fade);
}

CustomColoredContainerDarker::CustomColoredContainerDarker(QWidget *child,
                                                           QColor color,
                                                           QWidget *parent)
    : CustomColoredContainer(180, child, color, 20, true, parent)
{}
