#include "shared/api/memory_cache_item.h"

#include "shared/base/my_clock.h"

MemoryCacheItem::MemoryCacheItem(std::shared_ptr<const MyHttpResult> cached, qint64 storedAt)
    : result(std::move(cached))
    , storedAtMs(storedAt)
{}

bool MemoryCacheItem::isValid() const
{
    return storedAtMs + lifetimeSeconds * 1000 > MyClock::now();
}
