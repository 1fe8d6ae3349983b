/*
 * Holds one warehouse record, with 0 for a missing number and none for a missing text, which stays
 * distinct from an empty text.
 */
#pragma once

#include "shared/base/my_json.h"

#include <QString>

#include <optional>

// One warehouse as "ListeleAmbar" lists it.
class WareHouse
{
public:
    qint64 reference = 0;
    std::optional<QString> code;
    std::optional<QString> desc;
    qint64 bizunitReference = 0;
    std::optional<QString> bizunitCode;
    std::optional<QString> entityCode;
    std::optional<QString> bizunitDesc;

    // Strict like Period::fromMap.
    static std::optional<WareHouse> fromMap(const JsonMap &map);
    JsonMap toMap() const;
    QString toJson() const;

    // Two records are equal only when all seven fields match.
    bool operator==(const WareHouse &) const = default;
};
