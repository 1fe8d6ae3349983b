/*
 * Keeps one document line with its item, units, quantities and places, and the sub-lines held in
 * karsilama. A line is built from Params, or made by forLoading and then filled by loadFromMap,
 * which sorts the server's keys into fields, attributes and extraAttributes. Many methods follow
 * urun, birim, bazBirim, lot and the places without a null check, so these must stay set once the
 * line is in use. Sub-lines are FisSatiri objects too: addKarsilamaSatiri makes them, and
 * duzenlenenKarsilamaGuid remembers the one being edited.
 */
#include "fis_satiri.h"

#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"
#include "shared/base/util_for_math.h"
#include "shared/base/util_for_string.h"
#include "shared/objects/erp/temel_fis_satir_karsilama.h"

#include <algorithm>

namespace {

// Replaces a null argument by a default object, which is how the constructor keeps the members
// that are followed unchecked from being null.
template<typename T>
std::shared_ptr<T> orNew(std::shared_ptr<T> given)
{
    return given ? std::move(given) : std::make_shared<T>();
}

// Null stays null, so a line without a projeHesabi gives a copy without one.
template<typename T>
std::shared_ptr<T> copyOf(const std::shared_ptr<T> &source)
{
    return source ? source->copyWith() : nullptr;
}

JsonValue toJsonOrNull(const std::shared_ptr<SimpleErpObject> &object)
{
    return object ? JsonValue(object->toJson()) : JsonValue(nullptr);
}

// The server's line keys that are fields, not attributes.
const JsonKeys &lineFieldKeys()
{
    // A key that is not listed stays in attributes even if loadFields reads it as well, as with
    // "sortIndex". Getters such as getAmbarStok depend on "stok" staying unlisted.
    static const JsonKeys keys{"reference",
                               "code",
                               "kod",
                               "miktar",
                               "quantity",
                               "urun",
                               "item",
                               "bazMiktar",
                               "quantityBase",
                               "baseQuantity",
                               "satirAciklamasi",
                               "description",
                               "unit",
                               "baseUnit"};
    return keys;
}

} // namespace

FisSatiri::FisSatiri()
    : FisSatiri(Params{})
{}

// A positive urunReference or birimReference wins over the object given beside it: urunReference 7
// with an urun 9 makes a new item that has just reference 7. projeHesabi and masrafMerkezi may
// stay null, and their getters check for that.
FisSatiri::FisSatiri(Params params)
    : SimpleErpObject(params.reference, std::move(params.code))
    , urun(params.urunReference > 0
                   ? std::make_shared<Urun>(Urun::Params{.reference = params.urunReference})
                   : orNew(std::move(params.urun)))
    , isyeriAmbar(orNew(std::move(params.isyeriAmbar)))
    , miktar(params.miktar)
    , bazMiktar(params.bazMiktar)
    , birim(params.birimReference > 0 ? std::make_shared<UrunBirimi>(
                    UrunBirimi::Params{.reference = params.birimReference})
                                      : orNew(std::move(params.urunBirimi)))
    , bazBirim(orNew(std::move(params.urunBazBirimi)))
    , lot(orNew(std::move(params.urunLotu)))
    , stokYeri(orNew(std::move(params.ambarStokYeri)))
    , karsilananStokYeri(orNew(std::move(params.karsilananStokYeri)))
    , yerlestirmeStokYeri(std::make_shared<StokYeri>())
    , projeHesabi(std::move(params.projeHesabi))
    , masrafMerkezi(std::move(params.masrafMerkezi))
{
    // Settles the guid now; a later change of reference does not alter it.
    getGuid();
}

FisSatiri::~FisSatiri() = default;

// The nested objects are copied, so setRafYeri or setLot on the copy leaves this line alone.
// Reference, quantities, aciklama, attributes and sub-lines are not handed over; the copy
// therefore gets its own guid instead of this line's.
std::shared_ptr<FisSatiri> FisSatiri::copyWith(const QString &newCode) const
{
    return std::make_shared<FisSatiri>(Params{.ambarStokYeri = copyOf(stokYeri),
                                              .code = newCode,
                                              .isyeriAmbar = copyOf(isyeriAmbar),
                                              .karsilananStokYeri = copyOf(karsilananStokYeri),
                                              .masrafMerkezi = copyOf(masrafMerkezi),
                                              .projeHesabi = copyOf(projeHesabi),
                                              .urun = copyOf(urun),
                                              .urunBazBirimi = copyOf(bazBirim),
                                              .urunBirimi = copyOf(birim),
                                              .urunLotu = copyOf(lot)});
}

JsonMap FisSatiri::toMap() const
{
    JsonMap map;
    // Room for the fourteen entries below. writeJson lists the same keys in the same order, so a
    // new entry belongs in both.
    map.reserve(14);
    map["reference"] = reference;
    map["code"] = toJsonValue(code);
    map["urun"] = urun->toJson();
    map["birim"] = birim->toJson();
    map["miktar"] = miktar;
    map["karsilama"] = karsilama ? JsonValue(karsilama->toJson()) : JsonValue(nullptr);
    map["bazMiktar"] = bazMiktar;
    map["aciklama"] = toJsonValue(aciklama);
    map["stokyeri"] = stokYeri->toJson();
    map["lot"] = lot->toJson();
    map["karsilananStokYeri"] = karsilananStokYeri->toJson();
    map["yerlestirilenStokYeri"] = yerlestirmeStokYeri->toJson();
    map["masraf_merkezi"] = toJsonOrNull(masrafMerkezi);
    map["proje"] = toJsonOrNull(projeHesabi);
    return map;
}

// toMap's entries, written straight.
void FisSatiri::writeJson(std::string &out) const
{
    const auto objectOrNull = [&out](const MyJsonSerializableObject *object) {
        if (object)
            object->writeJson(out);
        else
            out += "null";
    };
    JsonObjectWriter writer(out);
    writer.integer("reference", reference);
    writer.text("code", code);
    urun->writeJson(writer.key("urun"));
    birim->writeJson(writer.key("birim"));
    writer.real("miktar", miktar);
    // Key and value are two steps here: the object or null goes straight into the same text, so
    // nothing may be written between the two calls.
    writer.key("karsilama");
    objectOrNull(karsilama.get());
    writer.real("bazMiktar", bazMiktar);
    writer.text("aciklama", aciklama);
    stokYeri->writeJson(writer.key("stokyeri"));
    lot->writeJson(writer.key("lot"));
    karsilananStokYeri->writeJson(writer.key("karsilananStokYeri"));
    yerlestirmeStokYeri->writeJson(writer.key("yerlestirilenStokYeri"));
    writer.key("masraf_merkezi");
    objectOrNull(masrafMerkezi.get());
    writer.key("proje");
    objectOrNull(projeHesabi.get());
}

void FisSatiri::loadFromMap(const JsonMap &map)
{
    attributes = std::make_shared<JsonMap>(UtilForMap::filterKeys(map, lineFieldKeys()));
    loadFields(map);
}

void FisSatiri::loadFromMap(JsonMap &&map)
{
    // Must come before the loop below, which moves values out of the map. Keys outside
    // lineFieldKeys, such as "stokYeri", "sortIndex" and those starting with "__", would otherwise
    // be read after their values had gone.
    loadFields(map);
    // The members left over are moved, not copied: they share the map's memory resource.
    auto leftOver = std::make_shared<JsonMap>(map.storage());
    leftOver->reserve(map.size());
    const JsonKeys &fieldKeys = lineFieldKeys();
    for (auto &entry : map) {
        const std::string_view key = entry.key();
        if (std::none_of(fieldKeys.begin(), fieldKeys.end(), [key](const JsonKey &fieldKey) {
                return fieldKey.view() == key;
            }))
            leftOver->emplace(key, std::move(entry.value()));
    }
    attributes = std::move(leftOver);
}

// Fills the fields for both loadFromMap forms. The results are used by position, found[0] to
// found[12] in the order of the key groups, so a group inserted in the middle shifts the index of
// those after it.
void FisSatiri::loadFields(const JsonMap &map)
{
    // One walk over the line's map for every key it is asked for.
    const auto found
            = UtilForMap::findFirstOfEach(map,
                                          {{{"reference"}},
                                           {{"code", "kod"}},
                                           {{"urun", "item"}, true},
                                           {{"unit", "itemUnit"}, true},
                                           {{"baseUnit", "itemBaseUnit"}, true},
                                           {{"miktar", "quantity"}},
                                           {{"bazMiktar", "quantityBase", "baseQuantity"}},
                                           {{"satirAciklamasi", "description"}},
                                           {{"sortIndex"}},
                                           {{"stokYeri", "stokyeri"}, true},
                                           {{"varsayilan_stokyeri"}, true},
                                           {{"karsilananStokYeri", "karsilananstokyeri"}, true},
                                           {{"yerlestirmeStokYeri", "yerlestirmestokyeri"}, true}});
    // The map may live in the local storage, so it has to be read before the lambda returns.
    const auto subMap = [](const JsonValue *value, const auto &read) {
        JsonMap storage;
        return read(UtilForMap::dynamicMapOf(value, storage));
    };
    reference = found[0] ? UtilForString::getAsInt(*found[0], 0) : 0;
    code = found[1] ? UtilForString::getAsString(*found[1], QString()) : QString();
    urun = subMap(found[2], Urun::fromMap);
    birim = subMap(found[3], UrunBirimi::fromMap);
    bazBirim = subMap(found[4], UrunBirimi::fromMap);
    // Gets the whole line map, unlike the item and the units, which are read from their own
    // entries.
    isyeriAmbar = IsyeriAmbar::fromMap(map);
    miktar = found[5] ? UtilForString::getAsDouble(*found[5], 0) : 0;
    bazMiktar = found[6] ? UtilForString::getAsDouble(*found[6], 0) : 0;
    aciklama = found[7] ? UtilForString::getAsString(*found[7], QString()) : QString();
    // Shifted by one so that 0 means no index: a missing entry gives -1 + 1 = 0, a server index of
    // 0 gives 1 and 4 gives 5.
    sortIndex = int((found[8] ? UtilForString::getAsInt(*found[8], -1) : -1) + 1);

    // Replaces the place only if the map has entries for it. On a second load a place that is not
    // named keeps its earlier object, whereas the item and units are replaced each time.
    const auto readPlace = [](const JsonValue *value, std::shared_ptr<StokYeri> &target) {
        JsonMap storage;
        const JsonMap &placeMap = UtilForMap::dynamicMapOf(value, storage);
        if (!placeMap.empty())
            target = StokYeri::fromMap(placeMap);
    };
    readPlace(found[9], stokYeri);
    // Unlike the other three places, this one gets no default object below.
    readPlace(found[10], varsayilanStokYeri);
    readPlace(found[11], karsilananStokYeri);
    readPlace(found[12], yerlestirmeStokYeri);
    // Lines made for loading leave the places that the map does not name to here.
    if (!stokYeri)
        stokYeri = std::make_shared<StokYeri>();
    if (!karsilananStokYeri)
        karsilananStokYeri = std::make_shared<StokYeri>();
    if (!yerlestirmeStokYeri)
        yerlestirmeStokYeri = std::make_shared<StokYeri>();

    for (const auto &entry : map) {
        const std::string_view key = entry.key();
        // "__disabled" is stored as "disabled", the name isDisabled looks up. extraAttributes is
        // created at the first such key, so a line without them can leave it null.
        if (key.size() < 2 || key.substr(0, 2) != "__")
            continue;
        if (!extraAttributes)
            extraAttributes = std::make_shared<JsonMap>();
        (*extraAttributes)[key.substr(2)] = entry.value();
    }
}

std::shared_ptr<FisSatiri> FisSatiri::forLoading()
{
    return std::make_shared<FisSatiri>(ForLoading{});
}

// Makes just the lot, which loadFields does not fill, and leaves item, units and places to that
// method. The line has to be loaded before other methods use it.
FisSatiri::FisSatiri(ForLoading)
    : lot(std::make_shared<UrunLotu>())
{
    // Runs while reference is still 0, so the guid is a generated one even if the map then brings
    // a reference.
    getGuid();
}

QString FisSatiri::getGuid()
{
    // The first call decides and later calls return the same text: reference 15 gives
    // "reference:15", a reference below 1 a generated guid.
    if (guid.isEmpty()) {
        guid = reference >= 1 ? QStringLiteral("reference:") + QString::number(reference)
                              : UtilForString::getGuid();
    }
    return guid;
}

void FisSatiri::setMiktar(double quantity)
{
    miktar = quantity;
    // Keeps the base quantity in step, which a direct write to miktar does not. A quantity of 3
    // with multiplier 12 and divider 1 gives 36. The quantity stands first, so the arithmetic is
    // done in double: 5 * 1 / 2 is 2.5. The divider must not be 0.
    bazMiktar = quantity * birim->multiplier / birim->divider;
}

QString FisSatiri::getFixedMiktarAsString() const
{
    // A unit with reference 0 is just a default object, so the precision then comes from the
    // item's base unit.
    const int precision
            = birim->reference > 0 ? birim->amountPrecision : urun->baseUnit->amountPrecision;
    return UtilForMath::formatWithPrecision(miktar, precision);
}

QString FisSatiri::getBazMiktarAsString() const
{
    const int precision
            = bazBirim->reference > 0 ? bazBirim->amountPrecision : urun->baseUnit->amountPrecision;
    return UtilForMath::formatWithPrecision(bazMiktar, precision);
}

QString FisSatiri::getMiktarWithBirim() const
{
    // Starts from the formatted text and not from miktar, so the figure shown is already limited
    // to the unit's precision.
    return UtilForString::getAsCleanNumber(UtilForString::getAsDouble(getFixedMiktarAsString(), 0))
           + QLatin1Char(' ') + birim->code;
}

QString FisSatiri::getBazMiktarWithBirim() const
{
    return UtilForString::getAsCleanNumber(UtilForString::getAsDouble(getBazMiktarAsString(), 0))
           + QLatin1Char(' ') + bazBirim->code;
}

bool FisSatiri::isBirimAnaBirimleAyni()
{
    // Fills in a missing base unit from the item, which is why this query is not const. It takes a
    // copy, so that later changes to the line's unit do not reach the item.
    if (bazBirim->reference == 0 && urun->baseUnit->reference > 0)
        bazBirim = urun->baseUnit->copyWith();
    // Only two known and different units count as different: 3 and 5 give false, but 0 and 5 give
    // true.
    return !(birim->reference > 0 && bazBirim->reference > 0
             && birim->reference != bazBirim->reference);
}

QString FisSatiri::getMiktarInfoString()
{
    // This check has to run first, since it may set bazBirim, whose code the longer text prints.
    if (isBirimAnaBirimleAyni())
        return getMiktarWithBirim();
    return getMiktarWithBirim() + QStringLiteral(" [ ") + getBazMiktarWithBirim()
           + QStringLiteral(" ] ");
}

double FisSatiri::getGonderilenMiktarFromAttributes() const
{
    return UtilForMap::getAsDouble(attributes.get(), "quantity_sent", 0);
}

double FisSatiri::getKalanMiktarFromAttributes() const
{
    // A remaining quantity sent by the server wins. Otherwise it is worked out: bazMiktar 0,
    // miktar 10 and 4 sent give 10 - 4 = 6. The result is negative when more was sent than
    // ordered.
    if (UtilForMap::hasKey(attributes.get(), "quantity_remaining"))
        return UtilForMap::getAsDouble(attributes.get(), "quantity_remaining", 0);
    return (bazMiktar > 0 ? bazMiktar : miktar) - getGonderilenMiktarFromAttributes();
}

double FisSatiri::getAmbarStok() const
{
    const JsonValue *stok = UtilForMap::find(attributes.get(), "stok");
    return stok ? UtilForMap::getAsDouble(*stok, "ambar_stok", 0) : 0;
}

bool FisSatiri::isDisabled() const
{
    return UtilForMap::getAsBool(extraAttributes.get(), "disabled", false);
}

QString FisSatiri::getDisabledMsg() const
{
    // The default text also comes back for a line that is not disabled, so isDisabled has to be
    // asked separately.
    return UtilForMap::getAsString(
            extraAttributes.get(), "disabled_msg", QStringLiteral("Satırda işlem yapılamaz"));
}

QString FisSatiri::getExtraAttrString(const QString &key) const
{
    return UtilForMap::getAsString(extraAttributes.get(), key, QString());
}

qint64 FisSatiri::getUrunRef() const
{
    return urun->reference;
}

QString FisSatiri::getUrunKodu() const
{
    return urun->code;
}

QString FisSatiri::getUrunAciklama() const
{
    return urun->desc;
}

void FisSatiri::clearUrunBilgisi()
{
    // New objects take the place of the old ones, so anyone else who holds the old item or units
    // sees no change.
    urun = std::make_shared<Urun>();
    birim = std::make_shared<UrunBirimi>();
    bazBirim = std::make_shared<UrunBirimi>();
    miktar = 0;
    bazMiktar = 0;
}

qint64 FisSatiri::getUrunLotRef() const
{
    // Negative references count as none and come back as 0.
    return lot->reference < 1 ? 0 : lot->reference;
}

QString FisSatiri::getUrunLotKodu() const
{
    return lot->reference < 1 ? QString() : lot->code;
}

void FisSatiri::setLot(qint64 lotReference, const QString &lotCode)
{
    lot->reference = lotReference;
    lot->code = lotCode;
}

qint64 FisSatiri::getProjeHesapRef() const
{
    return projeHesabi && projeHesabi->reference > 0 ? projeHesabi->reference : 0;
}

QString FisSatiri::getProjeHesapCodeAndDescription() const
{
    if (!projeHesabi || projeHesabi->reference < 1)
        return {};
    // Code "P1" with description "Depo" gives "[ P1 ] Depo"; without a description it is just
    // "P1".
    if (projeHesabi->description.isEmpty())
        return projeHesabi->code;
    return QStringLiteral("[ ") + projeHesabi->code + QStringLiteral(" ] ")
           + projeHesabi->description;
}

void FisSatiri::setProjeHesabi(qint64 projeReference,
                               const QString &projeCode,
                               const QString &description)
{
    // An existing object is changed in place, so everyone who shares it sees the new values; only
    // a null one is replaced.
    if (!projeHesabi) {
        projeHesabi = std::make_shared<ProjeHesabi>(projeReference, projeCode, description);
        return;
    }
    projeHesabi->reference = projeReference;
    projeHesabi->code = projeCode;
    projeHesabi->description = description;
}

qint64 FisSatiri::getMasrafMerkeziRef() const
{
    return masrafMerkezi && masrafMerkezi->reference > 0 ? masrafMerkezi->reference : 0;
}

QString FisSatiri::getMasrafMerkeziCodeAndDescription() const
{
    if (!masrafMerkezi || masrafMerkezi->reference < 1)
        return {};
    return masrafMerkezi->code;
}

void FisSatiri::setMasrafMerkezi(qint64 masrafReference, const QString &masrafCode)
{
    if (!masrafMerkezi) {
        masrafMerkezi = std::make_shared<MasrafMerkezi>(masrafReference, masrafCode);
        return;
    }
    masrafMerkezi->reference = masrafReference;
    masrafMerkezi->code = masrafCode;
}

void FisSatiri::setRafYeri(qint64 yerReference, const QString &yerCode)
{
    stokYeri->reference = yerReference;
    stokYeri->code = yerCode;
}

void FisSatiri::setRafYeriForKarsilama(qint64 yerReference, const QString &yerCode)
{
    karsilananStokYeri->reference = yerReference;
    karsilananStokYeri->code = yerCode;
}

void FisSatiri::setRafYeriForYerlestirme(qint64 yerReference, const QString &yerCode)
{
    yerlestirmeStokYeri->reference = yerReference;
    yerlestirmeStokYeri->code = yerCode;
}

TemelFisSatirKarsilama &FisSatiri::getKarsilama()
{
    // Creates the container on first use. Const methods test karsilama themselves, because a call
    // here would turn the null that toMap writes into an object.
    if (!karsilama)
        karsilama = std::make_shared<TemelFisSatirKarsilama>();
    return *karsilama;
}

void FisSatiri::clearKarsilama()
{
    getKarsilama().clear();
}

double FisSatiri::getKarsilananMiktar() const
{
    return karsilama ? karsilama->getKarsilananMiktar() : 0;
}

double FisSatiri::getKarsilanacakMiktar() const
{
    // With bazMiktar 20, 5 sent and 8 in the sub-lines, 7 are left; the result goes below 0 when
    // the sub-lines hold more than is open.
    return bazMiktar - getGonderilenMiktarFromAttributes() - getKarsilananMiktar();
}

int FisSatiri::getDoluKarsilamaSatirSayisi()
{
    return getKarsilama().getDoluKarsilamaSatirSayisi();
}

std::shared_ptr<FisSatiri> FisSatiri::addKarsilamaSatiri(KarsilamaSatiriParams params)
{
    TemelFisSatirKarsilama &container = getKarsilama();
    // The sub-line takes the item's code as its own code, until a non-empty search text replaces
    // it below.
    auto subLine = copyWith(urun->code);
    // The unit must be set before setMiktar, which converts with that unit's multiplier and
    // divider.
    if (params.birim && params.birim->reference > 0)
        subLine->birim = params.birim->copyWith();
    if (params.miktar > 0)
        subLine->setMiktar(params.miktar);
    // The list and the caller share this one object, so the changes made after the append reach
    // the container too.
    container.satirlar.append(subLine);
    duzenlenenKarsilamaGuid = subLine->getGuid();
    const QString searchText = params.searchText.trimmed();
    if (!searchText.isEmpty())
        subLine->code = searchText;
    if (!params.aciklama.isEmpty())
        subLine->aciklama = params.aciklama;
    return subLine;
}

std::shared_ptr<FisSatiri> FisSatiri::getKarsilamaSatiriFromGuid(const QString &satirGuid) const
{
    // Looks at karsilama directly, so a search does not create the container; an empty guid finds
    // nothing.
    if (!karsilama || satirGuid.isEmpty())
        return nullptr;
    for (const auto &subLine : karsilama->satirlar) {
        if (subLine->getGuid() == satirGuid)
            return subLine;
    }
    return nullptr;
}

std::shared_ptr<FisSatiri> FisSatiri::getKarsilamaSatiriForEdit(bool selectSmart)
{
    TemelFisSatirKarsilama &container = getKarsilama();
    // Comes first, so that the tests below see only what is left. The remembered guid may then
    // belong to a sub-line that is gone, and the lookup returns null for it.
    container.clearEmpty();
    // With no sub-line left a new one is made, whatever selectSmart says.
    if (container.satirlar.isEmpty()) {
        auto subLine = addKarsilamaSatiri(KarsilamaSatiriParams{.miktar = 0});
        duzenlenenKarsilamaGuid = subLine->getGuid();
        return subLine;
    }
    // The remembered sub-line wins. Without selectSmart the method ends here, with null if none
    // was found.
    if (auto remembered = getKarsilamaSatiriFromGuid(duzenlenenKarsilamaGuid);
        remembered || !selectSmart)
        return remembered;

    const double target = bazMiktar > 0 ? bazMiktar : miktar;
    // With a target of 10 and 10 already in the sub-lines nothing is open, so null is returned;
    // with 6 the first suitable sub-line is searched for and remembered.
    if (!(target > container.getKarsilananMiktar()))
        return nullptr;
    for (const auto &subLine : container.satirlar) {
        if (birlestirmeIcinUygunMu(*subLine)) {
            duzenlenenKarsilamaGuid = subLine->getGuid();
            return subLine;
        }
    }
    return nullptr;
}

void FisSatiri::clearKarsilamaDuzenleme()
{
    // Forgets which sub-line is being edited; the sub-line itself stays in karsilama.
    duzenlenenKarsilamaGuid.clear();
}

bool FisSatiri::birlestirmeIcinUygunMu(const FisSatiri &subLine) const
{
    // Suitable means no aciklama, no stokYeri of its own, and the same unit, item and
    // karsilananStokYeri as this line. Two references of 0 count as the same.
    return subLine.aciklama.isEmpty() && subLine.stokYeri->reference < 1
           && subLine.birim->reference == birim->reference
           && subLine.urun->reference == urun->reference
           && subLine.karsilananStokYeri->reference == karsilananStokYeri->reference;
}
