/*
 * Implements a logistics document: a header, nested account and warehouse objects, a list of lines
 * and a free-form attribute map. Loading resets the document, reads the header fields, appends the
 * lines and then stores the remaining keys as attributes; toMap and writeJson produce the same
 * entries in two forms. The kind in fisTuru steers both loading and line merging, so it has to be
 * set before either. The line being edited is remembered by guid in duzenlenenSatirGuid, not by
 * pointer, and is looked up again on each use.
 */
#include "temel_lojistik_fisi.h"

#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"
#include "shared/base/util_for_string.h"

#include <QHash>

#include <algorithm>

namespace {

// This key lives in attributes and so is written out with the document; the two below live in
// localValues, of which only the reference is written, under another name.
const char *const kYapilanIslem = "yapilan_islem";
const char *const kDefStokyeriRef = "defStokyeriRef";
const char *const kDefStokyeriCode = "defStokyeriCode";

// Keys that the reader takes as fields; every other present key lands in the attributes.
bool isHeaderFieldKey(std::string_view key)
{
    static constexpr std::string_view keys[] = {"reference",
                                                "cari",
                                                "party",
                                                "nereden",
                                                "nereye",
                                                "facPack",
                                                "sevkAdresi",
                                                "satirlar",
                                                "lines"};
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

// QDateTime's == compares instants, so 12:00 UTC equals 15:00 local time at UTC+3. The extra test
// tells those two apart by requiring both or neither to be in UTC. Two empty values count as
// equal, one empty value does not.
bool sameDateTime(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b && (a->timeSpec() == Qt::UTC) == (b->timeSpec() == Qt::UTC);
}

} // namespace

// Nested objects start out empty but never null, because the writers and lookups dereference them
// without a check.
TemelLojistikFisi::TemelLojistikFisi()
    : guid(UtilForString::getGuid())
    , cari(std::make_shared<CariHesap>())
    , tasiyici(std::make_shared<CariHesap>())
    , nereden(std::make_shared<IsyeriAmbar>())
    , nereye(std::make_shared<IsyeriAmbar>())
    , sevkAdresi(std::make_shared<CariHesapSevkAdresi>())
{}

JsonMap TemelLojistikFisi::toMap() const
{
    boost::json::array lines;
    lines.reserve(size_t(satirlar.size()));
    for (const auto &line : satirlar)
        lines.emplace_back(line->toJson());

    JsonMap map;
    // Matches the 17 keys set below; raise it when adding one, and add the same key to writeJson.
    map.reserve(17);
    map["fis_turu"] = toJsonValue(getFisTuruAsString());
    map["fis_turu_alt"] = toJsonValue(fisTuruAlt);
    map["reference"] = reference;
    map["voucherNo"] = toJsonValue(voucherNo);
    map["description"] = toJsonValue(description);
    map["voucherTime"] = toJsonValue(UtilForString::getAsDbDate(voucherTime));
    map["guid"] = toJsonValue(guid);
    map["cari"] = cari->toJson();
    map["nereden"] = nereden->toJson();
    map["nereye"] = nereye->toJson();
    map["sevkAdresi"] = sevkAdresi->toJson();
    map["satirlar"] = std::move(lines);
    map["tasiyici"] = tasiyici->toJson();
    map["plakaNo"] = toJsonValue(plakaNo);
    map["ettn"] = toJsonValue(ettn);
    map["fis_default_stokyeri_ref"] = getDefaultStokyeriRef();
    // The two cache entries stay local; writeJson leaves out the same keys.
    map["attributes"] = UtilForMap::filterKeys(attributes, {"cache_info", "cache_list"});
    return map;
}

// toMap's entries, written straight.
void TemelLojistikFisi::writeJson(std::string &out) const
{
    JsonObjectWriter writer(out);
    writer.text("fis_turu", getFisTuruAsString());
    writer.text("fis_turu_alt", fisTuruAlt);
    writer.integer("reference", reference);
    writer.text("voucherNo", voucherNo);
    writer.text("description", description);
    writer.text("voucherTime", UtilForString::getAsDbDate(voucherTime));
    writer.text("guid", guid);
    cari->writeJson(writer.key("cari"));
    nereden->writeJson(writer.key("nereden"));
    nereye->writeJson(writer.key("nereye"));
    sevkAdresi->writeJson(writer.key("sevkAdresi"));
    // key() hands back the text to append the value to, so the array is built by hand in place.
    std::string &lines = writer.key("satirlar");
    // A line's text takes some 700 bytes: one growth of the text for the lines.
    lines.reserve(lines.size() + size_t(satirlar.size()) * 800 + 1024);
    lines.push_back('[');
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        if (i > 0)
            lines.push_back(',');
        satirlar[i]->writeJson(lines);
    }
    lines.push_back(']');
    tasiyici->writeJson(writer.key("tasiyici"));
    writer.text("plakaNo", plakaNo);
    writer.text("ettn", ettn);
    writer.integer("fis_default_stokyeri_ref", getDefaultStokyeriRef());
    // Declared after the outer writer, so it is destroyed first and the nested object ends before
    // the outer one.
    JsonObjectWriter attributesWriter(writer.key("attributes"));
    for (const auto &entry : attributes) {
        if (entry.key() != "cache_info" && entry.key() != "cache_list")
            attributesWriter.value(entry.key(), entry.value());
    }
}

void TemelLojistikFisi::loadFromMap(const JsonMap &map)
{
    loadFields(map);
    UtilForMap::forEachDynamicMap(UtilForMap::findFirst(map, {"satirlar", "lines"}),
                                  [this](const JsonMap &lineMap) {
                                      // forLoading() omits the default objects, so the line must
                                      // be loaded before anything else touches it.
                                      auto line = FisSatiri::forLoading();
                                      line->loadFromMap(lineMap);
                                      appendLoadedLine(std::move(line));
                                  });
    for (const auto &entry : map) {
        if (entry.value().is_null() || isHeaderFieldKey(entry.key()))
            continue;
        // A key read into a field but not listed in isHeaderFieldKey, such as voucherNo, is kept
        // here as well. An attribute of the same name is overwritten.
        attributes[entry.key()] = entry.value();
    }
}

// Gives up the map's contents: line objects and attribute values are moved out, so the caller
// should not read the map afterwards.
void TemelLojistikFisi::loadFromMap(JsonMap &&map)
{
    // Has to come before the moves below, since it reads the header values and counts the lines
    // while the map is still whole.
    loadFields(map);
    JsonValue *lines = map.if_contains("satirlar");
    if (!lines)
        lines = map.if_contains("lines");
    if (lines && lines->is_array()) {
        for (JsonValue &item : lines->get_array()) {
            auto line = FisSatiri::forLoading();
            // The move selects the overload that takes the members. An element that is not an
            // object is converted to a map first and still yields a line.
            if (JsonMap *lineMap = item.if_object())
                line->loadFromMap(std::move(*lineMap));
            else
                line->loadFromMap(UtilForMap::getAsDynamicMapFromDynamic(item));
            appendLoadedLine(std::move(line));
        }
    }
    // The line array, whose objects were moved from above, is a header key and therefore skipped.
    for (auto &entry : map) {
        if (entry.value().is_null() || isHeaderFieldKey(entry.key()))
            continue;
        attributes[entry.key()] = std::move(entry.value());
    }
}

void TemelLojistikFisi::loadFields(const JsonMap &map)
{
    // Runs first because it replaces the nested objects and drops the old lines; the assignments
    // below then fill the fresh state.
    clear();
    JsonMap storage;
    reference = UtilForMap::getAsInt(map, "reference", 0);
    voucherNo = UtilForMap::getAsString(map, "voucherNo", QString());
    // Where several keys are given, they are alternative names for the same object. storage is
    // scratch space for the lookup, cleared once the object has been built so it can serve the
    // next one.
    tasiyici = CariHesap::fromMap(
            UtilForMap::dynamicMapWithMultiKeys(map, {"tasiyici", "tasiyici_info"}, storage));
    storage.clear();
    cari = CariHesap::fromMap(UtilForMap::dynamicMapWithMultiKeys(map, {"cari", "party"}, storage));
    storage.clear();
    // fisTuru is not read from the map, so the caller's value decides here. For other kinds both
    // warehouses remain the empty objects made by clear().
    if (isSatis()) {
        nereden = IsyeriAmbar::fromMap(
                UtilForMap::dynamicMapWithMultiKeys(map, {"nereden", "facPack", "from"}, storage));
        storage.clear();
        nereye = IsyeriAmbar::fromMap(
                UtilForMap::dynamicMapWithMultiKeys(map, {"nereye"}, storage));
        storage.clear();
    }
    sevkAdresi = CariHesapSevkAdresi::fromMap(
            UtilForMap::dynamicMapWithMultiKeys(map, {"sevkAdresi"}, storage));
    // Only reserves room; the loadFromMap overloads append the lines themselves.
    if (const JsonValue *lines = UtilForMap::findFirst(map, {"satirlar", "lines"});
        lines && lines->is_array())
        satirlar.reserve(qsizetype(lines->get_array().size()));
}

void TemelLojistikFisi::appendLoadedLine(std::shared_ptr<FisSatiri> line)
{
    // Lines without a position of 1 or more are numbered by arrival: with two lines already
    // stored, the next gets 3. A position sent by the server is kept.
    if (line->sortIndex < 1)
        line->sortIndex = int(satirlar.size()) + 1;
    satirlar.append(std::move(line));
}

// Puts new objects in place instead of emptying the old ones, so a screen still holding an old
// pointer keeps its data unchanged. The document also gets a new guid. fisTuru is left alone,
// which loadFields relies on.
void TemelLojistikFisi::clear()
{
    cari = std::make_shared<CariHesap>();
    nereden = std::make_shared<IsyeriAmbar>();
    nereye = std::make_shared<IsyeriAmbar>();
    sevkAdresi = std::make_shared<CariHesapSevkAdresi>();
    guid = UtilForString::getGuid();
    satirlar.clear();
}

QString TemelLojistikFisi::getFisTuruAsString() const
{
    return temelFisTuruTypeString(fisTuru);
}

bool TemelLojistikFisi::isSatis() const
{
    return isSatisTuru(fisTuru);
}

bool TemelLojistikFisi::isSatinalma() const
{
    return isSatinalmaTuru(fisTuru);
}

// Without a stored operation getAttributeAsString() gives "okuma", so this is false until
// "yerlestirme" has been set or loaded.
bool TemelLojistikFisi::isAmbarTransferiOkumaModuYerlestirme() const
{
    return (fisTuru == TemelFisTurleri::ambarTransferi
            || fisTuru == TemelFisTurleri::ambarSevkiyati)
           && getAttributeAsString() == QLatin1String("yerlestirme");
}

QString TemelLojistikFisi::getAttributeAsString() const
{
    return UtilForMap::getAsString(attributes, kYapilanIslem, QStringLiteral("okuma"));
}

// Despite its general name, it sets just the yapilan_islem entry.
void TemelLojistikFisi::setAttribute(const QString &value)
{
    attributes[kYapilanIslem] = toJsonValue(value);
}

void TemelLojistikFisi::setDefaultStokyeri(qint64 stokYeriReference, const QString &stokYeriCode)
{
    localValues[kDefStokyeriRef] = stokYeriReference;
    localValues[kDefStokyeriCode] = toJsonValue(stokYeriCode);
}

qint64 TemelLojistikFisi::getDefaultStokyeriRef() const
{
    return UtilForMap::getAsInt(localValues, kDefStokyeriRef, 0);
}

QString TemelLojistikFisi::getDefaultStokyeriCode() const
{
    return UtilForMap::getAsString(localValues, kDefStokyeriCode, QString());
}

// The document's own target warehouse wins only for purchase kinds and only with a positive
// reference; otherwise the caller's default is returned.
qint64 TemelLojistikFisi::getHedefAmbarRef(qint64 defaultValue) const
{
    if (isSatinalma() && nereye->ambar->reference > 0)
        return nereye->ambar->reference;
    return defaultValue;
}

// Never returns null. With create false on an empty document the line is detached, so changes to
// it do not reach the document.
std::shared_ptr<FisSatiri> TemelLojistikFisi::getSatir(bool create)
{
    if (!satirlar.isEmpty())
        return satirlar.first();
    auto line = std::make_shared<FisSatiri>();
    if (create)
        satirlar.append(line);
    return line;
}

std::shared_ptr<FisSatiri> TemelLojistikFisi::getSatirForEdit() const
{
    if (duzenlenenSatirGuid.isEmpty())
        return nullptr;
    return getSatirFromGuid(duzenlenenSatirGuid);
}

std::shared_ptr<FisSatiri> TemelLojistikFisi::getSatirFromGuid(const QString &satirGuid) const
{
    if (satirGuid.isEmpty())
        return nullptr;
    for (const auto &line : satirlar) {
        if (line->getGuid() == satirGuid)
            return line;
    }
    return nullptr;
}

std::shared_ptr<FisSatiri> TemelLojistikFisi::getSatirFromReference(qint64 satirReference) const
{
    // Zero is the default reference of a line, so searching for it would return an arbitrary
    // unsaved line.
    if (satirReference <= 0)
        return nullptr;
    for (const auto &line : satirlar) {
        if (line->reference == satirReference)
            return line;
    }
    return nullptr;
}

// Finds the first line that may absorb more of the same product. A birimReference of 0 accepts any
// unit, while a negative one finds nothing.
std::shared_ptr<FisSatiri> TemelLojistikFisi::getBenzerSatir(qint64 urunReference,
                                                             qint64 birimReference) const
{
    if (urunReference <= 0 || birimReference < 0)
        return nullptr;
    for (const auto &line : satirlar) {
        if (line->urun->reference != urunReference)
            continue;
        if (birimReference > 0 && line->birim->reference != birimReference)
            continue;
        // A line with its own note, or one tied to a stock place below, stands for something
        // specific and must not be merged into.
        if (!line->aciklama.isEmpty())
            continue;
        if (line->karsilananStokYeri->reference != 0 || line->yerlestirmeStokYeri->reference != 0)
            continue;
        return line;
    }
    return nullptr;
}

std::shared_ptr<FisSatiri> TemelLojistikFisi::getBenzerSatirVeyaOlustur(
        qint64 urunReference,
        qint64 birimReference,
        const JsonMap &urunMap,
        std::optional<double> miktar)
{
    // Purchase documents skip the search, so each call adds a separate line even for the same
    // product and unit.
    std::shared_ptr<FisSatiri> line
            = isSatinalma() ? nullptr : getBenzerSatir(urunReference, birimReference);
    const bool isNew = !line;
    if (isNew) {
        line = std::make_shared<FisSatiri>(FisSatiri::Params{.birimReference = birimReference,
                                                             .urunReference = urunReference});
        satirlar.append(line);
    }
    // Product and units are refreshed on a reused line too. The product comes first, since both
    // units are copied from it.
    line->urun = Urun::fromMap(urunMap);
    line->birim = line->urun->getBirimCopy(birimReference);
    line->bazBirim = line->urun->baseUnit->copyWith();
    // A new line takes the amount, a reused one adds it: 3 on the line plus 2 gives 5. A missing,
    // zero or negative amount leaves the quantity as it is.
    if (miktar && *miktar > 0)
        line->setMiktar(isNew ? *miktar : line->miktar + *miktar);
    duzenlenenSatirGuid = line->getGuid();
    return line;
}

void TemelLojistikFisi::clearSatirDuzenleme()
{
    if (duzenlenenSatirGuid.isEmpty())
        return;
    // The lookup needs the guid, so it is cleared last. The line may be gone from the list by now,
    // hence the null check.
    if (auto line = getSatirForEdit())
        line->clearKarsilamaDuzenleme();
    duzenlenenSatirGuid.clear();
}

// Nested objects and lines are held by shared_ptr and compare by identity, not content: two
// documents loaded separately from the same map are unequal. guid, cari and tasiyici take no part.
bool TemelLojistikFisi::operator==(const TemelLojistikFisi &other) const
{
    return reference == other.reference && voucherNo == other.voucherNo
           && description == other.description && fisTuru == other.fisTuru
           && sameDateTime(voucherTime, other.voucherTime) && nereden == other.nereden
           && nereye == other.nereye && sevkAdresi == other.sevkAdresi && satirlar == other.satirlar
           && attributes == other.attributes;
}

// Built from values that operator== compares, with pointers hashed as addresses, so equal
// documents hash alike. Editing such a field changes the hash, so a document must not be altered
// while it serves as a key by value.
std::size_t TemelLojistikFisi::hashCode() const
{
    // Attributes add only their size: equal maps have equal sizes, and walking them deeply
    // would cost more than it spreads.
    std::size_t seed = qHashMulti(0,
                                  reference,
                                  voucherNo,
                                  description,
                                  int(fisTuru),
                                  voucherTime ? voucherTime->toMSecsSinceEpoch() : 0,
                                  quintptr(nereden.get()),
                                  quintptr(nereye.get()),
                                  quintptr(sevkAdresi.get()),
                                  attributes.size());
    // Chaining the seed makes the order of lines count, as it does in the comparison.
    for (const auto &line : satirlar)
        seed = qHashMulti(seed, quintptr(line.get()));
    return seed;
}
