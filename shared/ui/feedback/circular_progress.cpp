#include "shared/ui/feedback/circular_progress.h"

#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

CircularProgress::CircularProgress(QColor color, int side, QWidget *parent)
    : QWidget(parent)
    , m_color(std::move(color))
    , m_side(side)
    , m_anim(new QVariantAnimation(this))
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
    m_anim->setStartValue(0.0);
    m_anim->setEndValue(1.0);
    m_anim->setDuration(1400);
    m_anim->setLoopCount(-1);
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_phase = v.toReal();
        update();
    });
}

void CircularProgress::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_anim->start();
}

void CircularProgress::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_anim->stop();
}

void CircularProgress::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = qMax<qreal>(3.0, m_side / 10.0);
    const QRectF r = QRectF(rect()).adjusted(stroke, stroke, -stroke, -stroke);
    QColor track = m_color;
    track.setAlphaF(0.15 * m_color.alphaF());
    p.setPen(QPen(track, stroke, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(r);
    // The arc grows to three quarters and shrinks again while the whole turns.
    const qreal sweep = 40.0 + 230.0 * (0.5 - 0.5 * std::cos(m_phase * 2 * M_PI));
    const qreal start = -m_phase * 720.0 + 90.0;
    p.setPen(QPen(m_color, stroke, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(r, int(start * 16), int(-sweep * 16));
}
