#include "shared/api/memory_cache.h"

#include "shared/base/my_clock.h"

namespace {

QHash<QString, QHash<QString, MemoryCacheItem>> &areas()
{
    static QHash<QString, QHash<QString, MemoryCacheItem>> all;
    return all;
}

} // namespace

void MemoryCache::setCached(const QString &key, const MyHttpResult &result)
{
    auto &items = areas()[area];
    items.remove(key);
    items.insert(key,
                 MemoryCacheItem(std::make_shared<const MyHttpResult>(result), MyClock::now()));
}

std::shared_ptr<MyHttpResult> MemoryCache::getCached(const QString &key)
{
    const auto found = areas().constFind(area);
    if (found == areas().constEnd())
        return nullptr;
    const auto item = found->constFind(key);
    if (item == found->constEnd() || !item->isValid())
        return nullptr;
    return std::make_shared<MyHttpResult>(*item->result);
}

void MemoryCache::autoClean()
{
    areas().clear();
}

qsizetype MemoryCache::size()
{
    qsizetype count = 0;
    for (const auto &items : std::as_const(areas()))
        count += items.size();
    return count;
}
