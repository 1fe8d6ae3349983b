#include "cari_hesap.h"

#include "shared/base/util_for_map.h"

CariHesap::CariHesap(qint64 aReference, QString aCode)
    : SimpleErpObject(aReference, std::move(aCode))
{}

std::shared_ptr<CariHesap> CariHesap::fromMap(const boost::json::object &map)
{
    auto cari = std::make_shared<CariHesap>();
    cari->loadFromMap(map);
    return cari;
}

void CariHesap::loadFromMap(const boost::json::object &map)
{
    reference = UtilForMap::getAsInt(map, "reference", 0);
    code = UtilForMap::getAsStringWithKeys(map, {"code", "kod"}, QString());
    description = UtilForMap::getAsStringWithKeys(map, {"desc", "description"}, QString());
    displayName = UtilForMap::getAsStringWithKeys(map, {"displayName", "displayname"}, QString());
    img = UtilForMap::getAsStringWithKeys(map, {"img", "image"}, QString());
}

boost::json::object CariHesap::toMap() const
{
    boost::json::object map = SimpleErpObject::toMap();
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
