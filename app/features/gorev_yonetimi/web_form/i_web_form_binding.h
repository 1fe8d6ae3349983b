#pragma once

class QWidget;

// What the form keeps of one control: the way to put the input focus into it.
class IWebFormBinding
{
public:
    virtual ~IWebFormBinding() = default;

    // The control that takes the focus; nullptr once it is gone or released.
    virtual QWidget *focusNode() const = 0;
    // Moves the input focus to the control; false when there is none.
    virtual bool requestFocus() = 0;
    // Lets go of the control.
    virtual void release() = 0;
};
