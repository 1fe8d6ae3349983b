#pragma once

#include "shared/api/login_sunucu_listesi.h"
#include "shared/base/my_function_result.h"
#include "shared/ui/page/page_status.h"

#include <memory>

// What the server-choice screen's state holder publishes.
struct ApiUrlState
{
    PageStatus status = PageStatus::initial;
    // Shown under the address field; none: nothing is shown. Compared by identity.
    std::shared_ptr<const MyFunctionResult> errorMessages;
    // Owned by the state holder and changed in place; compared by identity.
    std::shared_ptr<LoginSunucuListesi> loginSunucuListesi;

    bool operator==(const ApiUrlState &) const = default;
};
