#pragma once

#include <QString>

// Gives an object a cache key: the SHA-1 of the text that identifies it.
class MyCacheableObject
{
public:
    virtual ~MyCacheableObject() = default;

    virtual QString toCacheKeyAsString() const = 0;
    // 40 lower-case hexadecimal digits, "" when toCacheKeyAsString() is empty.
    QString toCacheKey() const;
    bool hasCacheKey() const { return !toCacheKey().isEmpty(); }
};
