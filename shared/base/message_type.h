#pragma once

#include "shared/base/message_types.h"

#include <QString>

class MessageType
{
public:
    // "error"/"danger", "warning"/"warn", "success"/"succ"/"sucess"; info for any other text.
    // Exact and case-sensitive.
    static MessageTypes getTypeFromString(const QString &text);
};
