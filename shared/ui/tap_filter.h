#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Turns a press and release on a widget into a tap callback.
class TapFilter : public QObject
{
    Q_OBJECT

public:
    static TapFilter *attach(QWidget *widget, std::function<void()> onTap);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TapFilter(QWidget *widget, std::function<void()> onTap);
    std::function<void()> m_onTap;
    bool m_pressed = false;
};
