/*
 * Reads an account from a server map, writes it with its description and compares it by class and
 * reference.
 */
#include "cari_hesap.h"

#include "shared/base/util_for_map.h"

CariHesap::CariHesap(qint64 aReference, QString aCode)
    : SimpleErpObject(aReference, std::move(aCode))
{}

std::shared_ptr<CariHesap> CariHesap::fromMap(const JsonMap &map)
{
    return makeLoadedFromMap<CariHesap>(map);
}

void CariHesap::loadFromMap(const JsonMap &map)
{
    reference = UtilForMap::getAsInt(map, "reference", 0);
    // The base reader knows just "code"; reading the field here also accepts "kod".
    code = UtilForMap::getAsStringWithKeys(map, {"code", "kod"}, QString());
    description = UtilForMap::getAsStringWithKeys(map, {"desc", "description"}, QString());
    displayName = UtilForMap::getAsStringWithKeys(map, {"displayName", "displayname"}, QString());
    img = UtilForMap::getAsStringWithKeys(map, {"img", "image"}, QString());
}

JsonMap CariHesap::toMap() const
{
    JsonMap map = SimpleErpObject::toMap();
    // Written under a key that loadFromMap reads too, so the description survives a round trip;
    // displayName and img are not written.
    map["description"] = toJsonValue(description);
    return map;
}

bool CariHesap::equals(const SimpleErpObject &other) const
{
    return sameClassAndReference(other);
}

std::size_t CariHesap::hashCode() const
{
    return classAndReferenceHash();
}
