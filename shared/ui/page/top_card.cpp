/*
 * Slides a card down from above its host's top edge, keeps it for a while and slides it back up.
 * `start` places the card, runs the entrance and sets the timer; the timer and a tap both end in
 * `leave`, which runs the exit and deletes the card. `m_phase` keeps these paths apart, so the
 * exit runs once whichever comes first. A file-wide pointer holds the card on show, and an event
 * filter on the host makes the width follow its resizes.
 */
#include "shared/ui/page/top_card.h"

#include "shared/base/my_clock.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace {

// Room under the card for its shadow.
constexpr int kShadowRoom = 24;
// A QPointer, so it turns null by itself when the card is deleted, whether by a newer card, its
// own exit or its host.
QPointer<TopCard> g_current;

} // namespace

TopCard::TopCard(QWidget *host,
                 QWidget *content,
                 QMargins margins,
                 int enterMs,
                 int stayMs,
                 bool elasticEnter)
    : QWidget(host)
    , m_host(host)
    , m_content(content)
    , m_margins(margins)
    , m_enterMs(enterMs)
    , m_stayMs(stayMs)
    , m_elastic(elasticEnter)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    // The widget is larger than the visible card, with room left, right and below, because a
    // child's effect cannot paint outside its parent. There is none on top.
    layout->setContentsMargins(kShadowRoom, 0, kShadowRoom, kShadowRoom);
    content->setParent(this);
    layout->addWidget(content);
    auto *shadow = new QGraphicsDropShadowEffect(content);
    shadow->setColor(QColor::fromRgba(0x42000000));
    shadow->setOffset(0, 8);
    shadow->setBlurRadius(30);
    content->setGraphicsEffect(shadow);
    host->installEventFilter(this);
}

TopCard::~TopCard()
{
    // The host is held weakly and may already be gone when it takes the card down with it.
    if (m_host)
        m_host->removeEventFilter(this);
}

TopCard *TopCard::current()
{
    return g_current.data();
}

int TopCard::restY() const
{
    return m_margins.top();
}

void TopCard::place()
{
    if (!m_host)
        return;
    const int w = m_host->width() - m_margins.left() - m_margins.right();
    // With a host 400 wide and side margins of 16 the content gets 368 and the widget 416. Placed
    // at x = 16 - 24 = -8, its content starts at 16 again. Margins wider than the host give a
    // content width of 0, not a negative one.
    resize(qMax(0, w) + 2 * kShadowRoom, m_content->height() + kShadowRoom);
}

void TopCard::start()
{
    // Deleting skips the exit animation, so the old card never emits `gone`.
    if (g_current && g_current != this)
        delete g_current.data(); // one card at a time: the old one goes without its slide back
    g_current = this;
    place();
    // One full height above the edge, which hides the shadow room as well. `place` must run first,
    // as `height()` depends on it.
    move(m_margins.left() - kShadowRoom, -height());
    show();
    raise();
    m_anim = new QPropertyAnimation(this, "pos", this);
    m_anim->setDuration(m_enterMs);
    m_anim->setStartValue(QPoint(m_margins.left() - kShadowRoom, -height()));
    m_anim->setEndValue(QPoint(m_margins.left() - kShadowRoom, restY()));
    QEasingCurve curve(m_elastic ? QEasingCurve::OutElastic : QEasingCurve::OutCubic);
    if (m_elastic)
        curve.setPeriod(0.4);
    m_anim->setEasingCurve(curve);
    connect(m_anim, &QPropertyAnimation::finished, this, [this] {
        // The check keeps a finished entrance from overwriting a phase that has moved on.
        if (m_phase == Phase::entering)
            m_phase = Phase::shown;
    });
    m_anim->start();
    // The stay is counted on the clock seam so that it does not depend on animation frames.
    QPointer<TopCard> self(this);
    // Counted from now, so the entrance time is added: 300 ms in and 2000 ms of stay fire after
    // 2300 ms. After a tap the late call finds the phase `leaving` and does nothing.
    MyClock::after(m_enterMs + m_stayMs, this, [self] {
        if (self)
            self->leave();
    });
}

void TopCard::finishEntrance()
{
    if (m_anim && m_phase == Phase::entering) {
        // Stopping midway does not emit `finished`, so the position and the phase are set by hand.
        m_anim->stop();
        move(m_margins.left() - kShadowRoom, restY());
        m_phase = Phase::shown;
    }
}

QRect TopCard::cardGeometry() const
{
    return QRect(mapToParent(m_content->geometry().topLeft()), m_content->size());
}

void TopCard::leave()
{
    if (m_phase == Phase::leaving)
        return;
    m_phase = Phase::leaving;
    // Two animations on `pos` would fight over it, so a running entrance is stopped and the exit
    // starts from wherever the card is.
    if (m_anim)
        m_anim->stop();
    auto *out = new QPropertyAnimation(this, "pos", this);
    out->setDuration(550);
    out->setStartValue(pos());
    out->setEndValue(QPoint(x(), -height()));
    out->setEasingCurve(QEasingCurve::OutQuad);
    connect(out, &QPropertyAnimation::finished, this, [this] {
        hide();
        Q_EMIT gone();
        // Deferred, because this runs inside a signal of the animation, which is a child of the
        // card.
        deleteLater();
    });
    m_anim = out;
    out->start();
}

void TopCard::mousePressEvent(QMouseEvent *event)
{
    // A short press bounce: the card gives a little under the finger.
    if (m_phase != Phase::leaving)
        m_content->setGeometry(m_content->geometry().adjusted(4, 2, -4, -2));
    event->accept();
}

void TopCard::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    Q_EMIT tapped();
    leave();
}

bool TopCard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}
