#pragma once

#include <qcoro/qcorotask.h>

// What the open conversation screen offers to the session socket: the screen state found
// through the application's chatDetailsKey implements it.
class ChatDetailsMixin
{
public:
    virtual ~ChatDetailsMixin() = default;

    // Reloads the open conversation's messages from the server.
    virtual QCoro::Task<> getTheMessages() = 0;
    // Draws the conversation again from its messages.
    virtual void redrawConversation() = 0;
};
