/*
 * An event filter on one widget turns its focus changes into pause and resume calls on a scanner
 * listener, which it looks up anew at each event.
 */
#include "shared/ui/scanner/focus_node_for_raw_keyboard_listener.h"

#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"

#include <QEvent>
#include <QWidget>

FocusNodeForRawKeyboardListener::FocusNodeForRawKeyboardListener(
        QWidget *field, RawKeyboardListenerForApp *listener)
    : QObject(field)
    , m_listener(listener)
{
    field->installEventFilter(this);
}

// Without a given listener, or once that one is destroyed, the pointer is null and the current
// listener steps in.
RawKeyboardListenerForApp *FocusNodeForRawKeyboardListener::listener() const
{
    return m_listener ? m_listener.data() : RawKeyboardListenerForApp::current();
}

bool FocusNodeForRawKeyboardListener::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *target = listener()) {
        if (event->type() == QEvent::FocusIn)
            target->pauseListener();
        else if (event->type() == QEvent::FocusOut)
            target->resumeListener();
    }
    return QObject::eventFilter(watched, event);
}
