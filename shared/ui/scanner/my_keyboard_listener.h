#pragma once

// A process-wide object whose one operation counts calls and has no effect on scanning.
class MyKeyboardListener
{
public:
    static MyKeyboardListener &getDefaultKeyboardListener();

    void skipNextSubmit() { reset(); }
    void reset() { ++m_counter; }
    int counter() const { return m_counter; }

private:
    MyKeyboardListener() = default;
    int m_counter = 0;
};
