/*
 * Reads JSON texts into the ERP value types and checks which fields come out, which are written
 * back and what a copy keeps. The usual path is jsonMap, then fromMap or loadFromMap, then
 * toJsonString, which for several types writes far less than was read. Copies differ in depth:
 * some members are duplicated, others stay shared between source and copy. Equality also differs
 * by type, from reference and class to plain object identity. Each test builds its own objects, so
 * they can run in any order.
 */
#include "objects_test_data.h"

#include "shared/objects/base/donem_response.h"
#include "shared/objects/base/simple_listable_item.h"
#include "shared/objects/erp/ambar.h"
#include "shared/objects/erp/cari_hesap.h"
#include "shared/objects/erp/cari_hesap_sevk_adresi.h"
#include "shared/objects/erp/isyeri_ambar.h"
#include "shared/objects/erp/stok_yeri.h"
#include "shared/objects/erp/urun.h"

#include <gtest/gtest.h>

TEST(Urun, unitsAreRefilledOnlyWhenTheMapHasThem)
{
    auto urun = Urun::fromMap(jsonMap(R"({"reference": 5, "code": "U5",
        "units": [{"reference": 2, "code": "KOLI"}, {"reference": 0, "code": "bad"}, "x",
                  {"reference": "3", "kod": "PAKET"}]})"));
    // Four entries give two units: the one with reference 0 and the bare text "x" are dropped,
    // while the reference "3" given as text and the key kod are accepted.
    ASSERT_EQ(urun->units->size(), 2);
    EXPECT_EQ(urun->units->at(1)->code, "PAKET");

    // Holding the list pointer lets the checks below tell a list emptied in place from one
    // replaced by a new list.
    const auto sharedList = urun->units;
    auto copy = urun->copyWith();
    // A map without the units key leaves the two units alone; only a present key, even with an
    // empty list, refills them.
    urun->loadFromMap(jsonMap(R"({"reference": 5})"));
    EXPECT_EQ(urun->units->size(), 2);
    urun->loadFromMap(jsonMap(R"({"units": []})"));
    EXPECT_EQ(urun->units, sharedList);  // emptied in place
    EXPECT_TRUE(copy->units->isEmpty()); // the copy shares the list

    auto cleared = Urun::fromMap(jsonMap(R"({"reference": 5, "code": "U5", "img": "a.png",
        "units": [{"reference": 2}]})"));
    cleared->clear();
    EXPECT_EQ(cleared->reference, 0);
    EXPECT_EQ(cleared->code, "");
    EXPECT_EQ(cleared->img, "");
    // clear() resets the reference and the texts but leaves the units, so whoever reuses a cleared
    // product still finds the old ones.
    EXPECT_EQ(cleared->units->size(), 1);
}

TEST(Urun, readsAlternativeKeysAndTrackingMethod)
{
    auto urun = Urun::fromMap(jsonMap(R"({"reference": "7", "description": "Çay", "image": "c.png",
        "displayname": "Çay 1kg", "baseunit": 5, "unit": {"reference": 1, "code": "KG"},
        "attributes": {"a": 1}})"));
    EXPECT_EQ(urun->reference, 7);
    EXPECT_EQ(urun->desc, "Çay");
    EXPECT_EQ(urun->img, "c.png");
    EXPECT_EQ(urun->displayName, "Çay 1kg");
    EXPECT_EQ(urun->baseUnit->code, "KG"); // "baseunit" holds no object and is passed over
    EXPECT_TRUE(urun->attributes->contains("a"));
    // Reading makes an attributes map even from an empty record, while a default-constructed
    // product has a null pointer, so code that takes either must check before using it.
    EXPECT_NE(Urun::fromMap({})->attributes, nullptr);
    EXPECT_EQ(Urun().attributes, nullptr);

    struct Case
    {
        const char *map;
        const char *expected;
    };
    // A non-empty tracking text wins over the number. Otherwise 1 gives "lot" and 2 gives "seri",
    // where the 1 may also be the text "1"; the fractional form 1.0 and the number 3 give an empty
    // text.
    const Case cases[] = {
            {R"({"trackType": 1})", "lot"},
            {R"({"trackType": "1"})", "lot"},
            {R"({"tracktype": 2})", "seri"},
            {R"({"trackType": 1.0})", ""},
            {R"({"trackType": 3})", ""},
            {R"({"izleme_yontemi": "", "trackType": 1})", "lot"},
            {R"({"izlemeYontemi": "seri", "trackType": 1})", "seri"},
            {R"({"izleme_yontemi": "parti"})", "parti"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Urun::fromMap(jsonMap(c.map))->izlemeYontemi, QLatin1String(c.expected)) << c.map;
}

TEST(Urun, unitLookupAndCopies)
{
    auto urun = Urun::fromMap(jsonMap(R"({"reference": 5, "img": "x.png", "izleme_yontemi": "lot",
        "baseunit": {"reference": 1, "code": "ADET"},
        "units": [{"reference": 2, "code": "KOLI", "multiplier": 12}]})"));
    EXPECT_EQ(urun->getBirimWithRef(2)->code, "KOLI");
    EXPECT_EQ(urun->getBirimWithRef(1), nullptr); // the base unit is not searched
    EXPECT_EQ(urun->getBirimWithRef(0), nullptr);
    // An unknown reference falls back to a copy of the base unit, so getBirimCopy returns ADET
    // here where getBirimWithRef finds nothing.
    for (qint64 ref : {0, 9, -1})
        EXPECT_EQ(urun->getBirimCopy(ref)->code, "ADET") << ref;
    auto copy = urun->getBirimCopy(2);
    EXPECT_EQ(copy->multiplier, 12);
    // Changing the copy must not reach the product: its KOLI keeps the multiplier 12.
    copy->multiplier = 3;
    EXPECT_EQ(urun->getBirimWithRef(2)->multiplier, 12);

    auto productCopy = urun->copyWith();
    EXPECT_EQ(productCopy->reference, 5);
    // copyWith without arguments does not carry over the picture or the tracking method, so a
    // caller who needs them must set them on the copy.
    EXPECT_EQ(productCopy->img, "");
    EXPECT_EQ(productCopy->izlemeYontemi, "");
    // The base unit is duplicated, unlike the units list, which the copy shares with its source.
    EXPECT_NE(productCopy->baseUnit, urun->baseUnit);
    EXPECT_EQ(productCopy->baseUnit->code, "ADET");
    EXPECT_EQ(productCopy->attributes, nullptr); // the read attributes map was empty
}

TEST(UrunBirimi, readingRules)
{
    struct Case
    {
        const char *map;
        double multiplier;
        double divider;
        int precision;
    };
    // The first key present decides even when its value is null: factMultiplier null gives 1 and
    // the 12 under multiplier is not looked at. Zero, negative, unreadable and NaN factors become
    // 1, so a later division has no zero divider. A negative precision becomes 0, and "2.9" is cut
    // to 2, not rounded.
    const Case cases[] = {
            {R"({"factMultiplier": null, "multiplier": 12})", 1, 1, 0},
            {R"({"multiplier": "12", "dividerFactor": "4"})", 12, 4, 0},
            {R"({"divider": 0, "amountPrecision": -2})", 1, 1, 0},
            {R"({"multiplier": -3, "divider": "abc", "precision": "2.9"})", 1, 1, 2},
            {R"({"multiplier": "NaN"})", 1, 1, 0},
    };
    for (const Case &c : cases) {
        auto birim = UrunBirimi::fromMap(jsonMap(c.map));
        EXPECT_EQ(birim->multiplier, c.multiplier) << c.map;
        EXPECT_EQ(birim->divider, c.divider) << c.map;
        EXPECT_EQ(birim->amountPrecision, c.precision) << c.map;
    }
    auto full = UrunBirimi::fromMap(jsonMap(R"({"reference": 3, "kod": "KOLI", "barcode1": 869,
        "barcode3": "x", "actWeight": "1.5", "shipWeight": 2})"));
    EXPECT_EQ(full->code, "KOLI");
    // The number 869 is turned into text, and a barcode that was not sent is empty.
    EXPECT_EQ(full->barcode1, "869");
    EXPECT_EQ(full->barcode2, "");
    EXPECT_EQ(full->paketAgirligi, 1.5);
    EXPECT_EQ(full->gonderiAgirligi, 2);
    // Only the reference and the code are written, so factors, barcodes and weights do not survive
    // a round trip through this text.
    EXPECT_EQ(full->toJsonString(), R"({"reference":3,"code":"KOLI"})");
    auto copy = full->copyWith();
    EXPECT_EQ(copy->barcode3, "x");
    EXPECT_EQ(copy->paketAgirligi, 1.5);
}

TEST(Ambar, displayNameAndShelfFlag)
{
    auto ambar = Ambar::fromMap(jsonMap(R"({"reference": 3, "code": "A1", "desc": "Merkez"})"));
    // No display name was sent, so it is put together from the code and the description with a
    // space between.
    EXPECT_EQ(ambar->displayName, "A1 Merkez");
    // An unset flag is kept apart from false, so a caller can tell "not stated" from "not
    // required".
    EXPECT_FALSE(ambar->requiredRafYeriSelection.has_value());

    struct Case
    {
        const char *map;
        std::optional<bool> flag;
    };
    // Once the attributes key is present, the flag is looked for only inside it: an empty object
    // or even a text there leaves the flag unset although force_location is true at the top level.
    // True, 1 and "1" count as true, and an unknown word such as "evet" gives false, not unset.
    const Case cases[] = {
            {R"({"attributes": {}, "force_location": true})", std::nullopt},
            {R"({"force_location": true})", true},
            {R"({"force_location": "1"})", true},
            {R"({"force_location": 0})", false},
            {R"({"attributes": {"force_location": 1}})", true},
            {R"({"attributes": {"force_location": "False"}})", false},
            {R"({"attributes": "x", "force_location": true})", std::nullopt},
            {R"({"force_location": "evet"})", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Ambar::fromMap(jsonMap(c.map))->requiredRafYeriSelection, c.flag) << c.map;

    auto copy = Ambar::fromMap(jsonMap(R"({"reference": 3, "code": "A1", "img": "a.png",
        "force_location": true})"))
                        ->copyWith();
    // Unlike a product's copy, a warehouse's copy keeps the picture, and the shelf flag goes along
    // too.
    EXPECT_EQ(copy->img, "a.png");
    EXPECT_EQ(copy->requiredRafYeriSelection, true);
    EXPECT_EQ(copy->toJsonString(), R"({"reference":3,"code":"A1"})");
}

TEST(Ambar, equalityByReferenceAndClass)
{
    Ambar a(Ambar::Params{.reference = 4, .code = QStringLiteral("A")});
    Ambar b(Ambar::Params{.reference = 4, .code = QStringLiteral("B")});
    CariHesap cari(4, QStringLiteral("A"));
    CariHesap otherCari(4, QStringLiteral("Z"));
    StokYeri yer1(4), yer2(4);
    EXPECT_TRUE(a == b);
    // Equal objects must have equal hash codes, so the code, which differs here, may not go into
    // the hash.
    EXPECT_EQ(a.hashCode(), b.hashCode());
    // Asked from both sides, since equality has to be symmetric: the same reference 4 in another
    // class is not the same thing.
    EXPECT_FALSE(a.equals(cari));
    EXPECT_FALSE(cari.equals(a));
    EXPECT_TRUE(cari == otherCari);
    EXPECT_FALSE(yer1.equals(yer2)); // identity
    EXPECT_TRUE(yer1.equals(yer1));
}

TEST(IsyeriAmbar, packAndTopLevelKeys)
{
    auto fromPack = IsyeriAmbar::fromMap(jsonMap(R"({"facPack": {
        "isyeri": {"reference": 9}, "bizUnit": {"reference": 1, "code": "MRK"},
        "facility": {"reference": 10, "code": "A10"}}})"));
    // Two keys compete for the workplace, isyeri with reference 9 and bizUnit with code MRK.
    EXPECT_EQ(fromPack->isyeri->code, "MRK"); // inside the pack the English keys come first
    EXPECT_EQ(fromPack->ambar->reference, 10);

    auto onlyWarehouse = IsyeriAmbar::fromMap(jsonMap(R"({"ambar": {"reference": 11},
        "facpack": {"bizUnit": {"reference": 1}}})"));
    EXPECT_EQ(onlyWarehouse->ambar->reference, 11);
    // The workplace is still an object with reference 0 and not a null pointer, so it can be read
    // without a check.
    EXPECT_EQ(onlyWarehouse->isyeri->reference, 0); // the pack is not consulted

    auto pair = IsyeriAmbar::fromMap(jsonMap(R"({"bizUnit": {"reference": 1, "code": "MRK"},
        "facility": {"reference": 10, "code": "A10", "desc": "Depo"}})"));
    // Whatever keys were read, the written ones are isyeri and ambar, and the description is left
    // out.
    EXPECT_EQ(pair->toJsonString(),
              R"({"isyeri":{"reference":1,"code":"MRK"},"ambar":{"reference":10,"code":"A10"}})");
    auto copy = pair->copyWith();
    EXPECT_NE(copy->ambar, pair->ambar);
    EXPECT_EQ(copy->ambar->desc, "Depo");
    pair->clear();
    EXPECT_EQ(pair->ambar->reference, 0);
}

TEST(StokYeri, areaAndWarehouseCodeGoToAttributes)
{
    auto yer = StokYeri::fromMap(
            jsonMap(R"({"reference": 4, "code": "R4", "alt_stokyeri": "R4-1,R4-2",
        "attributes": {"stok_alani": "eski", "x": 1}, "stokalani": "SA", "ambar_kod": "A1", "ambar_code": ""})"));
    EXPECT_EQ(yer->altStokYerleri, "R4-1,R4-2");
    // The top-level stokalani replaces the older "eski" that came inside attributes, while the
    // unrelated x stays as sent.
    EXPECT_EQ(yer->attributes->at("stok_alani"), "SA");
    // The A1 under ambar_kod does not step in for it.
    EXPECT_FALSE(yer->attributes->contains("ambar_code")); // "ambar_code" is present and empty
    EXPECT_EQ(yer->attributes->at("x"), 1);
    auto copy = yer->copyWith();
    // The copy points to the same attributes map, so a later change through either object shows in
    // both.
    EXPECT_EQ(copy->attributes, yer->attributes);
    EXPECT_EQ(copy->altStokYerleri, "R4-1,R4-2");
    EXPECT_EQ(copy->toJsonString(), R"({"reference":4,"code":"R4"})");
}

TEST(CariHesap, readAndWrite)
{
    auto cari = CariHesap::fromMap(
            jsonMap(R"({"reference": "120", "kod": "C-120", "description": "Yıldız",
        "displayname": "Yıldız Market", "image": "c.png"})"));
    EXPECT_EQ(cari->code, "C-120");
    EXPECT_EQ(cari->displayName, "Yıldız Market");
    EXPECT_EQ(cari->img, "c.png");
    // The reference sent as the text "120" is written as a number, and the description is written
    // under its full key; the display name and picture are read but not written.
    EXPECT_EQ(cari->toJsonString(), R"({"reference":120,"code":"C-120","description":"Yıldız"})");
    auto adres = CariHesapSevkAdresi::fromMap(jsonMap(R"({"reference": 2, "code": "S2", "x": 1})"));
    EXPECT_EQ(adres->toJsonString(), R"({"reference":2,"code":"S2"})");
}

TEST(DonemResponse, readWriteAndText)
{
    const DonemResponse donem = DonemResponse::fromMap(jsonMap(R"({"reference": 3, "code": "2024",
        "from": "2024-01-01", "thru": "2024-12-31T00:00:00Z", "entity_code": "KVR", "entity_desc": "Kavrento"})"));
    // Months and days are printed without leading zeros, so 2024-01-01 becomes 2024.1.1.
    EXPECT_EQ(donem.getFullDonemAsString(), "2024.1.1 - 2024.12.31");
    EXPECT_EQ(donem.entityDesc(), "Kavrento");
    // The written date-times read back as the same period.
    const DonemResponse again(jsonMap(donem.toJson().toStdString()));
    EXPECT_TRUE(again == donem);
    EXPECT_EQ(again.hashCode(), donem.hashCode());

    // An unreadable start with no end gives no text at all, whereas a single known end gives a
    // text with the other side left blank.
    EXPECT_EQ(DonemResponse(jsonMap(R"({"from": "x"})")).getFullDonemAsString(), std::nullopt);
    EXPECT_EQ(DonemResponse(jsonMap(R"({"thru": "2024-12-31"})")).getFullDonemAsString(),
              " - 2024.12.31");
    // Missing dates are written as null but missing texts as empty texts.
    EXPECT_EQ(
            DonemResponse(jsonMap(R"({"reference": 3})")).toJson(),
            R"({"reference":3,"code":"","from":null,"thru":null,"entity_code":"","entity_desc":""})");

    // The same instant, once in UTC and once in local time, is not the same value.
    const DonemResponse utc(jsonMap(R"({"from": "2024-01-01T00:00:00Z"})"));
    // The local text carries no Z, so it is read back as local time and not as UTC.
    const QString local = QDateTime::fromString(QStringLiteral("2024-01-01T00:00:00Z"), Qt::ISODate)
                                  .toLocalTime()
                                  .toString(Qt::ISODateWithMs);
    const DonemResponse inLocal(jsonMap("{\"from\": \"" + local.toStdString() + "\"}"));
    // QDateTime compares instants, so the two starts are equal while the periods holding them are
    // not.
    EXPECT_EQ(utc.from(), inLocal.from());
    EXPECT_FALSE(utc == inLocal);
}

TEST(SimpleListableItem, readWriteAndEquality)
{
    const SimpleListableItem empty;
    // The fields are optional: unset ones are written as null, and the getters still answer with
    // an empty map and 0.
    EXPECT_EQ(empty.toJsonString(),
              R"({"reference":null,"code":null,"desc":null,"displayName":null,"url":null})");
    EXPECT_TRUE(empty.getAttributes().empty());
    EXPECT_EQ(empty.getAttrAsDouble(QStringLiteral("miktar")), 0);

    const SimpleListableItem item
            = SimpleListableItem::fromMap(jsonMap(R"({"reference": "5", "code": "U5",
        "description": "Çay", "image": "p.png", "attributes": {"birim": "2", "miktar": "1.5", "ad": 7}})"));
    // The picture sent under image comes out as url, and the display name, which was not sent, is
    // empty and not null.
    EXPECT_EQ(item.toJsonString(),
              R"({"reference":5,"code":"U5","desc":"Çay","displayName":"","url":"p.png"})");
    // The getters convert between text and number in either direction: "2" to 2, "1.5" to 1.5 and
    // 7 to "7".
    EXPECT_EQ(item.getAttrAsInt(QStringLiteral("birim")), 2);
    EXPECT_EQ(item.getAttrAsDouble(QStringLiteral("miktar")), 1.5);
    EXPECT_EQ(item.getAttrAsString(QStringLiteral("ad")), "7");

    SimpleListableItem other = item;
    other.attributes = JsonMap{};
    EXPECT_TRUE(other == item); // attributes take no part
    EXPECT_EQ(other.hashCode(), item.hashCode());
    other.url = std::nullopt;
    EXPECT_FALSE(other == item);
    const SimpleListableItem read = SimpleListableItem::fromMap({});
    EXPECT_EQ(read.reference, 0);
    EXPECT_EQ(read.url, "");
    EXPECT_FALSE(read == empty); // read rows have every field set
}
