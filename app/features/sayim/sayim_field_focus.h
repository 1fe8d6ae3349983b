#pragma once

#include <functional>
#include <memory>

class MyBarcodeReader;

// A page frame built anew moves its kept field into the new frame, and a moved widget loses
// the focus. A field that had it gets it back once the new frame is on screen, also when the
// next redraw comes before that.
class SayimFieldFocus
{
public:
    void rebuild(MyBarcodeReader *field, const std::function<void()> &redraw);

private:
    // Shared with the queued restore, which may run after the page is gone.
    std::shared_ptr<bool> m_pending = std::make_shared<bool>(false);
};
