#pragma once

#include <QWidget>

#include <functional>

class IncrementButton;
class QPushButton;

struct EditIncrementOptions
{
    int bigDecrement = -10;
    int smallDecrement = -1;
    int smallIncrement = 1;
    int bigIncrement = 10;
    // An icon of assets/icons on the centre button.
    QString icon;
    QString text;
    std::function<void()> onSmallDecrement;
    std::function<void()> onBigDecrement;
    std::function<void()> onSmallIncrement;
    std::function<void()> onBigIncrement;
    std::function<void()> onCentre;
};

// The quantity stepper: two decrements in the error colour, a centre button, two increments in
// green.
class EditIncrementWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EditIncrementWidget(EditIncrementOptions options, QWidget *parent = nullptr);

    // Left to right: big decrement, small decrement, small increment, big increment.
    IncrementButton *step(int index) const { return m_steps[index]; }
    QPushButton *centre() const { return m_centre; }

private:
    IncrementButton *m_steps[4] = {};
    QPushButton *m_centre = nullptr;
};
