#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>

// Shows one of three layouts, chosen by the width it is given on every layout pass: 1100 or
// more the desktop layout, 600 or more the tablet layout, else the mobile one. A layout is built
// again only when the class changes.
class ResponsiveBuilder : public QWidget
{
    Q_OBJECT

public:
    enum class Layout { none, mobile, tablet, desktop };
    using Builder = std::function<QWidget *(QWidget *context, QSize constraints)>;

    ResponsiveBuilder(Builder mobile, Builder tablet, Builder desktop, QWidget *parent = nullptr);

    static Layout layoutForWidth(int width);
    Layout currentLayout() const { return m_layout; }
    QWidget *currentChild() const { return m_child; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void choose(QSize available);

    Builder m_mobile;
    Builder m_tablet;
    Builder m_desktop;
    Layout m_layout = Layout::none;
    QPointer<QWidget> m_child;
};
