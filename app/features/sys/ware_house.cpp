/*
 * Converts a warehouse record from and to JSON. All keys are read through one strict reader whose
 * flag is checked after the last of them, so a single value of the wrong type refuses the whole
 * record.
 */
#include "app/features/sys/ware_house.h"

#include "app/features/sys/strict_json_reader.h"
#include "shared/base/util_for_json.h"

std::optional<WareHouse> WareHouse::fromMap(const JsonMap &map)
{
    StrictJsonReader read(map);
    WareHouse house;
    // An absent or null reference becomes 0, while the text "12" makes the whole result none.
    house.reference = read.integer("reference").value_or(0);
    house.code = read.text("code");
    house.desc = read.text("desc");
    house.bizunitReference = read.integer("bizunit_reference").value_or(0);
    house.bizunitCode = read.text("bizunit_code");
    house.entityCode = read.text("entity_code");
    house.bizunitDesc = read.text("bizunit_desc");
    if (read.failed())
        return std::nullopt;
    return house;
}

JsonMap WareHouse::toMap() const
{
    using R = StrictJsonReader;
    JsonMap map;
    // A reference that was absent when read goes out as 0, not as null; texts without a value go
    // out as null.
    map["reference"] = reference;
    map["code"] = R::nullable(code);
    map["desc"] = R::nullable(desc);
    map["bizunit_reference"] = bizunitReference;
    map["bizunit_code"] = R::nullable(bizunitCode);
    map["bizunit_desc"] = R::nullable(bizunitDesc);
    map["entity_code"] = R::nullable(entityCode);
    return map;
}

QString WareHouse::toJson() const
{
    return UtilForJson::toJsonText(toMap());
}
