#pragma once

#include <QColor>
#include <QPushButton>

#include <functional>

// A quantity step: "+10", "-1", "0" in bold white on `color`, or a given element.
class IncrementButton : public QPushButton
{
    Q_OBJECT

public:
    IncrementButton(int value,
                    std::function<void()> onPressed,
                    QWidget *child,
                    QColor color,
                    QWidget *parent = nullptr);

    // "+n" from 1 up, the number as it is otherwise.
    static QString caption(int value);
    int value() const { return m_value; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    int m_value;
};
