/*
 * Rebuilds its single child from one of three builders when a resize crosses a width limit. The
 * old child is deleted, so state that must survive a switch has to live outside it.
 */
#include "shared/ui/responsive_builder.h"

#include <QResizeEvent>
#include <QVBoxLayout>

ResponsiveBuilder::ResponsiveBuilder(Builder mobile,
                                     Builder tablet,
                                     Builder desktop,
                                     QWidget *parent)
    : QWidget(parent)
    , m_mobile(std::move(mobile))
    , m_tablet(std::move(tablet))
    , m_desktop(std::move(desktop))
{
    auto *layout = new QVBoxLayout(this);
    // The safe area: the system's insets are the window's content margins here.
    layout->setContentsMargins(0, 0, 0, 0);
}

ResponsiveBuilder::Layout ResponsiveBuilder::layoutForWidth(int width)
{
    // The limits are inclusive: 1100 is desktop, 1099 and 600 are tablet, 599 is mobile.
    if (width >= 1100)
        return Layout::desktop;
    if (width >= 600)
        return Layout::tablet;
    return Layout::mobile;
}

void ResponsiveBuilder::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    choose(event->size());
}

void ResponsiveBuilder::choose(QSize available)
{
    const Layout wanted = layoutForWidth(available.width());
    // A child deleted from outside is built again even at an unchanged class. Resizes within a
    // class do not reach the builder.
    if (wanted == m_layout && m_child)
        return;
    m_layout = wanted;
    const Builder &builder = wanted == Layout::desktop  ? m_desktop
                             : wanted == Layout::tablet ? m_tablet
                                                        : m_mobile;
    delete m_child;
    m_child = builder ? builder(this, available) : nullptr;
    if (m_child)
        layout()->addWidget(m_child);
}
