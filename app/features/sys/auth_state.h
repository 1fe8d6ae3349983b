#pragma once

#include "shared/api/my_http_result.h"
#include "shared/ui/page/page_status.h"

#include <memory>

// What the sign-in screen's state holder publishes.
struct AuthState
{
    PageStatus status = PageStatus::initial;
    // The outcome of the last failed sign-in; compared by identity.
    std::shared_ptr<const MyHttpResult> errorMessages;
    bool rememberLogin = false;
    bool rememberUserName = false;
    bool isPasswordVisible = false;

    bool operator==(const AuthState &) const = default;
};
