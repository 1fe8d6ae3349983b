/*
 * Paints a card-sized placeholder whose highlight position comes from an endlessly looping
 * animation. Each animation step stores its value in m_phase and requests a repaint, and
 * paintEvent() turns that phase into a gradient. Showing the widget starts the loop and hiding it
 * stops it, so a hidden placeholder causes no timer work.
 */
#include "app/features/gorev_yonetimi/shimmer_card.h"

#include "app/features/gorev_yonetimi/single_task_card.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVariantAnimation>

ShimmerCard::ShimmerCard(QWidget *parent)
    : QWidget(parent)
    , m_sweep(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("shimmerCard"));
    setFixedSize(SingleTaskCard::width, SingleTaskCard::height);
    m_sweep->setStartValue(0.0);
    m_sweep->setEndValue(1.0);
    m_sweep->setDuration(1400);
    m_sweep->setLoopCount(-1);
    connect(m_sweep, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_phase = value.toReal();
        update();
    });
}

bool ShimmerCard::isAnimating() const
{
    return m_sweep->state() == QAbstractAnimation::Running;
}

void ShimmerCard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_sweep->start();
}

void ShimmerCard::hideEvent(QHideEvent *event)
{
    m_sweep->stop();
    QWidget::hideEvent(event);
}

void ShimmerCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor base(0xE0, 0xE0, 0xE0);
    const QColor light(0xF5, 0xF5, 0xF5);
    const qreal w = width();
    // With a width of 270 the centre runs from -135 at phase 0 through 135 at 0.5 to 405 at phase
    // 1. The band reaches 90 to either side, so along the top edge it begins and ends outside the
    // card and the loop restarts without a visible jump.
    const qreal centre = -w / 2 + m_phase * 2 * w;
    QLinearGradient band(centre - w / 3, 0, centre + w / 3, height() / 3.0);
    band.setColorAt(0, base);
    band.setColorAt(0.5, light);
    band.setColorAt(1, base);
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawRoundedRect(rect(), 12, 12);
    // The shapes of a card's lines.
    painter.setBrush(QColor(255, 255, 255, 110));
    painter.drawRoundedRect(QRectF(16, 14, w * 0.7, 14), 4, 4);
    painter.drawRoundedRect(QRectF(16, 36, w * 0.5, 14), 4, 4);
    painter.drawRoundedRect(QRectF(16, 62, w * 0.3, 18), 4, 4);
    painter.drawRoundedRect(QRectF(16, 92, w * 0.45, 12), 4, 4);
    painter.drawEllipse(QRectF(16, height() - 46, 34, 34));
}
