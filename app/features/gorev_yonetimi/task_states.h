#pragma once

#include <QString>

// The states of a task (0 to 11) and their captions.
class TaskStates
{
public:
    // "Bilinmeyen Durum" for a code outside 0 to 11.
    static QString caption(int code);
};
