/*
 * Reads a shelf place from a server map, folding two top-level texts into its attributes, and
 * copies it.
 */
#include "stok_yeri.h"

#include "shared/base/util_for_map.h"

StokYeri::StokYeri(qint64 aReference, QString aCode)
    : SimpleErpObject(aReference, std::move(aCode))
{}

std::shared_ptr<StokYeri> StokYeri::fromMap(const JsonMap &map)
{
    return makeLoadedFromMap<StokYeri>(map);
}

void StokYeri::loadFromMap(const JsonMap &map)
{
    reference = UtilForMap::getAsInt(map, "reference", 0);
    code = UtilForMap::getAsString(map, "code", QString());
    // A new map, not a write into the old one: copies share the old map and keep it as it was.
    attributes = std::make_shared<JsonMap>(UtilForMap::getAsDynamicMap(map, "attributes"));
    altStokYerleri
            = UtilForMap::getAsStringWithKeys(map, {"alt_stokyerleri", "alt_stokyeri"}, QString());

    const QString stokAlani
            = UtilForMap::getAsStringWithKeys(map, {"stok_alani", "stokalani"}, QString());
    // A non-empty top-level text replaces the same key from "attributes"; an empty one leaves that
    // entry alone.
    if (!stokAlani.isEmpty())
        (*attributes)["stok_alani"] = toJsonValue(stokAlani);
    const QString ambarCode
            = UtilForMap::getAsStringWithKeys(map, {"ambar_code", "ambar_kod"}, QString());
    if (!ambarCode.isEmpty())
        (*attributes)["ambar_code"] = toJsonValue(ambarCode);
}

std::shared_ptr<StokYeri> StokYeri::copyWith() const
{
    auto copy = std::make_shared<StokYeri>(reference, code);
    // Shared: an entry changed in place shows in both objects.
    copy->attributes = attributes;
    copy->altStokYerleri = altStokYerleri;
    copy->desc = desc;
    return copy;
}
