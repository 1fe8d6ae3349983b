/*
 * Exercises a logistics document with header objects, lines and free attributes: writing it as
 * JSON, reading it back, merging scans into lines, looking lines up and comparing documents. Exact
 * texts are compared with data files, and the reader is fed maps that are copied, moved or parsed
 * into a block. The kind in fisTuru steers both reading and merging, so it has to be set before
 * loadFromMap or a scan when the outcome depends on it. A new document gets a random guid, so
 * tests that compare exact texts put a fixed one in its place.
 */
#include "objects_test_data.h"

#include "shared/base/util_for_json.h"
#include "shared/objects/erp/fisler/temel_lojistik_fisi.h"
#include "shared/objects/erp/temel_fis_satir_karsilama.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// Makes a line from bare references, with no product or unit object passed in. mergeRules uses it
// for the line that is already in the document when the scan arrives.
std::shared_ptr<FisSatiri> line(qint64 urunRef, qint64 birimRef)
{
    auto satir = std::make_shared<FisSatiri>(
            FisSatiri::Params{.birimReference = birimRef, .urunReference = urunRef});
    return satir;
}

// A two-line sales waybill with every header object set.
TemelLojistikFisi salesWaybill()
{
    TemelLojistikFisi fis;
    fis.fisTuru = TemelFisTurleri::satisIrsaliyesi;
    // A fixed guid, since the random one of a new document could not match the data file.
    fis.guid = QStringLiteral("6f1d3c2a-9b7e-4c11-8a2f-0d5e6b7c8d90");
    fis.voucherNo = QStringLiteral("IRS-2024-0042");
    fis.description = QStringLiteral("Merkez sevkiyatı");
    // The time of day does not reach the JSON: the read-back test finds voucherTime as 2024-03-05.
    fis.voucherTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    fis.cari = std::make_shared<CariHesap>(120, QStringLiteral("C-120"));
    fis.cari->description = QStringLiteral("Yıldız Market A.Ş.");
    fis.nereden = std::make_shared<IsyeriAmbar>(
            std::make_shared<Isyeri>(1, QStringLiteral("MRK")),
            std::make_shared<Ambar>(Ambar::Params{.reference = 10, .code = QStringLiteral("A10")}));
    // Same isyeri as nereden but another ambar, 11 instead of 10, so a mix-up of the two sides
    // shows in the JSON.
    fis.nereye = std::make_shared<IsyeriAmbar>(
            std::make_shared<Isyeri>(1, QStringLiteral("MRK")),
            std::make_shared<Ambar>(Ambar::Params{.reference = 11, .code = QStringLiteral("A11")}));
    fis.sevkAdresi = std::make_shared<CariHesapSevkAdresi>(7, QStringLiteral("SVK-7"));
    fis.tasiyici = std::make_shared<CariHesap>(300, QStringLiteral("TAS-1"));
    // The quotes have to be escaped in JSON, and the Turkish letters have to come out as UTF-8,
    // for the byte comparison to hold.
    fis.tasiyici->description = QStringLiteral("Hızlı \"Kargo\"");
    fis.plakaNo = QStringLiteral("34 ABC 123");
    fis.setDefaultStokyeri(42, QStringLiteral("R-01-03"));
    fis.attributes["template"] = "lupradin";
    fis.attributes["cache_info"] = "<b>bilgi</b>";
    fis.attributes["cache_list"] = "<table></table>";

    // One box stands for 12 base pieces, so the 2 boxes set on the first line are 24 pieces.
    auto koli = std::make_shared<UrunBirimi>(
            UrunBirimi::Params{.reference = 2, .code = QStringLiteral("KOLI"), .multiplier = 12});
    auto adet = std::make_shared<UrunBirimi>(
            UrunBirimi::Params{.reference = 1, .code = QStringLiteral("ADET")});
    // The two lines fill different optional parts. This one has a lot, a shelf place and an
    // explicit base unit; the second has a note, a project, a cost centre and a fulfilment row, so
    // the writer meets these parts both set and unset.
    auto first = std::make_shared<FisSatiri>(
            FisSatiri::Params{.reference = 0,
                              .urun = std::make_shared<Urun>(Urun::Params{
                                      .reference = 501, .code = QStringLiteral("URN-501")}),
                              .urunBazBirimi = adet,
                              .urunBirimi = koli});
    first->setMiktar(2);
    first->setLot(9001, QStringLiteral("LOT-24A"));
    first->setRafYeri(42, QStringLiteral("R-01-03"));

    // This unit is described by a divider where the box has a multiplier, and the line using it is
    // given no base unit.
    auto gram = std::make_shared<UrunBirimi>(UrunBirimi::Params{
            .reference = 5, .code = QStringLiteral("GR"), .divider = 1000, .amountPrecision = 0});
    auto second = std::make_shared<FisSatiri>(
            FisSatiri::Params{.code = QStringLiteral("URN-502"),
                              .reference = 77,
                              .urun = std::make_shared<Urun>(Urun::Params{
                                      .reference = 502, .code = QStringLiteral("URN-502")}),
                              .urunBirimi = gram});
    second->setMiktar(250);
    second->aciklama = QStringLiteral("Kırılacak");
    second->setProjeHesabi(3, QStringLiteral("PRJ-3"), QStringLiteral("Bahar"));
    second->setMasrafMerkezi(4, QStringLiteral("MM-4"));
    second->setRafYeriForKarsilama(43, QStringLiteral("R-01-04"));
    // The search text has blanks on both sides, and the amount of 100 covers part of the line's
    // 250.
    second->addKarsilamaSatiri({.miktar = 100, .searchText = QStringLiteral("  8690000000011 ")});

    fis.satirlar = {first, second};
    return fis;
}

} // namespace

TEST(TemelLojistikFisi, salesWaybillJsonIsByteExact)
{
    const TemelLojistikFisi fis = salesWaybill();
    // Compared as bytes, so the order of keys, the escaping, the number format and the encoding
    // all count. Only blanks at the two ends of the data file are ignored.
    EXPECT_EQ(fis.toJsonString().toUtf8(), objectsTestData("irsaliye_satis.json"));
    // The document keeps its cached HTML; only the JSON leaves it out.
    EXPECT_TRUE(fis.attributes.contains("cache_info"));
}

// Writes, reads and writes again, then compares the two JSON maps key by key. Comparing the
// documents with == would not do, because the reader builds new header objects and equality looks
// at their identity.
TEST(TemelLojistikFisi, salesWaybillReadBackKeepsWhatTheReaderTakes)
{
    const TemelLojistikFisi written = salesWaybill();
    const JsonMap json = written.toJson();

    TemelLojistikFisi read;
    // Has to be set before the load, because loadFromMap takes nereden and nereye for sales kinds
    // and skips them for a purchase waybill.
    read.fisTuru = TemelFisTurleri::satisIrsaliyesi;
    read.loadFromMap(json);
    const JsonMap again = read.toJson();

    for (const char *key : {"fis_turu",
                            "reference",
                            "voucherNo",
                            "cari",
                            "nereden",
                            "nereye",
                            "sevkAdresi",
                            "tasiyici"})
        EXPECT_EQ(UtilForJson::toJsonText(again.at(key)), UtilForJson::toJsonText(json.at(key)))
                << key;
    // Stops the test on a wrong count, as the loop below indexes both lines and would run past the
    // end.
    ASSERT_EQ(read.satirlar.size(), 2);
    const auto &linesBefore = json.at("satirlar").as_array();
    const auto &linesAfter = again.at("satirlar").as_array();
    for (size_t i = 0; i < 2; ++i) {
        for (const char *key :
             {"reference", "code", "urun", "miktar", "bazMiktar", "stokyeri", "karsilananStokYeri"})
            EXPECT_EQ(UtilForJson::toJsonText(linesAfter[i].at(key)),
                      UtilForJson::toJsonText(linesBefore[i].at(key)))
                    << i << key;
        EXPECT_EQ(read.satirlar[int(i)]->sortIndex, int(i) + 1);
    }
    // Header texts the reader does not take as fields come back as attributes.
    EXPECT_EQ(again.at("description"), "");
    EXPECT_EQ(read.attributes.at("description"), "Merkez sevkiyatı");
    EXPECT_EQ(read.attributes.at("voucherTime"), "2024-03-05");
    EXPECT_EQ(read.attributes.at("plakaNo"), "34 ABC 123");
    // The JSON carries a guid too, but the reader does not take it over, so a document read back
    // has another identity than the one written.
    EXPECT_NE(read.guid, written.guid);
}

TEST(TemelLojistikFisi, newDocumentJson)
{
    const TemelLojistikFisi fis;
    const QString text = fis.toJsonString();
    // Anchored at both ends with the keys in written order, so an added, missing or moved key
    // fails. The guid changes from run to run, so only its form is checked: a 4 opening the third
    // group and 8, 9, a or b opening the fourth, as in a random UUID. Header objects that were not
    // set are written as objects with reference 0, not as null.
    static const QRegularExpression pattern(QStringLiteral(
            R"(^\{"fis_turu":"\?","fis_turu_alt":"","reference":0,"voucherNo":"","description":"",)"
            R"("voucherTime":"","guid":"[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}",)"
            R"("cari":\{"reference":0,"code":"","description":""\},)"
            R"("nereden":\{"isyeri":\{"reference":0,"code":""\},"ambar":\{"reference":0,"code":""\}\},)"
            R"("nereye":\{"isyeri":\{"reference":0,"code":""\},"ambar":\{"reference":0,"code":""\}\},)"
            R"("sevkAdresi":\{"reference":0,"code":""\},"satirlar":\[\],)"
            R"("tasiyici":\{"reference":0,"code":"","description":""\},"plakaNo":"","ettn":"",)"
            R"("fis_default_stokyeri_ref":0,"attributes":\{\}\}$)"));
    EXPECT_TRUE(pattern.match(text).hasMatch()) << text.toStdString();
}

// Ties each kind to the text written as fis_turu, to its enumerator name and to its group.
// satinalmaSiparisi and satinalmaTeklifi are written as "?", the same as bilinmiyor, so the text
// alone does not tell these three apart.
TEST(TemelLojistikFisi, everyKindHasItsTypeStringAndGroup)
{
    struct Case
    {
        TemelFisTurleri kind;
        const char *typeString;
        const char *name;
        // No kind is in both groups, and several, such as transfers and counts, are in neither. A
        // false isSatis() therefore does not mean a purchase.
        bool satis;
        bool satinalma;
    };
    const Case cases[] = {
            {TemelFisTurleri::satisSiparisi, "siparis_satis", "satisSiparisi", true, false},
            {TemelFisTurleri::satisIrsaliyesi, "irsaliye_satis", "satisIrsaliyesi", true, false},
            {TemelFisTurleri::satisFaturasi, "fatura_satis", "satisFaturasi", true, false},
            {TemelFisTurleri::satisTeklifi, "satis_teklifi", "satisTeklifi", true, false},
            {TemelFisTurleri::satisSiparisKontrol,
             "siparis_dogrulama",
             "satisSiparisKontrol",
             true,
             false},
            {TemelFisTurleri::toplamaFisi, "kavrento_toplama_fisi", "toplamaFisi", false, false},
            {TemelFisTurleri::satinalmaSiparisi, "?", "satinalmaSiparisi", false, true},
            {TemelFisTurleri::satinalmaIrsaliyesi,
             "irsaliye_satinalma",
             "satinalmaIrsaliyesi",
             false,
             true},
            {TemelFisTurleri::satinalmaFaturasi,
             "satinalma_faturasi",
             "satinalmaFaturasi",
             false,
             true},
            {TemelFisTurleri::satinalmaTeklifi, "?", "satinalmaTeklifi", false, true},
            {TemelFisTurleri::ambarTransferi, "ambar_transferi", "ambarTransferi", false, false},
            {TemelFisTurleri::ambarSevkiyati, "ambar_sevkiyati", "ambarSevkiyati", false, false},
            {TemelFisTurleri::talepFisi, "talep", "talepFisi", false, false},
            {TemelFisTurleri::sayim, "sayim", "sayim", false, false},
            {TemelFisTurleri::bilinmiyor, "?", "bilinmiyor", false, false},
    };
    for (const Case &c : cases) {
        TemelLojistikFisi fis;
        fis.fisTuru = c.kind;
        EXPECT_EQ(fis.getFisTuruAsString(), QLatin1String(c.typeString)) << c.name;
        EXPECT_EQ(fis.toJson().at("fis_turu"), c.typeString) << c.name;
        EXPECT_EQ(temelFisTuruName(c.kind),
                  QStringLiteral("TemelFisTurleri.") + QLatin1String(c.name));
        EXPECT_EQ(fis.isSatis(), c.satis) << c.name;
        EXPECT_EQ(fis.isSatinalma(), c.satinalma) << c.name;
    }
}

TEST(TemelLojistikFisi, warehousesAreReadOnlyForSalesKinds)
{
    // nereye comes without an isyeri here, and its ambar is still expected to be read.
    const JsonMap answer = jsonMap(R"({"nereden": {"isyeri": {"reference": 1, "code": "MRK"},
                                                   "ambar": {"reference": 10, "code": "A10"}},
                                       "nereye": {"ambar": {"reference": 11, "code": "A11"}}})");
    // For a purchase waybill the two keys are dropped altogether: the references stay 0 and
    // nothing is left in the attributes either.
    TemelLojistikFisi purchase;
    purchase.fisTuru = TemelFisTurleri::satinalmaIrsaliyesi;
    purchase.loadFromMap(answer);
    EXPECT_EQ(purchase.nereden->ambar->reference, 0);
    EXPECT_EQ(purchase.nereye->ambar->reference, 0);
    EXPECT_FALSE(purchase.attributes.contains("nereden"));
    EXPECT_FALSE(purchase.attributes.contains("nereye"));

    TemelLojistikFisi sales;
    sales.fisTuru = TemelFisTurleri::satisIrsaliyesi;
    sales.loadFromMap(answer);
    EXPECT_EQ(sales.nereden->isyeri->code, "MRK");
    EXPECT_EQ(sales.nereden->ambar->reference, 10);
    EXPECT_EQ(sales.nereye->ambar->reference, 11);

    // The source warehouse can also arrive as "facility" inside "from". Its reference is the text
    // "12" here and is read as the number 12. The "from" key is used and still stays among the
    // attributes.
    TemelLojistikFisi fromKey;
    fromKey.fisTuru = TemelFisTurleri::satisFaturasi;
    fromKey.loadFromMap(jsonMap(R"({"from": {"facility": {"reference": "12", "code": "A12"}}})"));
    EXPECT_EQ(fromKey.nereden->ambar->reference, 12);
    EXPECT_TRUE(fromKey.attributes.contains("from"));
}

TEST(TemelLojistikFisi, serverAnswerIsReadTolerantly)
{
    TemelLojistikFisi fis;
    fis.fisTuru = TemelFisTurleri::satisSiparisi;
    fis.attributes["kept"] = 1;
    fis.loadFromMap(objectsTestMap("siparis_satis_answer.json"));

    EXPECT_EQ(fis.reference, 8812);
    // voucherNo fills the field and is also kept as an attribute, which the loop over the kept
    // keys checks.
    EXPECT_EQ(fis.voucherNo, "SS-17");
    EXPECT_EQ(fis.cari->reference, 120);
    EXPECT_EQ(fis.cari->code, "C-120");
    EXPECT_EQ(fis.cari->description, "Yıldız Market");
    EXPECT_EQ(fis.tasiyici->code, "TAS-9");
    EXPECT_EQ(fis.nereden->isyeri->reference, 2);
    EXPECT_EQ(fis.nereden->ambar->code, "A20");
    EXPECT_EQ(fis.sevkAdresi->reference, 0); // a text is no object
    // Leftover keys land in the attributes, nulls do not; earlier attributes stay.
    for (const char *key : {"kept", "voucherNo", "tasiyici_info", "description", "ozel_alan"})
        EXPECT_TRUE(fis.attributes.contains(key)) << key;
    // Keys the reader handles itself do not become attributes. That holds for sevkAdresi too,
    // although its text could not be used as an address.
    for (const char *key : {"reference", "party", "facPack", "lines", "sevkAdresi", "bos"})
        EXPECT_FALSE(fis.attributes.contains(key)) << key;
    EXPECT_EQ(fis.description, ""); // not a field the reader takes

    // The lines are dereferenced by index below, so a wrong count has to end the test here.
    ASSERT_EQ(fis.satirlar.size(), 3);
    const auto &a = *fis.satirlar[0];
    EXPECT_EQ(a.reference, 31);
    EXPECT_EQ(a.code, "K-1");
    EXPECT_EQ(a.urun->reference, 501);
    EXPECT_EQ(a.urun->baseUnit->code, "ADET");
    EXPECT_EQ(a.birim->reference, 2);
    EXPECT_EQ(a.birim->multiplier, 12);
    EXPECT_EQ(a.miktar, 3);
    // Worked out from the unit: 3 boxes with multiplier 12 are 36 base pieces.
    EXPECT_EQ(a.bazMiktar, 36);
    EXPECT_EQ(a.aciklama, "not");
    EXPECT_EQ(a.stokYeri->code, "R-9");
    EXPECT_EQ(a.sortIndex, 5);
    EXPECT_EQ(a.getGonderilenMiktarFromAttributes(), 1);
    const auto &b = *fis.satirlar[1];
    EXPECT_EQ(b.urun->code, "URN-502");
    // A quantity of the wrong type falls back to 0, and the line itself is kept.
    EXPECT_EQ(b.miktar, 0); // mistyped
    EXPECT_EQ(b.sortIndex, 2);
    EXPECT_EQ(fis.satirlar[2]->sortIndex, 3);
}

TEST(TemelLojistikFisi, serverAnswerWritesTheExpectedJson)
{
    TemelLojistikFisi fis;
    fis.fisTuru = TemelFisTurleri::satisSiparisi;
    fis.loadFromMap(objectsTestMap("siparis_satis_answer.json"));
    // Replaces the random guid after the load, so that the written text can equal the data file.
    fis.guid = QStringLiteral("00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(fis.toJsonString().toUtf8(), objectsTestData("siparis_satis_written.json"));
}

// A kept map is copied, a handed-over one taken apart, one parsed into a block shares it: all
// three read the same document, and the text written straight is toMap()'s.
TEST(TemelLojistikFisi, everyReadingPathGivesTheSameDocument)
{
    const JsonMap answer = objectsTestMap("siparis_satis_answer.json");
    const QByteArray bytes = objectsTestData("siparis_satis_answer.json");
    // The forwarding reference keeps the kind of argument intact: a const map reaches loadFromMap
    // as one to copy from, a moved map as one that may be taken apart. Taking the map by value
    // would send every call down the same path.
    const auto read = [](auto &&map) {
        auto fis = std::make_unique<TemelLojistikFisi>();
        fis->fisTuru = TemelFisTurleri::satisSiparisi;
        fis->loadFromMap(std::forward<decltype(map)>(map));
        fis->guid = QStringLiteral("00000000-0000-4000-8000-000000000000");
        return fis;
    };
    std::optional<JsonValue> block = UtilForJson::parseIntoBlock(
            std::string_view(bytes.constData(), size_t(bytes.size())));
    // Comes before block is dereferenced below, which is not allowed on an empty optional.
    ASSERT_TRUE(block);
    // answer is const, so std::move on it would still lead to a copy. The moving path needs this
    // separate map that may be changed.
    JsonMap moved = answer;
    // The document read by copying is the yardstick; the moved and the block readings are each
    // compared with it.
    const auto kept = read(answer);
    std::vector<std::unique_ptr<TemelLojistikFisi>> others;
    others.push_back(read(std::move(moved)));
    others.push_back(read(std::move(block->as_object())));
    EXPECT_EQ(kept->toJsonString(), UtilForJson::toJsonText(kept->toMap()));
    for (const auto &other : others) {
        EXPECT_EQ(other->toJsonString(), kept->toJsonString());
        EXPECT_EQ(other->attributes, kept->attributes);
        ASSERT_EQ(other->satirlar.size(), kept->satirlar.size());
        for (qsizetype i = 0; i < kept->satirlar.size(); ++i) {
            // Dereferenced on both sides, because comparing the pointers would compare addresses,
            // and those differ between two documents.
            EXPECT_EQ(*other->satirlar[i]->attributes, *kept->satirlar[i]->attributes) << i;
            const auto &extra = other->satirlar[i]->extraAttributes;
            const auto &keptExtra = kept->satirlar[i]->extraAttributes;
            // extraAttributes may be null. Both sides must agree on that before the contents are
            // compared, or one of them could be dereferenced while null.
            ASSERT_EQ(bool(extra), bool(keptExtra));
            if (extra) {
                EXPECT_EQ(*extra, *keptExtra);
            }
        }
    }
}

TEST(TemelLojistikFisi, presentButNullLineListGivesNoLines)
{
    TemelLojistikFisi fis;
    // A satirlar key that is present decides the matter even when it is null: the one line under
    // "lines" is not used as a substitute.
    fis.loadFromMap(jsonMap(R"({"satirlar": null, "lines": [{"reference": 1}]})"));
    EXPECT_TRUE(fis.satirlar.isEmpty());
    // Without satirlar the reader turns to "lines". A sortIndex of 0 counts as not given, like a
    // missing one, so the lines get their places, 1 and 2.
    fis.loadFromMap(jsonMap(R"({"lines": [{"sortIndex": 0}, {}]})"));
    ASSERT_EQ(fis.satirlar.size(), 2);
    EXPECT_EQ(fis.satirlar[0]->sortIndex, 1);
    EXPECT_EQ(fis.satirlar[1]->sortIndex, 2);
}

// clear() gives a new guid, empties the lines and resets the cari, the warehouse and the delivery
// address. The reference, voucher number, carrier, default shelf place and attributes stay, so a
// cleared document is not the same as a new one.
TEST(TemelLojistikFisi, clearResetsOnlyWhatAReloadReplaces)
{
    TemelLojistikFisi fis = salesWaybill();
    const QString oldGuid = fis.guid;
    // salesWaybill() leaves the reference at 0, which could not show whether clear() keeps it or
    // resets it.
    fis.reference = 5;
    fis.clear();
    EXPECT_NE(fis.guid, oldGuid);
    EXPECT_TRUE(fis.satirlar.isEmpty());
    EXPECT_EQ(fis.cari->reference, 0);
    EXPECT_EQ(fis.nereden->ambar->reference, 0);
    EXPECT_EQ(fis.sevkAdresi->reference, 0);
    EXPECT_EQ(fis.reference, 5);
    EXPECT_EQ(fis.voucherNo, "IRS-2024-0042");
    EXPECT_EQ(fis.tasiyici->reference, 300);
    EXPECT_EQ(fis.getDefaultStokyeriRef(), 42);
    EXPECT_TRUE(fis.attributes.contains("template"));
}

// Places one line in a document and scans against it twice: getBenzerSatir only searches, while
// getBenzerSatirVeyaOlustur merges into the line it finds or adds a new one.
TEST(TemelLojistikFisi, mergeRules)
{
    struct Case
    {
        const char *name;
        TemelFisTurleri kind;
        // The product and unit references belong to the scan. The fields from aciklama to lotRef
        // are set on the existing line, where 0 or an empty text means that nothing is set.
        qint64 urunRef;
        qint64 birimRef;
        QString aciklama;
        qint64 karsilananYer;
        qint64 yerlestirmeYer;
        qint64 stokYeri;
        qint64 lotRef;
        bool similar; // getBenzerSatir finds the line
        // Differs from similar just for the purchase waybill and purchase invoice: the line is
        // found, yet the scan still gets a line of its own.
        bool merges;  // the scan goes into it
    };
    // The existing line: product 501 in unit 2.
    const Case cases[] = {
            {"same product and unit",
             TemelFisTurleri::satisIrsaliyesi,
             501,
             2,
             {},
             0,
             0,
             0,
             0,
             true,
             true},
            {"unit 0 takes any unit",
             TemelFisTurleri::satisIrsaliyesi,
             501,
             0,
             {},
             0,
             0,
             0,
             0,
             true,
             true},
            {"other unit", TemelFisTurleri::satisIrsaliyesi, 501, 3, {}, 0, 0, 0, 0, false, false},
            {"negative unit",
             TemelFisTurleri::satisIrsaliyesi,
             501,
             -1,
             {},
             0,
             0,
             0,
             0,
             false,
             false},
            {"other product",
             TemelFisTurleri::satisIrsaliyesi,
             502,
             2,
             {},
             0,
             0,
             0,
             0,
             false,
             false},
            {"product 0", TemelFisTurleri::satisIrsaliyesi, 0, 0, {}, 0, 0, 0, 0, false, false},
            {"note blocks",
             TemelFisTurleri::satisIrsaliyesi,
             501,
             2,
             "not",
             0,
             0,
             0,
             0,
             false,
             false},
            {"fulfilment place blocks",
             TemelFisTurleri::satisIrsaliyesi,
             501,
             2,
             {},
             4,
             0,
             0,
             0,
             false,
             false},
            {"placement place blocks",
             TemelFisTurleri::ambarTransferi,
             501,
             2,
             {},
             0,
             4,
             0,
             0,
             false,
             false},
            {"own shelf place and lot do not matter",
             TemelFisTurleri::sayim,
             501,
             2,
             {},
             0,
             0,
             4,
             9,
             true,
             true},
            {"purchase waybill never merges",
             TemelFisTurleri::satinalmaIrsaliyesi,
             501,
             2,
             {},
             0,
             0,
             0,
             0,
             true,
             false},
            {"purchase invoice never merges",
             TemelFisTurleri::satinalmaFaturasi,
             501,
             0,
             {},
             0,
             0,
             0,
             0,
             true,
             false},
    };
    // The same product data goes with every scan, even those asking for product 502 or 0. The
    // search by getBenzerSatir gets the two references and not this map.
    const JsonMap urunMap = jsonMap(R"({"reference": 501, "code": "URN-501",
        "baseunit": {"reference": 1, "code": "ADET"},
        "units": [{"reference": 2, "code": "KOLI", "multiplier": 12},
                  {"reference": 3, "code": "PAKET", "multiplier": 6}]})");
    for (const Case &c : cases) {
        TemelLojistikFisi fis;
        fis.fisTuru = c.kind;
        auto existing = line(501, 2);
        existing->aciklama = c.aciklama;
        existing->setRafYeriForKarsilama(c.karsilananYer, {});
        existing->setRafYeriForYerlestirme(c.yerlestirmeYer, {});
        existing->setRafYeri(c.stokYeri, {});
        existing->setLot(c.lotRef, {});
        // With 1 already there and a scan of 1, the quantity tells the outcome: 2 after a merge, 1
        // on a new line.
        existing->miktar = 1;
        fis.satirlar = {existing};

        // Asked before the merging call, which may change the line or add another. The comparison
        // is by pointer, so an equal but different line would not count as found.
        const bool found = fis.getBenzerSatir(c.urunRef, c.birimRef) == existing;
        EXPECT_EQ(found, c.similar) << c.name;
        auto result = fis.getBenzerSatirVeyaOlustur(c.urunRef, c.birimRef, urunMap, 1);
        EXPECT_EQ(result == existing, c.merges) << c.name;
        EXPECT_EQ(fis.satirlar.size(), c.merges ? 1 : 2) << c.name;
        // Merged or new, the line that took the scan becomes the one being edited.
        EXPECT_EQ(fis.getSatirForEdit(), result) << c.name;
        EXPECT_EQ(result->miktar, c.merges ? 2 : 1) << c.name;
    }
}

TEST(TemelLojistikFisi, scansBecomeLinesWithTheProductUnits)
{
    const JsonMap urunMap = jsonMap(R"({"reference": 501, "code": "URN-501",
        "baseunit": {"reference": 1, "code": "ADET"},
        "units": [{"reference": 2, "code": "KOLI", "multiplier": 12}]})");
    TemelLojistikFisi fis;
    fis.fisTuru = TemelFisTurleri::satisIrsaliyesi;
    // There is no line yet, so this scan creates one and takes its units from the product data: 1
    // box of 12 gives a base quantity of 12.
    auto first = fis.getBenzerSatirVeyaOlustur(501, 2, urunMap, 1);
    EXPECT_EQ(first->birim->code, "KOLI");
    EXPECT_EQ(first->bazBirim->code, "ADET");
    EXPECT_EQ(first->bazMiktar, 12);
    // With a unit object of its own, the line can change its unit without altering the product's
    // list.
    EXPECT_NE(first->birim, first->urun->getBirimWithRef(2)); // a copy

    // Same product, same unit: one line with quantity 2.
    EXPECT_EQ(fis.getBenzerSatirVeyaOlustur(501, 2, urunMap, 1), first);
    EXPECT_EQ(first->miktar, 2);
    // The base quantity follows the merge: 2 boxes of 12 are 24.
    EXPECT_EQ(first->bazMiktar, 24);

    // Unit 0 merges into the box line and gives it the base unit: 2 + 3 pieces.
    EXPECT_EQ(fis.getBenzerSatirVeyaOlustur(501, 0, urunMap, 3), first);
    EXPECT_EQ(first->birim->code, "ADET");
    EXPECT_EQ(first->miktar, 5);
    // The base quantity is worked out again with the new unit, so it becomes 5 and the earlier 24
    // does not carry over.
    EXPECT_EQ(first->bazMiktar, 5);

    // No quantity leaves the quantities alone.
    EXPECT_EQ(fis.getBenzerSatirVeyaOlustur(501, 0, urunMap, std::nullopt)->miktar, 5);
    // A negative quantity is treated like none at all; it does not subtract.
    EXPECT_EQ(fis.getBenzerSatirVeyaOlustur(501, 0, urunMap, -2)->miktar, 5);

    TemelLojistikFisi purchase;
    purchase.fisTuru = TemelFisTurleri::satinalmaIrsaliyesi;
    // Two identical scans on a purchase waybill stay two lines with quantity 1 each, where the
    // sales waybill above joined them.
    purchase.getBenzerSatirVeyaOlustur(501, 2, urunMap, 1);
    purchase.getBenzerSatirVeyaOlustur(501, 2, urunMap, 1);
    ASSERT_EQ(purchase.satirlar.size(), 2);
    EXPECT_EQ(purchase.satirlar[1]->miktar, 1);
}

TEST(TemelLojistikFisi, lineLookups)
{
    TemelLojistikFisi fis;
    // With no lines present, false hands out a line that is not part of the document, so whatever
    // is written to it does not show up in satirlar.
    auto detached = fis.getSatir(false);
    EXPECT_TRUE(fis.satirlar.isEmpty());
    EXPECT_EQ(detached->miktar, 0);
    auto created = fis.getSatir(true);
    ASSERT_EQ(fis.satirlar.size(), 1);
    // Once a line exists, true returns that line and does not add another.
    EXPECT_EQ(fis.getSatir(true), created);
    EXPECT_EQ(fis.satirlar.size(), 1);

    EXPECT_EQ(fis.getSatirFromReference(0), nullptr); // even though the line has reference 0
    auto referenced = std::make_shared<FisSatiri>(FisSatiri::Params{.reference = 17});
    fis.satirlar.append(referenced);
    EXPECT_EQ(fis.getSatirFromReference(17), referenced);
    // A line can also be addressed by the text "reference:" followed by its reference, so this
    // finds the same line as the number 17 does.
    EXPECT_EQ(fis.getSatirFromGuid(QStringLiteral("reference:17")), referenced);
    EXPECT_EQ(fis.getSatirFromGuid({}), nullptr);

    EXPECT_EQ(fis.getSatirForEdit(), nullptr);
    // The line being edited is remembered by its guid, not by a pointer. While that guid is empty,
    // as in the check above, getSatirForEdit gives null.
    fis.duzenlenenSatirGuid = referenced->getGuid();
    // Adding a fulfilment row also marks that row as being edited on the line. clearSatirDuzenleme
    // has to remove this mark together with the document's own, as the last checks show.
    referenced->addKarsilamaSatiri();
    EXPECT_FALSE(referenced->duzenlenenKarsilamaGuid.isEmpty());
    EXPECT_EQ(fis.getSatirForEdit(), referenced);
    fis.clearSatirDuzenleme();
    EXPECT_EQ(fis.getSatirForEdit(), nullptr);
    EXPECT_TRUE(referenced->duzenlenenKarsilamaGuid.isEmpty());
}

TEST(TemelLojistikFisi, modesDefaultsAndTargetWarehouse)
{
    TemelLojistikFisi fis;
    fis.fisTuru = TemelFisTurleri::ambarTransferi;
    // With no mode set, a transfer answers "okuma", which does not count as placement.
    EXPECT_EQ(fis.getAttributeAsString(), "okuma");
    EXPECT_FALSE(fis.isAmbarTransferiOkumaModuYerlestirme());
    fis.setAttribute(QStringLiteral("yerlestirme"));
    EXPECT_TRUE(fis.isAmbarTransferiOkumaModuYerlestirme());
    fis.fisTuru = TemelFisTurleri::ambarSevkiyati;
    EXPECT_TRUE(fis.isAmbarTransferiOkumaModuYerlestirme());
    fis.fisTuru = TemelFisTurleri::sayim;
    // The mode is still "yerlestirme" at this point, so it is the kind alone that turns the answer
    // to false.
    EXPECT_FALSE(fis.isAmbarTransferiOkumaModuYerlestirme());

    EXPECT_EQ(fis.getDefaultStokyeriRef(), 0);
    EXPECT_EQ(fis.getDefaultStokyeriCode(), "");
    fis.setDefaultStokyeri(8, QStringLiteral("R-8"));
    EXPECT_EQ(fis.getDefaultStokyeriRef(), 8);
    EXPECT_EQ(fis.getDefaultStokyeriCode(), "R-8");
    EXPECT_EQ(fis.toJson().at("fis_default_stokyeri_ref"), 8);

    // The argument of getHedefAmbarRef is a fallback. With nereye at 11, a sales waybill still
    // returns the 7 passed in, while a purchase invoice returns 11. Once nereye is 0, the purchase
    // invoice falls back to 7 as well.
    fis.nereye->ambar->reference = 11;
    fis.fisTuru = TemelFisTurleri::satisIrsaliyesi;
    EXPECT_EQ(fis.getHedefAmbarRef(7), 7);
    fis.fisTuru = TemelFisTurleri::satinalmaFaturasi;
    EXPECT_EQ(fis.getHedefAmbarRef(7), 11);
    fis.nereye->ambar->reference = 0;
    EXPECT_EQ(fis.getHedefAmbarRef(7), 7);
}

TEST(TemelLojistikFisi, equality)
{
    TemelLojistikFisi a;
    // The copy points to the same header objects as a. nereye is compared by identity, so this
    // sharing is what makes the two equal.
    TemelLojistikFisi b = a;
    b.guid = QStringLiteral("other"); // not one of the compared values
    EXPECT_TRUE(a == b);
    // Equal documents must have equal hash codes, so a value left out of the comparison, like
    // guid, has to stay out of hashCode() too.
    EXPECT_EQ(a.hashCode(), b.hashCode());
    b.attributes["x"] = 1;
    EXPECT_FALSE(a == b);
    // Makes the two equal again, so that the next change is tested on its own.
    b = a;
    b.nereye = std::make_shared<IsyeriAmbar>(); // an equal-looking but other object
    EXPECT_FALSE(a == b);
    b = a;
    // The list itself is copied with the document, so the append lengthens b's list and leaves a's
    // as it was.
    b.satirlar.append(std::make_shared<FisSatiri>());
    EXPECT_FALSE(a == b);
}
