#pragma once

#include <QWidget>

#include <functional>

// Runs a start-up action once, when first shown, then shows its child.
class CustomPageWithState : public QWidget
{
    Q_OBJECT

public:
    CustomPageWithState(QWidget *child, std::function<void()> onInit, QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_child;
    std::function<void()> m_onInit;
    bool m_initDone = false;
};
