/*
 * Wraps one widget and moves it from a start offset to its place, with an optional fade. The first
 * show event sets the start position and begins the delay, after which the animation drives
 * apply() with a progress from 0 to 1. The wrapper itself keeps its place in the surrounding
 * layout and passes on the item's size wishes, so neighbours do not move. Two flags, started and
 * done, keep the motion from running twice.
 */
#include "shared/ui/lists/slide_in_item.h"

#include "shared/base/my_clock.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QVariantAnimation>

SlideInItem::SlideInItem(QWidget *item,
                         QPoint from,
                         int durationMs,
                         int delayMs,
                         bool fade,
                         QEasingCurve curve,
                         QWidget *parent)
    : QWidget(parent)
    , m_item(item)
    , m_from(from)
    , m_offset(from)
    , m_durationMs(durationMs)
    , m_delayMs(delayMs)
    , m_fade(fade)
    , m_anim(new QVariantAnimation(this))
{
    item->setParent(this);
    if (fade) {
        m_opacity = new QGraphicsOpacityEffect(this);
        // Starts fully transparent, so a fading item stays unseen while it waits for its delay.
        m_opacity->setOpacity(0);
        setGraphicsEffect(m_opacity);
    }
    m_anim->setStartValue(0.0);
    m_anim->setEndValue(1.0);
    m_anim->setDuration(durationMs);
    m_anim->setEasingCurve(curve);
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        apply(v.toReal());
    });
    connect(m_anim, &QVariantAnimation::finished, this, [this] {
        m_done = true;
        apply(1.0);
    });
    setSizePolicy(item->sizePolicy());
}

// The item's own minimum and maximum count as a layout would count them for the item itself:
// a button made taller than its one-line hint keeps that height while it slides in.
QSize SlideInItem::sizeHint() const
{
    return m_item->sizeHint().expandedTo(m_item->minimumSize()).boundedTo(m_item->maximumSize());
}

QSize SlideInItem::minimumSizeHint() const
{
    return m_item->minimumSizeHint()
            .expandedTo(m_item->minimumSize())
            .boundedTo(m_item->maximumSize());
}

bool SlideInItem::hasHeightForWidth() const
{
    return m_item->hasHeightForWidth();
}

int SlideInItem::heightForWidth(int width) const
{
    return m_item->heightForWidth(width);
}

void SlideInItem::apply(qreal progress)
{
    // The distance shrinks as progress grows: from (0, 50), a progress of 0.5 gives (0, 25) and 1
    // gives (0, 0).
    m_offset = QPoint(qRound(m_from.x() * (1 - progress)), qRound(m_from.y() * (1 - progress)));
    if (m_opacity) {
        m_opacity->setOpacity(progress);
        // At full opacity the effect has nothing left to do; switched off, it no longer makes the
        // item paint through an offscreen image.
        if (progress >= 1.0)
            m_opacity->setEnabled(false);
    }
    m_item->setGeometry(QRect(m_offset, size()));
}

void SlideInItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_item->setGeometry(QRect(m_offset, size()));
}

void SlideInItem::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // Asked here and not in the constructor, where a virtual call would not reach an override of a
    // subclass. Later show events return above, so hiding and showing again does not replay the
    // slide.
    m_from = startOffset();
    apply(0.0);
    // The stagger waits on the clock seam; the motion itself is the animation's.
    QPointer<SlideInItem> self(this);
    MyClock::after(m_delayMs, this, [self] {
        if (self)
            self->start();
    });
}

void SlideInItem::start()
{
    // The delay may run out after finish() has already put the item in place; the done flag then
    // keeps it there.
    if (!m_done && m_anim->state() == QAbstractAnimation::Stopped)
        m_anim->start();
}

void SlideInItem::finish()
{
    // Marking it started as well covers a call before the first show, which would otherwise put
    // the item back at its start offset.
    m_started = true;
    m_done = true;
    m_anim->stop();
    apply(1.0);
}
