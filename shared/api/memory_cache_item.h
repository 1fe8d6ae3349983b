#pragma once

#include "shared/api/my_http_result.h"

#include <QtGlobal>

#include <memory>

// One cached HTTP result with the time it was stored.
class MemoryCacheItem
{
public:
    MemoryCacheItem(std::shared_ptr<const MyHttpResult> result, qint64 storedAtMs);

    static constexpr qint64 lifetimeSeconds = 360;

    std::shared_ptr<const MyHttpResult> result;
    qint64 storedAtMs = 0;

    // While the time stored plus the lifetime is later than now (the clock seam).
    bool isValid() const;
};
