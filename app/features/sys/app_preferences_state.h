#pragma once

#include "app/features/sys/period.h"
#include "shared/objects/erp/ambar.h"
#include "shared/ui/page/page_status.h"

#include <memory>
#include <optional>

// What the settings screen shows of the terminal's switches and the session.
struct AppPreferencesState
{
    PageStatus status = PageStatus::initial;
    bool listenKeyboard = false;
    bool sendFormsOtomatically = false;
    std::optional<bool> textFieldAutoSubmit;
    std::optional<bool> hideKeyboard;
    std::optional<bool> isYerelBluetoothYazici;
    std::optional<bool> isUzakYazici;
    std::optional<bool> autoNavigateForProducts;
    std::shared_ptr<Ambar> currentAmbar;
    std::optional<Period> currentPeriod;

    bool operator==(const AppPreferencesState &other) const
    {
        const bool sameAmbar = currentAmbar && other.currentAmbar
                                       ? *currentAmbar == *other.currentAmbar
                                       : !currentAmbar && !other.currentAmbar;
        return status == other.status && listenKeyboard == other.listenKeyboard
               && sendFormsOtomatically == other.sendFormsOtomatically
               && textFieldAutoSubmit == other.textFieldAutoSubmit
               && hideKeyboard == other.hideKeyboard
               && isYerelBluetoothYazici == other.isYerelBluetoothYazici
               && isUzakYazici == other.isUzakYazici
               && autoNavigateForProducts == other.autoNavigateForProducts && sameAmbar
               && currentPeriod == other.currentPeriod;
    }
};
