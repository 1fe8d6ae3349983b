#pragma once

#include "shared/api/memory_cache_item.h"

#include <QHash>
#include <QString>

#include <memory>

// The process-wide cache of HTTP results, by area and key. Results go in and come out as
// copies, so no reader can change what the next one gets.
class MemoryCache
{
public:
    static inline const QString area = QStringLiteral("MyHttpClient");

    static void setCached(const QString &key, const MyHttpResult &result);
    // A copy of the stored result while its item is valid, otherwise none.
    static std::shared_ptr<MyHttpResult> getCached(const QString &key);
    static void autoClean();
    static qsizetype size();
};
