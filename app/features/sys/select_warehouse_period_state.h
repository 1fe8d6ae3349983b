#pragma once

#include "app/features/sys/period.h"
#include "app/features/sys/ware_house.h"
#include "shared/base/my_function_result.h"
#include "shared/ui/page/page_status.h"

#include <QList>

#include <memory>
#include <optional>

// What the period and warehouse choice publishes.
struct SelectWarehousePeriodState
{
    PageStatus status = PageStatus::initial;
    QList<Period> periods;
    QList<WareHouse> wareHouses;
    int currentIndex = 0;
    std::optional<qint64> periodId;
    std::optional<qint64> warehouseId;
    // The last call that was refused or could not be read; the screen tells the user and
    // offers to ask again. Compared by identity.
    std::shared_ptr<const MyFunctionResult> failure;

    bool operator==(const SelectWarehousePeriodState &other) const
    {
        return status == other.status && currentIndex == other.currentIndex
               && periodId == other.periodId && warehouseId == other.warehouseId
               && periods == other.periods && wareHouses == other.wareHouses
               && failure == other.failure;
    }
};
