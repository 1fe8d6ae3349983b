#pragma once

#include "shared/base/my_json.h"

#include <QString>

#include <optional>

// The task service's answer to a sign-in.
struct LoginResponse
{
    // Empty when the answer has no "SessionId"; none without its two enclosing objects.
    std::optional<QString> sessionId;

    // Reads "loginForUIResponse" / "loginForUI" / "SessionId" of an envelope's body.
    static LoginResponse fromJson(const JsonMap &body);
};
