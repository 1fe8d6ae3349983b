#include "urun.h"

#include "shared/base/util_for_map.h"

Urun::Urun()
    : Urun(Params{})
{}

Urun::Urun(Params params)
    : SimpleErpObject(params.reference, std::move(params.code))
    , desc(std::move(params.desc))
    , displayName(std::move(params.displayName))
    , baseUnit(params.baseUnitObj ? std::move(params.baseUnitObj) : std::make_shared<UrunBirimi>())
    , units(params.itemUnits ? std::move(params.itemUnits) : std::make_shared<UrunBirimiList>())
    , stocks(params.itemStocks ? std::move(params.itemStocks) : std::make_shared<StokBilgisiList>())
{
    if (params.attr && !params.attr->empty())
        attributes = std::move(params.attr);
}

std::shared_ptr<Urun> Urun::fromMap(const JsonMap &map)
{
    return makeLoadedFromMap<Urun>(map);
}

void Urun::loadFromMap(const JsonMap &map)
{
    reference = UtilForMap::getAsInt(map, "reference", 0);
    code = UtilForMap::getAsString(map, "code", QString());
    desc = UtilForMap::getAsStringWithKeys(map, {"desc", "description"}, QString());
    img = UtilForMap::getAsStringWithKeys(map, {"img", "image"}, QString());
    displayName = UtilForMap::getAsStringWithKeys(map, {"displayName", "displayname"}, QString());
    JsonMap storage;
    baseUnit = UrunBirimi::fromMap(
            UtilForMap::dynamicMapWithMultiKeys(map, {"baseunit", "unit"}, storage));
    attributes = std::make_shared<JsonMap>(UtilForMap::getAsDynamicMap(map, "attributes"));

    izlemeYontemi
            = UtilForMap::getAsStringWithKeys(map, {"izleme_yontemi", "izlemeYontemi"}, QString());
    if (izlemeYontemi.isEmpty()) {
        const QString trackType
                = UtilForMap::getAsStringWithKeys(map, {"trackType", "tracktype"}, QString());
        if (trackType == QLatin1String("1"))
            izlemeYontemi = QStringLiteral("lot");
        else if (trackType == QLatin1String("2"))
            izlemeYontemi = QStringLiteral("seri");
    }

    if (UtilForMap::hasKey(map, "units")) {
        units->clear();
        UtilForMap::forEachDynamicMap(map.if_contains("units"), [this](const JsonMap &unitMap) {
            auto unit = UrunBirimi::fromMap(unitMap);
            if (unit->reference > 0)
                units->append(std::move(unit));
        });
    }
}

std::shared_ptr<UrunBirimi> Urun::getBirimWithRef(qint64 birimReference) const
{
    if (birimReference < 1)
        return nullptr;
    for (const auto &unit : *units) {
        if (unit->reference == birimReference)
            return unit;
    }
    return nullptr;
}

std::shared_ptr<UrunBirimi> Urun::getBirimCopy(qint64 birimReference) const
{
    if (birimReference > 0) {
        if (auto unit = getBirimWithRef(birimReference))
            return unit->copyWith();
    }
    return baseUnit->copyWith();
}

std::shared_ptr<Urun> Urun::copyWith() const
{
    return std::make_shared<Urun>(Params{.reference = reference,
                                         .code = code,
                                         .desc = desc,
                                         .displayName = displayName,
                                         .itemUnits = units,
                                         .itemStocks = stocks,
                                         .attr = attributes,
                                         .baseUnitObj = baseUnit->copyWith()});
}
