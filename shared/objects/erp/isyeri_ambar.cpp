#include "isyeri_ambar.h"

#include "shared/base/util_for_map.h"

IsyeriAmbar::IsyeriAmbar(std::shared_ptr<Isyeri> aIsyeri, std::shared_ptr<Ambar> aAmbar)
    : isyeri(aIsyeri ? std::move(aIsyeri) : std::make_shared<Isyeri>())
    , ambar(aAmbar ? std::move(aAmbar) : std::make_shared<Ambar>())
{}

void IsyeriAmbar::clear()
{
    isyeri = std::make_shared<Isyeri>();
    ambar = std::make_shared<Ambar>();
}

std::shared_ptr<IsyeriAmbar> IsyeriAmbar::fromMap(const JsonMap &map)
{
    return makeLoadedFromMap<IsyeriAmbar>(map);
}

void IsyeriAmbar::loadFromMap(const JsonMap &map)
{
    clear();
    const JsonMap pack = UtilForMap::getAsDynamicMapWithMultiKeys(map, {"facPack", "facpack"});
    JsonMap isyeriMap = UtilForMap::getAsDynamicMapWithMultiKeys(map, {"isyeri", "bizUnit"});
    JsonMap ambarMap = UtilForMap::getAsDynamicMapWithMultiKeys(map, {"ambar", "facility"});
    if (isyeriMap.empty() && ambarMap.empty()) {
        isyeriMap = UtilForMap::getAsDynamicMapWithMultiKeys(pack, {"bizUnit", "isyeri"});
        ambarMap = UtilForMap::getAsDynamicMapWithMultiKeys(pack, {"facility", "ambar"});
    }
    isyeri = Isyeri::fromMap(isyeriMap);
    ambar = Ambar::fromMap(ambarMap);
}

JsonMap IsyeriAmbar::toMap() const
{
    JsonMap map;
    map["isyeri"] = isyeri->toJson();
    map["ambar"] = ambar->toJson();
    return map;
}

std::shared_ptr<IsyeriAmbar> IsyeriAmbar::copyWith() const
{
    return std::make_shared<IsyeriAmbar>(isyeri->copyWith(), ambar->copyWith());
}
