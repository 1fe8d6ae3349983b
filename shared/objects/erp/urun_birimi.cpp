#include "urun_birimi.h"

#include "shared/base/util_for_map.h"

UrunBirimi::UrunBirimi()
    : UrunBirimi(Params{})
{}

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
    reference = UtilForMap::getAsInt(map, "reference", 0);
    code = UtilForMap::getAsStringWithKeys(map, {"code", "kod"}, QString());
    multiplier = UtilForMap::getAsDoubleWithKeys(
            map, {"factMultiplier", "multiplier", "multiplierFactor"}, 1);
    divider = UtilForMap::getAsDoubleWithKeys(map, {"factDivider", "divider", "dividerFactor"}, 1);
    amountPrecision = int(UtilForMap::getAsIntWithKeys(map, {"amountPrecision", "precision"}));
    barcode1 = UtilForMap::getAsString(map, "barcode1", QString());
    barcode2 = UtilForMap::getAsString(map, "barcode2", QString());
    barcode3 = UtilForMap::getAsString(map, "barcode3", QString());
    paketAgirligi = UtilForMap::getAsDoubleWithKeys(map, {"paket_agirligi", "actWeight"}, 0);
    gonderiAgirligi = UtilForMap::getAsDoubleWithKeys(map, {"gonderi_agirligi", "shipWeight"}, 0);
    // Guards every base-quantity division; NaN fails the test too and becomes 1.
    if (!(multiplier > 0))
        multiplier = 1;
    if (!(divider > 0))
        divider = 1;
    if (amountPrecision < 0)
        amountPrecision = 0;
}

std::shared_ptr<UrunBirimi> UrunBirimi::copyWith() const
{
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
