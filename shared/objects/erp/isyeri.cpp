/*
 * Reads a workplace from a JSON map and copies it. Loading writes all five fields, so a key that
 * is absent puts its field back to 0 or to an empty text.
 */
#include "isyeri.h"

#include "shared/base/util_for_map.h"

Isyeri::Isyeri(qint64 aReference, QString aCode)
    : SimpleErpObject(aReference, std::move(aCode))
{}

std::shared_ptr<Isyeri> Isyeri::fromMap(const JsonMap &map)
{
    return makeLoadedFromMap<Isyeri>(map);
}

void Isyeri::loadFromMap(const JsonMap &map)
{
    reference = UtilForMap::getAsInt(map, "reference", 0);
    code = UtilForMap::getAsString(map, "code", QString());
    desc = UtilForMap::getAsStringWithKeys(map, {"desc", "description"}, QString());
    displayName = UtilForMap::getAsStringWithKeys(map, {"displayName", "displayname"}, QString());
    img = UtilForMap::getAsStringWithKeys(map, {"img", "image"}, QString());
}

// A separate object with the same values; later edits to one do not show in the other.
std::shared_ptr<Isyeri> Isyeri::copyWith() const
{
    auto copy = std::make_shared<Isyeri>(reference, code);
    copy->desc = desc;
    copy->img = img;
    copy->displayName = displayName;
    return copy;
}
