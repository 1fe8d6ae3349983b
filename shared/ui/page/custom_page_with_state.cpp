/*
 * Lays a child out without margins and runs a given action on the first show event only.
 */
#include "shared/ui/page/custom_page_with_state.h"

#include <QVBoxLayout>

CustomPageWithState::CustomPageWithState(QWidget *child,
                                         std::function<void()> onInit,
                                         QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_onInit(std::move(onInit))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child)
        layout->addWidget(child);
}

void CustomPageWithState::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_initDone)
        return;
    // Set before the action runs, so a show event caused by the action itself cannot start it
    // again.
    m_initDone = true;
    if (m_onInit)
        m_onInit();
}
