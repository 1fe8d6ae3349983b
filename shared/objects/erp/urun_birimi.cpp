/*
 * Reads a product's unit of measure from a server map and copies it. Loading goes in two steps:
 * take each value under whichever of its key names is present, then force the factors and the
 * precision into their valid range. Code that converts quantities relies on that second step.
 */
#include "urun_birimi.h"

#include "shared/base/util_for_map.h"
#include "shared/base/util_for_string.h"

UrunBirimi::UrunBirimi()
    : UrunBirimi(Params{})
{}

// Takes the values as given. The range checks are in loadFromMap() alone, so a caller that builds
// a unit by hand must pass a multiplier and a divider above 0.
UrunBirimi::UrunBirimi(Params params)
    : SimpleErpObject(params.reference, std::move(params.code))
    , multiplier(params.multiplier)
    , divider(params.divider)
    , amountPrecision(params.amountPrecision)
    , barcode1(std::move(params.barcode1))
    , barcode2(std::move(params.barcode2))
    , barcode3(std::move(params.barcode3))
    , paketAgirligi(params.paketAgirligi)
    , gonderiAgirligi(params.gonderiAgirligi)
{}

std::shared_ptr<UrunBirimi> UrunBirimi::fromMap(const JsonMap &map)
{
    return makeLoadedFromMap<UrunBirimi>(map);
}

void UrunBirimi::loadFromMap(const JsonMap &map)
{
    // The order of this list fixes the indexes below: found[2] is the multiplier and found[3] the
    // divider. Inserting a key group in the middle shifts all later reads.
    const auto found
            = UtilForMap::findFirstOfEach(map,
                                          {{{"reference"}},
                                           {{"code", "kod"}},
                                           {{"factMultiplier", "multiplier", "multiplierFactor"}},
                                           {{"factDivider", "divider", "dividerFactor"}},
                                           {{"amountPrecision", "precision"}},
                                           {{"barcode1"}},
                                           {{"barcode2"}},
                                           {{"barcode3"}},
                                           {{"paket_agirligi", "actWeight"}},
                                           {{"gonderi_agirligi", "shipWeight"}}});
    const auto text = [](const JsonValue *value) {
        return value ? UtilForString::getAsString(*value, QString()) : QString();
    };
    // The default serves twice: for an absent key and as the fallback handed to the number
    // conversion.
    const auto real = [](const JsonValue *value, double defaultValue) {
        return value ? UtilForString::getAsDouble(*value, defaultValue) : defaultValue;
    };
    reference = found[0] ? UtilForString::getAsInt(*found[0], 0) : 0;
    code = text(found[1]);
    // With both factors at their default of 1, the unit equals one base unit. A multiplier of 12
    // and a divider of 1 make it 12 base units.
    multiplier = real(found[2], 1);
    divider = real(found[3], 1);
    amountPrecision = int(found[4] ? UtilForString::getAsInt(*found[4], 0) : 0);
    barcode1 = text(found[5]);
    barcode2 = text(found[6]);
    barcode3 = text(found[7]);
    paketAgirligi = real(found[8], 0);
    gonderiAgirligi = real(found[9], 0);
    // Guards every base-quantity division; NaN fails the test too and becomes 1.
    if (!(multiplier > 0))
        multiplier = 1;
    // With a multiplier of 12, a divider of 0 becomes 1 and the unit holds 12 base units instead
    // of dividing by zero.
    if (!(divider > 0))
        divider = 1;
    if (amountPrecision < 0)
        amountPrecision = 0;
}

std::shared_ptr<UrunBirimi> UrunBirimi::copyWith() const
{
    // Named initializers must follow the declaration order of Params, or this does not compile.
    // The values are copied, so the two units change independently.
    return std::make_shared<UrunBirimi>(Params{.reference = reference,
                                               .code = code,
                                               .multiplier = multiplier,
                                               .divider = divider,
                                               .amountPrecision = amountPrecision,
                                               .barcode1 = barcode1,
                                               .barcode2 = barcode2,
                                               .barcode3 = barcode3,
                                               .paketAgirligi = paketAgirligi,
                                               .gonderiAgirligi = gonderiAgirligi});
}
