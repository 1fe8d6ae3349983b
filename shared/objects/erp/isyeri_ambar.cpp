/*
 * Reads a workplace and warehouse pair from several map layouts and writes it back as nested
 * "isyeri" and "ambar" objects. Both ways of loading go through read(). Writing and copying
 * dereference the two pointers unchecked, so the constructor and clear() put empty objects where
 * null would be.
 */
#include "isyeri_ambar.h"

#include "shared/base/util_for_json.h"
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
    auto [isyeri, ambar] = read(map);
    return std::make_shared<IsyeriAmbar>(std::move(isyeri), std::move(ambar));
}

void IsyeriAmbar::loadFromMap(const JsonMap &map)
{
    // Replaces both pointers; whoever still holds the former objects keeps them unchanged.
    std::tie(isyeri, ambar) = read(map);
}

std::pair<std::shared_ptr<Isyeri>, std::shared_ptr<Ambar>> IsyeriAmbar::read(const JsonMap &map)
{
    // Backing for maps returned by reference; these must live until the return statement has read
    // them.
    JsonMap packStorage;
    JsonMap isyeriStorage;
    JsonMap ambarStorage;
    const JsonMap &pack
            = UtilForMap::dynamicMapWithMultiKeys(map, {"facPack", "facpack"}, packStorage);
    // Pointers, because the fallback below redirects them and a reference cannot be rebound.
    const JsonMap *isyeriMap
            = &UtilForMap::dynamicMapWithMultiKeys(map, {"isyeri", "bizUnit"}, isyeriStorage);
    const JsonMap *ambarMap
            = &UtilForMap::dynamicMapWithMultiKeys(map, {"ambar", "facility"}, ambarStorage);
    // The pack stands in only for the pair as a whole: with a filled top-level "bizUnit", a
    // "facility" inside "facPack" is not looked at.
    if (isyeriMap->empty() && ambarMap->empty()) {
        isyeriStorage.clear();
        ambarStorage.clear();
        isyeriMap
                = &UtilForMap::dynamicMapWithMultiKeys(pack, {"bizUnit", "isyeri"}, isyeriStorage);
        ambarMap = &UtilForMap::dynamicMapWithMultiKeys(pack, {"facility", "ambar"}, ambarStorage);
    }
    return {Isyeri::fromMap(*isyeriMap), Ambar::fromMap(*ambarMap)};
}

JsonMap IsyeriAmbar::toMap() const
{
    JsonMap map;
    map["isyeri"] = isyeri->toJson();
    map["ambar"] = ambar->toJson();
    return map;
}

void IsyeriAmbar::writeJson(std::string &out) const
{
    JsonObjectWriter writer(out);
    isyeri->writeJson(writer.key("isyeri"));
    ambar->writeJson(writer.key("ambar"));
}

std::shared_ptr<IsyeriAmbar> IsyeriAmbar::copyWith() const
{
    return std::make_shared<IsyeriAmbar>(isyeri->copyWith(), ambar->copyWith());
}
