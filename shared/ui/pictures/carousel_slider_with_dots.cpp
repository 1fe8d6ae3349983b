/*
 * Paints one picture of a list at a time in a 16:9 area, with a row of dots below when there is
 * something to swipe to. The constructor requests all the pictures at once, and each lands in
 * `m_pixmaps` under its list index. Mouse and touch both record where they went down in `m_pressX`
 * and hand the distance to `swipeBy`, which steps the index and wraps around at both ends.
 * `heightForWidth` and `paintEvent` use the same dot measures and must change together.
 */
#include "shared/ui/pictures/carousel_slider_with_dots.h"

#include "shared/ui/pictures/widget_util_for_images.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTouchEvent>

namespace {
constexpr int kDot = 10;
constexpr int kDotMargin = 3;
constexpr int kDotsTop = 8;
// In widget coordinates; a shorter movement leaves the picture as it is.
constexpr qreal kSwipeDistance = 30;
} // namespace

CarouselSliderWithDots::CarouselSliderWithDots(QStringList addresses, QWidget *parent)
    : QWidget(parent)
    , m_addresses(std::move(addresses))
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Without this flag layouts would not ask `heightForWidth`, and the height would not follow
    // the width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAttribute(Qt::WA_AcceptTouchEvents);
    for (int i = 0; i < m_addresses.size(); ++i) {
        QPointer<CarouselSliderWithDots> self(this);
        // The index is captured with each request, so pictures may arrive in any order. One that
        // fails adds no entry, and its page stays grey.
        WidgetUtilForImages::loadPicture(
                QUrl(m_addresses[i]), this, [self, i](const QPixmap &pixmap) {
                    if (!self || pixmap.isNull())
                        return;
                    self->m_pixmaps.insert(i, pixmap);
                    self->update();
                });
    }
}

int CarouselSliderWithDots::pictureHeight(int width) const
{
    return width * 9 / 16;
}

int CarouselSliderWithDots::heightForWidth(int width) const
{
    // The dots add 8 + 10 + 6 = 24: a width of 400 gives 225 for the picture and 249 in all.
    return pictureHeight(width) + (canSwipe() ? kDotsTop + kDot + 2 * kDotMargin : 0);
}

QSize CarouselSliderWithDots::sizeHint() const
{
    return {400, heightForWidth(400)};
}

void CarouselSliderWithDots::showNext()
{
    if (canSwipe())
        setIndex((m_index + 1) % int(m_addresses.size()));
}

void CarouselSliderWithDots::showPrevious()
{
    // The size is added before subtracting, because `%` keeps the sign in C++: with three
    // pictures, index 0 gives (0 + 3 - 1) % 3 = 2, where -1 % 3 would stay -1.
    if (canSwipe())
        setIndex((m_index + int(m_addresses.size()) - 1) % int(m_addresses.size()));
}

void CarouselSliderWithDots::setIndex(int index)
{
    // Setting the current index again emits nothing, so `currentIndexChanged` always means a real
    // change.
    if (index == m_index)
        return;
    m_index = index;
    update();
    Q_EMIT currentIndexChanged(m_index);
}

void CarouselSliderWithDots::swipeBy(qreal dx)
{
    // Moving left is negative and brings the next picture: -40 steps on, 40 steps back, and -20
    // does nothing.
    if (dx <= -kSwipeDistance)
        showNext();
    else if (dx >= kSwipeDistance)
        showPrevious();
}

void CarouselSliderWithDots::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area(0, 0, width(), pictureHeight(width()));
    // `value` gives a null pixmap for an index with no entry, which covers both a picture still
    // loading and one that failed.
    const QPixmap pixmap = m_pixmaps.value(m_index);
    if (pixmap.isNull()) {
        painter.fillRect(area, QColor(0xEE, 0xEE, 0xEE));
    } else {
        const QPixmap scaled
                = pixmap.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(area.x() + (area.width() - scaled.width()) / 2,
                           area.y() + (area.height() - scaled.height()) / 2,
                           scaled);
    }
    if (!canSwipe())
        return;
    const int n = int(m_addresses.size());
    const int rowWidth = n * (kDot + 2 * kDotMargin);
    // Each dot takes 16 with its margins. Three dots in a width of 400 make a row of 48 that
    // starts at 176, so they are drawn at 179, 195 and 211.
    int x = (width() - rowWidth) / 2 + kDotMargin;
    // QRect's `bottom()` is the last row inside the area, hence the + 1. At a width of 400 the
    // dots span 236 to 246, and the margin of 3 below them ends at 249, the height asked for.
    const int y = area.bottom() + 1 + kDotsTop + kDotMargin;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        painter.setBrush(i == m_index ? QColor(0x21, 0x96, 0xF3) : QColor(0x9E, 0x9E, 0x9E));
        painter.drawEllipse(QRect(x, y, kDot, kDot));
        x += kDot + 2 * kDotMargin;
    }
}

void CarouselSliderWithDots::mousePressEvent(QMouseEvent *event)
{
    m_pressX = event->position().x();
    // Accepting the press makes this widget the one that receives the matching release.
    event->accept();
}

void CarouselSliderWithDots::mouseReleaseEvent(QMouseEvent *event)
{
    swipeBy(event->position().x() - m_pressX);
    event->accept();
}

bool CarouselSliderWithDots::event(QEvent *event)
{
    if (event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchEnd) {
        auto *touch = static_cast<QTouchEvent *>(event);
        // With no touch points there is no position to read, yet the event is still accepted.
        if (!touch->points().isEmpty()) {
            const qreal x = touch->points().first().position().x();
            if (event->type() == QEvent::TouchBegin)
                m_pressX = x;
            else
                swipeBy(x - m_pressX);
        }
        // Qt sends the rest of a touch only to a widget that accepted its begin. Accepting also
        // keeps Qt from turning the touch into mouse events, which would count the same swipe
        // twice.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}
