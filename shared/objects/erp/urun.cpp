/*
 * Builds products from server maps, finds their units and copies them. The constructor replaces a
 * missing base unit, unit list or stock list with an empty one, and the other methods dereference
 * these without a check. loadFromMap() accepts alternative key names, installs a new base unit and
 * attribute map, but refills the unit list in place.
 */
#include "urun.h"

#include "shared/base/util_for_map.h"
#include "shared/base/util_for_string.h"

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
    // An empty map is not taken over, so a copy of a product with empty attributes does not share
    // that map.
    if (params.attr && !params.attr->empty())
        attributes = std::move(params.attr);
}

std::shared_ptr<Urun> Urun::fromMap(const JsonMap &map)
{
    return makeLoadedFromMap<Urun>(map);
}

void Urun::loadFromMap(const JsonMap &map)
{
    // Results are read by position below: found[5] is the base unit because its keys stand sixth
    // here. Add new keys at the end, or renumber the reads.
    const auto found = UtilForMap::findFirstOfEach(map,
                                                   {{{"reference"}},
                                                    {{"code"}},
                                                    {{"desc", "description"}},
                                                    {{"img", "image"}},
                                                    {{"displayName", "displayname"}},
                                                    {{"baseunit", "unit"}, true},
                                                    {{"attributes"}, true},
                                                    {{"izleme_yontemi", "izlemeYontemi"}},
                                                    {{"trackType", "tracktype"}},
                                                    {{"units"}}});
    const auto text = [](const JsonValue *value) {
        return value ? UtilForString::getAsString(*value, QString()) : QString();
    };
    reference = found[0] ? UtilForString::getAsInt(*found[0], 0) : 0;
    code = text(found[1]);
    desc = text(found[2]);
    img = text(found[3]);
    displayName = text(found[4]);
    JsonMap storage;
    baseUnit = UrunBirimi::fromMap(UtilForMap::dynamicMapOf(found[5], storage));
    JsonMap attributesStorage;
    attributes = std::make_shared<JsonMap>(UtilForMap::dynamicMapOf(found[6], attributesStorage));

    izlemeYontemi = text(found[7]);
    // The track type counts only when no method text came: "1" gives "lot", "2" gives "seri", and
    // another value leaves the method empty.
    if (izlemeYontemi.isEmpty()) {
        const QString trackType = text(found[8]);
        if (trackType == QLatin1String("1"))
            izlemeYontemi = QStringLiteral("lot");
        else if (trackType == QLatin1String("2"))
            izlemeYontemi = QStringLiteral("seri");
    }

    // Without "units" the list from an earlier load stays; with it the list starts over, even if
    // no unit in it is usable.
    if (found[9]) {
        units->clear();
        UtilForMap::forEachDynamicMap(found[9], [this](const JsonMap &unitMap) {
            auto unit = UrunBirimi::fromMap(unitMap);
            // getBirimWithRef() refuses references below 1, so such a unit could not be found
            // again.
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
        // A listed unit wins. For reference 7 with only 3 and 4 in the list, the base unit is
        // copied, whatever its own reference is.
        if (auto unit = getBirimWithRef(birimReference))
            return unit->copyWith();
    }
    return baseUnit->copyWith();
}

// The base unit is copied, while lists and non-empty attributes go over by pointer. Attribute
// entries edited in place show in both products, until loadFromMap() on one gives it a map of its
// own.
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
