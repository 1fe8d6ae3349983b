#pragma once

#include <QWidget>

// A page of a flow's root screen that redraws itself from the holder's state: the root keeps it
// while the page name stays and calls rebuild() after every published state.
class FlowPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void rebuild() = 0;
};
