/*
 * Swallows left-button presses and releases on the filtered widget and runs the callback when the
 * release is still inside its rectangle.
 */
#include "shared/ui/tap_filter.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

TapFilter::TapFilter(QWidget *widget, std::function<void()> onTap)
    : QObject(widget)
    , m_onTap(std::move(onTap))
{
    widget->installEventFilter(this);
    widget->setCursor(Qt::PointingHandCursor);
}

// The widget is the filter's QObject parent and deletes it, so the caller must not.
TapFilter *TapFilter::attach(QWidget *widget, std::function<void()> onTap)
{
    return new TapFilter(widget, std::move(onTap));
}

bool TapFilter::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_pressed = true;
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_pressed && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_pressed = false;
            // A pressed widget also receives a release made outside it; that one is swallowed
            // without a tap.
            if (widget->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())
                && m_onTap)
                m_onTap();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}
