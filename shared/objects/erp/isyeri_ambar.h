/*
 * Pairs a workplace with a warehouse under shared ownership. A null constructor argument becomes
 * an empty object, and copyWith() copies each part, so the copy does not share them.
 */
#pragma once

#include "shared/base/my_json_serializable_object.h"
#include "shared/objects/erp/ambar.h"
#include "shared/objects/erp/isyeri.h"

#include <memory>
#include <utility>

// A workplace with one of its warehouses; both are always set.
class IsyeriAmbar : public MyJsonSerializableObject
{
public:
    explicit IsyeriAmbar(std::shared_ptr<Isyeri> aIsyeri = nullptr,
                         std::shared_ptr<Ambar> aAmbar = nullptr);

    // Dereferenced unchecked when written or copied, so assign an object here, not null.
    std::shared_ptr<Isyeri> isyeri;
    std::shared_ptr<Ambar> ambar;

    void clear();
    static std::shared_ptr<IsyeriAmbar> fromMap(const JsonMap &map);
    void loadFromMap(const JsonMap &map);
    JsonMap toMap() const override;
    void writeJson(std::string &out) const override;
    std::shared_ptr<IsyeriAmbar> copyWith() const;

private:
    static std::pair<std::shared_ptr<Isyeri>, std::shared_ptr<Ambar>> read(const JsonMap &map);
};
