/*
 * Checks a document line: its product, units, quantities, JSON form and the sub-lines that record
 * its fulfilment. A quantity set in the line's unit is converted into a base quantity, and
 * fulfilment is counted in base quantities. Adding a sub-line remembers its guid, and the edit
 * lookup returns the remembered one until clearKarsilamaDuzenleme forgets it. After that, only the
 * smart selection may pick an existing sub-line to merge into. Many expectations fix which of
 * several alternative keys decides and which members are objects and which are null.
 */
#include "objects_test_data.h"

#include "shared/base/util_for_json.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/objects/erp/temel_fis_satir_karsilama.h"

#include <gtest/gtest.h>

#include <QUuid>

namespace {

// With the default factors of 1 the base quantity equals the quantity, so a test names factors
// only where the conversion matters.
std::shared_ptr<UrunBirimi> unit(qint64 reference,
                                 const char *code,
                                 double multiplier = 1,
                                 double divider = 1,
                                 int precision = 0)
{
    return std::make_shared<UrunBirimi>(UrunBirimi::Params{.reference = reference,
                                                           .code = QString::fromUtf8(code),
                                                           .multiplier = multiplier,
                                                           .divider = divider,
                                                           .amountPrecision = precision});
}

// A line of product 501 in boxes of 12 pieces.
std::shared_ptr<FisSatiri> boxLine()
{
    // The product's base unit and the line's base unit are two objects with the same reference 1,
    // so the comparison of units cannot rest on pointers. No quantity is given, so a test that
    // needs one calls setMiktar.
    auto satir = std::make_shared<FisSatiri>(FisSatiri::Params{
            .urun = std::make_shared<Urun>(Urun::Params{.reference = 501,
                                                        .code = QStringLiteral("URN-501"),
                                                        .baseUnitObj = unit(1, "ADET")}),
            .urunBazBirimi = unit(1, "ADET"),
            .urunBirimi = unit(2, "KOLI", 12)});
    return satir;
}

} // namespace

TEST(FisSatiri, construction)
{
    // The references given directly win over the objects: 5 over the product's 9, and 3 over the
    // unit's 8.
    FisSatiri byReference(
            FisSatiri::Params{.birimReference = 3,
                              .urun = std::make_shared<Urun>(Urun::Params{.reference = 9}),
                              .urunBirimi = unit(8, "X"),
                              .urunReference = 5});
    EXPECT_EQ(byReference.getUrunRef(), 5);
    EXPECT_EQ(byReference.birim->reference, 3);

    FisSatiri empty;
    EXPECT_EQ(empty.getUrunRef(), 0);
    // The unit exists even on an empty line, while attributes, project and fulfilment stay null
    // until something sets them.
    EXPECT_EQ(empty.birim->reference, 0);
    EXPECT_EQ(empty.sortIndex, -1);
    EXPECT_EQ(empty.attributes, nullptr);
    EXPECT_EQ(empty.projeHesabi, nullptr);
    EXPECT_EQ(empty.karsilama, nullptr);
    EXPECT_EQ(QUuid::fromString(empty.getGuid()).version(), QUuid::Random);

    // With the default unit a quantity of 2 would convert to 2, so the 7 shows that the
    // constructor does no conversion.
    FisSatiri withQuantities(FisSatiri::Params{.bazMiktar = 7, .miktar = 2});
    EXPECT_EQ(withQuantities.bazMiktar, 7); // taken as given, not derived

    // A reference known at construction gives a predictable identity; without one the guid is
    // random.
    EXPECT_EQ(FisSatiri(FisSatiri::Params{.reference = 17}).getGuid(), "reference:17");
    // A line read from a map keeps the identity made at construction.
    FisSatiri read;
    // Sub-lines are looked up by guid, so it must not change when a record is loaded into an
    // existing line.
    const QString guid = read.getGuid();
    read.loadFromMap(jsonMap(R"({"reference": 17})"));
    EXPECT_EQ(read.reference, 17);
    EXPECT_EQ(read.getGuid(), guid);
}

TEST(FisSatiri, baseQuantityFollowsTheUnit)
{
    struct Case
    {
        double multiplier;
        double divider;
        double miktar;
        double bazMiktar;
    };
    // Base quantity is quantity times multiplier over divider: 3 * 12 / 1 = 36 and 3 * 1 / 1000 =
    // 0.003. Only the base quantity needs the tolerant comparison, since the quantity is stored as
    // given.
    for (const Case &c : {Case{12, 1, 3, 36}, Case{1, 1000, 3, 0.003}, Case{1, 1, 2.5, 2.5}}) {
        FisSatiri satir(FisSatiri::Params{.urunBirimi = unit(2, "B", c.multiplier, c.divider)});
        satir.setMiktar(c.miktar);
        EXPECT_EQ(satir.miktar, c.miktar);
        EXPECT_DOUBLE_EQ(satir.bazMiktar, c.bazMiktar);
    }
}

TEST(FisSatiri, quantityTexts)
{
    auto satir = boxLine();
    satir->setMiktar(2);
    // 2 boxes of 12 make 24 pieces. The bracket appears because the line's unit is not the base
    // unit, and the space at the end belongs to the text.
    EXPECT_EQ(satir->getMiktarInfoString(), "2 KOLI [ 24 ADET ] ");
    // Assigning the unit directly does not convert anything again; the text now drops the bracket
    // because the references match.
    satir->birim = unit(1, "ADET");
    EXPECT_EQ(satir->getMiktarInfoString(), "2 ADET");

    // Precision of the unit, else of the product's base unit.
    FisSatiri kilo(FisSatiri::Params{
            .urun = std::make_shared<Urun>(Urun::Params{.baseUnitObj = unit(1, "KG", 1, 1, 3)}),
            .urunBirimi = unit(4, "KG", 1, 1, 2)});
    // Both fields are written directly, past setMiktar, so that the two texts below differ only
    // through their precision.
    kilo.miktar = 1.23456;
    kilo.bazMiktar = 1.23456;
    EXPECT_EQ(kilo.getFixedMiktarAsString(), "1.23");
    // The line's own base unit is empty here, so the product's base unit with 3 digits is used and
    // 1.23456 becomes 1.235, while the line's unit with 2 digits gave 1.23.
    EXPECT_EQ(kilo.getBazMiktarAsString(), "1.235"); // base unit reference 0
    // This text has a decimal comma, whereas the two fixed texts above have a point.
    EXPECT_EQ(kilo.getMiktarWithBirim(), "1,23 KG");

    // An empty base unit takes the product's base unit on the first question.
    FisSatiri noBase(FisSatiri::Params{
            .urun = std::make_shared<Urun>(Urun::Params{.baseUnitObj = unit(1, "ADET")}),
            .urunBirimi = unit(2, "KOLI", 12)});
    // The question has a side effect that the next two checks rely on: it fills the line's empty
    // base unit.
    EXPECT_FALSE(noBase.isBirimAnaBirimleAyni());
    EXPECT_EQ(noBase.bazBirim->code, "ADET");
    // The line gets a copy, so later changes to its base unit do not reach the product.
    EXPECT_NE(noBase.bazBirim, noBase.urun->baseUnit);
}

TEST(FisSatiri, writtenForm)
{
    auto satir = boxLine();
    satir->setMiktar(2);
    // Whole quantities are written with a decimal, as 2.0. Places and lot are written as empty
    // objects when unset, but fulfilment, cost centre and project are written as null.
    EXPECT_EQ(
            satir->toJsonString(),
            R"({"reference":0,"code":"","urun":{"reference":501,"code":"URN-501"},)"
            R"("birim":{"reference":2,"code":"KOLI"},"miktar":2.0,"karsilama":null,)"
            R"("bazMiktar":24.0,"aciklama":"","stokyeri":{"reference":0,"code":""},)"
            R"("lot":{"reference":0,"code":""},"karsilananStokYeri":{"reference":0,"code":""},)"
            R"("yerlestirilenStokYeri":{"reference":0,"code":""},"masraf_merkezi":null,"proje":null})");
    satir->setProjeHesabi(3, QStringLiteral("P3"), QStringLiteral("Bahar"));
    satir->setMasrafMerkezi(4, QStringLiteral("M4"));
    // Clearing leaves an empty container behind rather than null, so the written form changes from
    // null to an empty satirlar list.
    satir->clearKarsilama();
    const JsonMap map = satir->toJson();
    EXPECT_EQ(UtilForJson::toJsonText(map.at("proje")), R"({"reference":3,"code":"P3"})");
    EXPECT_EQ(UtilForJson::toJsonText(map.at("masraf_merkezi")), R"({"reference":4,"code":"M4"})");
    EXPECT_EQ(UtilForJson::toJsonText(map.at("karsilama")), R"({"satirlar":[]})");
}

// Of alternative keys the first one asked for decides, wherever the answer puts it.
TEST(FisSatiri, alternativeKeysByTheirOwnOrder)
{
    FisSatiri satir;
    // code is asked before kod, miktar before quantity and factMultiplier before multiplier,
    // giving A, 5 and 2. The text under unit is no object, so itemUnit is used; the list under
    // urun, however, stops the search, and item with reference 9 is not reached.
    satir.loadFromMap(jsonMap(R"({"kod": "B", "code": "A", "quantity": 2, "miktar": "5",
        "itemUnit": {"kod": "K", "code": "C", "multiplier": 3, "factMultiplier": 2},
        "unit": "yazı", "item": {"reference": 9}, "urun": [1]})"));
    EXPECT_EQ(satir.code, "A");
    EXPECT_EQ(satir.miktar, 5);
    EXPECT_EQ(satir.birim->code, "C");
    EXPECT_EQ(satir.birim->multiplier, 2);
    EXPECT_EQ(satir.urun->reference, 0); // "urun" holds a list: it decides
}

TEST(FisSatiri, readForm)
{
    FisSatiri satir;
    // Several values are sent under two keys on purpose, for example unit beside itemUnit and
    // stokYeri beside stokyeri, to fix which one fills the field.
    satir.loadFromMap(jsonMap(R"({
        "reference": "12", "code": null, "kod": "X", "miktar": 2, "bazMiktar": 5,
        "item": {"reference": 7, "code": "U7"}, "unit": {"reference": 2, "code": "KOLI"},
        "itemBaseUnit": {"reference": 1, "code": "ADET"}, "satirAciklamasi": "not",
        "stokYeri": {}, "stokyeri": {"reference": 4, "code": "R4"},
        "karsilananstokyeri": {"reference": 5}, "varsayilan_stokyeri": {"reference": 6},
        "facility": {"reference": 10, "code": "A10"},
        "__disabled": true, "__disabled_msg": "Kapalı", "quantity_remaining": 0,
        "stok": {"ambar_stok": "17.5"}, "sortIndex": 2, "itemUnit": {"reference": 99}})"));
    EXPECT_EQ(satir.reference, 12);
    EXPECT_EQ(satir.code, ""); // "code" is present, its null gives the default
    EXPECT_EQ(satir.urun->code, "U7");
    EXPECT_EQ(satir.birim->code, "KOLI");
    EXPECT_EQ(satir.bazBirim->code, "ADET");
    EXPECT_EQ(satir.miktar, 2);
    EXPECT_EQ(satir.bazMiktar, 5); // as sent, not recomputed
    EXPECT_EQ(satir.aciklama, "not");
    EXPECT_EQ(satir.stokYeri->reference, 0); // the first key holds an object, an empty one
    EXPECT_EQ(satir.karsilananStokYeri->reference, 5);
    ASSERT_NE(satir.varsayilanStokYeri, nullptr);
    EXPECT_EQ(satir.varsayilanStokYeri->reference, 6);
    EXPECT_EQ(satir.isyeriAmbar->ambar->code, "A10");
    // The record says 2 and the field holds 3, so the two are not interchangeable; the attributes
    // keep the sortIndex key as well.
    EXPECT_EQ(satir.sortIndex, 3);

    EXPECT_TRUE(satir.isDisabled());
    EXPECT_EQ(satir.getDisabledMsg(), "Kapalı");
    EXPECT_EQ(satir.getAmbarStok(), 17.5);
    // The 0 sent in quantity_remaining is a real answer. Computing from the quantity of 2 would
    // give something else.
    EXPECT_EQ(satir.getKalanMiktarFromAttributes(), 0); // present, quantities not looked at
    // stokyeri and itemUnit lost to another key and stay among the attributes, yet kod, which also
    // lost to code, is removed. Check this list before relying on a leftover key.
    for (const char *key :
         {"__disabled", "__disabled_msg", "stokyeri", "itemUnit", "sortIndex", "stok"})
        EXPECT_TRUE(satir.attributes->contains(key)) << key;
    for (const char *key :
         {"reference", "kod", "miktar", "item", "unit", "bazMiktar", "satirAciklamasi"})
        EXPECT_FALSE(satir.attributes->contains(key)) << key;

    FisSatiri plain;
    plain.loadFromMap(
            jsonMap(R"({"stokyeri": {"reference": 4}, "miktar": 2, "quantity_sent": 0.5})"));
    EXPECT_EQ(plain.stokYeri->reference, 4);
    EXPECT_FALSE(plain.isDisabled());
    EXPECT_EQ(plain.getDisabledMsg(), "Satırda işlem yapılamaz");
    EXPECT_EQ(plain.extraAttributes, nullptr);
    // No remaining quantity was sent, so it is worked out as 2 - 0.5 = 1.5.
    EXPECT_EQ(plain.getKalanMiktarFromAttributes(), 1.5);
    // A new line has no attributes map at all, and the getters must answer with their defaults
    // despite the null pointer.
    EXPECT_EQ(FisSatiri().getDisabledMsg(), "Satırda işlem yapılamaz");
    EXPECT_EQ(FisSatiri().getAmbarStok(), 0);
}

TEST(FisSatiri, copyWithCopiesObjectsButNotQuantities)
{
    auto satir = boxLine();
    satir->setMiktar(2);
    satir->reference = 4;
    satir->aciklama = QStringLiteral("not");
    satir->setRafYeri(3, QStringLiteral("R3"));
    satir->setLot(8, QStringLiteral("L8"));
    satir->setProjeHesabi(5, QStringLiteral("P5"), QStringLiteral("Bahar"));
    satir->setRafYeriForYerlestirme(6, QStringLiteral("R6"));
    auto copy = satir->copyWith(QStringLiteral("KOD"));
    EXPECT_EQ(copy->code, "KOD");
    // The copy describes the same goods but counts nothing yet: both quantities, the reference and
    // the note start afresh, and it gets its own guid.
    EXPECT_EQ(copy->miktar, 0);
    EXPECT_EQ(copy->bazMiktar, 0);
    EXPECT_EQ(copy->reference, 0);
    EXPECT_EQ(copy->aciklama, "");
    EXPECT_NE(copy->getGuid(), satir->getGuid());
    EXPECT_EQ(copy->stokYeri->code, "R3");
    EXPECT_EQ(copy->getUrunLotKodu(), "L8");
    EXPECT_EQ(copy->getProjeHesapRef(), 5);
    EXPECT_EQ(copy->projeHesabi->description, ""); // not carried over
    // The shelf place, lot and project are carried over, but the place for putting away is not.
    EXPECT_EQ(copy->yerlestirmeStokYeri->reference, 0);
    EXPECT_EQ(copy->masrafMerkezi, nullptr);
    // Changes to the copy's place and unit must not show in the source, which proves that the
    // objects were duplicated and not shared.
    copy->setRafYeri(9, QStringLiteral("R9"));
    copy->birim->code = QStringLiteral("changed");
    EXPECT_EQ(satir->stokYeri->code, "R3");
    EXPECT_EQ(satir->birim->code, "KOLI");
}

TEST(FisSatiri, projectCostCentreAndLotTexts)
{
    FisSatiri satir;
    EXPECT_EQ(satir.getProjeHesapRef(), 0);
    EXPECT_EQ(satir.getProjeHesapCodeAndDescription(), "");
    satir.setProjeHesabi(3, QStringLiteral("P3"), {});
    EXPECT_EQ(satir.getProjeHesapCodeAndDescription(), "P3");
    // Kept to show that a second setProjeHesabi changes the existing object, so anyone holding
    // this pointer sees the new description.
    auto project = satir.projeHesabi;
    satir.setProjeHesabi(3, QStringLiteral("P3"), QStringLiteral("Bahar"));
    EXPECT_EQ(satir.projeHesabi, project); // written into the same object
    EXPECT_EQ(satir.getProjeHesapCodeAndDescription(), "[ P3 ] Bahar");
    // Reference 0 means no project, so the text is empty although a code and a description are
    // passed.
    satir.setProjeHesabi(0, QStringLiteral("P3"), QStringLiteral("Bahar"));
    EXPECT_EQ(satir.getProjeHesapCodeAndDescription(), "");

    satir.setMasrafMerkezi(4, QStringLiteral("M4"));
    EXPECT_EQ(satir.getMasrafMerkeziRef(), 4);
    EXPECT_EQ(satir.getMasrafMerkeziCodeAndDescription(), "M4");

    // A negative reference counts as no lot: it is stored as 0 and the code "L" is not kept.
    satir.setLot(-1, QStringLiteral("L"));
    EXPECT_EQ(satir.getUrunLotRef(), 0);
    EXPECT_EQ(satir.getUrunLotKodu(), "");
}

TEST(FisSatiri, fulfilmentSubLines)
{
    auto satir = boxLine();
    // The place is set on the line before adding, because a new sub-line takes it over from there.
    satir->setRafYeriForKarsilama(7, QStringLiteral("R7"));
    auto sub = satir->addKarsilamaSatiri({.searchText = QStringLiteral("  abc ")});
    // The search text is trimmed and becomes the code. With no quantity given the sub-line starts
    // at 1 box, which is 12 pieces.
    EXPECT_EQ(sub->code, "abc");
    EXPECT_EQ(sub->miktar, 1);
    EXPECT_EQ(sub->bazMiktar, 12);
    EXPECT_EQ(sub->karsilananStokYeri->reference, 7);
    EXPECT_EQ(satir->duzenlenenKarsilamaGuid, sub->getGuid());
    EXPECT_EQ(satir->getKarsilamaSatiriFromGuid(sub->getGuid()), sub);

    auto inPieces = satir->addKarsilamaSatiri(
            {.aciklama = QStringLiteral("hasarlı"), .birim = unit(1, "ADET"), .miktar = 0});
    // Without a search text the code comes from the product. The unit passed in replaces the
    // line's, and an explicit 0 is kept and not turned into the default 1.
    EXPECT_EQ(inPieces->code, "URN-501");
    EXPECT_EQ(inPieces->birim->code, "ADET");
    EXPECT_EQ(inPieces->miktar, 0);
    EXPECT_EQ(inPieces->aciklama, "hasarlı");
    // The sub-line with quantity 0 exists but is not counted as filled, and it adds nothing to the
    // 12 pieces met.
    EXPECT_EQ(satir->getDoluKarsilamaSatirSayisi(), 1);
    EXPECT_EQ(satir->getKarsilananMiktar(), 12);
    satir->clearKarsilamaDuzenleme();
    EXPECT_EQ(satir->duzenlenenKarsilamaGuid, "");

    // Base quantity 10, 3 sent, sub-lines worth 4: 3 left to fulfil.
    FisSatiri counted(FisSatiri::Params{.bazMiktar = 10});
    counted.attributes = std::make_shared<JsonMap>(jsonMap(R"({"quantity_sent": 3})"));
    EXPECT_EQ(counted.getKarsilananMiktar(), 0);
    EXPECT_EQ(counted.karsilama, nullptr); // asking does not make the container
    counted.addKarsilamaSatiri({.miktar = 4});
    // 10 - 3 - 4 = 3 is what is left to fulfil. The remaining quantity from the attributes ignores
    // sub-lines, so it is 10 - 3 = 7.
    EXPECT_EQ(counted.getKarsilanacakMiktar(), 3);
    EXPECT_EQ(counted.getKalanMiktarFromAttributes(), 7);
}

TEST(FisSatiri, clearEmptyKeepsTheLastWhenAllAreEmpty)
{
    struct Case
    {
        std::vector<double> quantities;
        std::vector<double> kept;
    };
    // Sub-lines with quantity 0 go, except that one stays when there is nothing else. NaN is not
    // 0, so it counts as filled and is kept, and an empty container stays empty.
    const Case cases[] = {
            {{0, 0, 0}, {0}},
            {{0, 2, 0}, {2}},
            {{3, 0, 4}, {3, 4}},
            {{std::nan(""), 0}, {std::nan("")}},
            {{}, {}},
    };
    for (const Case &c : cases) {
        TemelFisSatirKarsilama container;
        for (double q : c.quantities) {
            auto sub = std::make_shared<FisSatiri>(FisSatiri::Params{.miktar = q});
            container.satirlar.append(sub);
        }
        // Taken before clearEmpty changes the list, since afterwards it could not be told which
        // sub-line had been last.
        const auto last = container.satirlar.isEmpty() ? nullptr : container.satirlar.last();
        container.clearEmpty();
        ASSERT_EQ(size_t(container.satirlar.size()), c.kept.size());
        for (size_t i = 0; i < c.kept.size(); ++i) {
            const double q = container.satirlar[qsizetype(i)]->miktar;
            // NaN is unequal to itself, so a plain comparison would fail the case in which it is
            // kept.
            EXPECT_TRUE(q == c.kept[i] || (std::isnan(q) && std::isnan(c.kept[i])));
        }
        // Checks by pointer that the survivor of three zeros is the last object, which the
        // quantity alone cannot show.
        if (c.quantities.size() == 3 && c.kept == std::vector<double>{0}) {
            EXPECT_EQ(container.satirlar.first(), last);
        }
    }
}

TEST(FisSatiri, subLineForEdit)
{
    auto satir = boxLine();
    // Asking on a line without sub-lines creates one with quantity 0 and remembers it, so the
    // second call returns the same object and the list stays at one.
    auto first = satir->getKarsilamaSatiriForEdit();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->miktar, 0);
    EXPECT_EQ(satir->getKarsilamaSatiriForEdit(), first);
    EXPECT_EQ(satir->getKarsilama().satirlar.size(), 1);

    // Nothing remembered: only the smart selection looks for a sub-line to merge into.
    first->setMiktar(1);
    satir->clearKarsilamaDuzenleme();
    EXPECT_EQ(satir->getKarsilamaSatiriForEdit(), nullptr);
    // Raising the line to 24 pieces leaves 12 open, since the smart selection needs something left
    // to fulfil.
    satir->setMiktar(2); // 24 pieces, 12 met
    EXPECT_EQ(satir->getKarsilamaSatiriForEdit(true), first);
    // The sub-line found this way is remembered again, so the following edits go to it.
    EXPECT_EQ(satir->duzenlenenKarsilamaGuid, first->getGuid());

    struct Case
    {
        const char *name;
        void (*spoil)(FisSatiri &);
    };
    // Each entry breaks one condition for merging: a note, a shelf place, a different unit or a
    // different fulfilment place keeps the sub-line separate.
    const Case blocked[] = {
            {"note",
             [](FisSatiri &s) {
                 s.aciklama = QStringLiteral("x");
             }},
            {"shelf place",
             [](FisSatiri &s) {
                 s.setRafYeri(3, {});
             }},
            {"other unit",
             [](FisSatiri &s) {
                 s.birim = unit(1, "ADET");
             }},
            {"other fulfilment place",
             [](FisSatiri &s) {
                 s.setRafYeriForKarsilama(5, {});
             }},
    };
    for (const Case &c : blocked) {
        auto line = boxLine();
        line->setMiktar(2);
        // This meets 12 of the 24 pieces, so quantity is still open and a null result can only
        // come from the spoiled condition.
        auto sub = line->addKarsilamaSatiri();
        c.spoil(*sub);
        // Without this the sub-line just added would still be remembered, and the lookup would not
        // depend on whether it can be merged.
        line->clearKarsilamaDuzenleme();
        EXPECT_EQ(line->getKarsilamaSatiriForEdit(true), nullptr) << c.name;
    }

    // Fully met: none, even with a mergeable sub-line.
    auto met = boxLine();
    // 1 box is 12 pieces, and the default sub-line added next meets all 12, so nothing is left
    // open.
    met->setMiktar(1);
    met->addKarsilamaSatiri();
    met->clearKarsilamaDuzenleme();
    EXPECT_EQ(met->getKarsilamaSatiriForEdit(true), nullptr);
}
