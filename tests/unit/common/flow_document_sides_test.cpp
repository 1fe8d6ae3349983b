// The flow state holder's warehouses, customer and smart-barcode result.
#include "shared/base/util_for_map.h"
#include "tests/unit/common/flow_engine_fixture.h"

namespace {

using Docs = FakeErpDocuments;

// Checks how warehouses, the customer and the result of a smart barcode are written into the
// document, and which of these writes are published. The row built here stands for an entry picked
// from a list; its attributes travel with it into the setters. Tests that compare exact publish
// counters in a loop build a new holder for each case, while the smart warehouse test keeps one
// holder and overwrites everything its result depends on. Only the test that reads a warehouse by
// reference asks the server.
SimpleListableItem row(qint64 reference, const char *code, boost::json::object attributes = {})
{
    return SimpleListableItem(reference,
                              QString::fromUtf8(code),
                              QStringLiteral("Açıklama"),
                              std::nullopt,
                              std::nullopt,
                              attributes);
}

class FlowDocumentSidesTest : public FlowEngineTest
{
};

TEST_F(FlowDocumentSidesTest, ListRowsSetTheSideTheDocumentTypeChooses)
{
    struct Case
    {
        TemelFisTurleri type;
        bool toSource;
    };
    // The order control is not a sales document here: its row goes to the target.
    const Case cases[] = {{TemelFisTurleri::satisSiparisKontrol, false},
                          {TemelFisTurleri::satisIrsaliyesi, true},
                          {TemelFisTurleri::satinalmaIrsaliyesi, false},
                          {TemelFisTurleri::sayim, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.type));
        holder = std::make_unique<ProbeFlowHolder>();
        holder->setFisTuru(c.type);
        // The text "true" under force_location turns the shelf requirement on. A row without this
        // attribute turns it off again, as the second call below shows.
        holder->setAmbarFromListableItem(row(9, "D-09", {{"force_location", "true"}}));
        // Bound by reference to the document's own pointers, so both names still show the current
        // warehouse if a setter puts a new object in its place.
        const auto &written = c.toSource ? fis().nereden->ambar : fis().nereye->ambar;
        const auto &other = c.toSource ? fis().nereye->ambar : fis().nereden->ambar;
        EXPECT_EQ(written->reference, 9);
        EXPECT_EQ(written->code, "D-09");
        EXPECT_EQ(written->desc, "Açıklama");
        EXPECT_EQ(written->requiredRafYeriSelection, true);
        EXPECT_EQ(other->reference, 0);
        EXPECT_EQ(holder->published, (std::vector<int>{1}));
        // The same warehouse again changes nothing a screen would see.
        holder->setAmbarFromListableItem(row(9, "D-09"), c.toSource);
        // The flag went from true to false, so the second row was written. Reference and code
        // stayed the same, and that is what decides about publishing.
        EXPECT_EQ(written->requiredRafYeriSelection, false);
        EXPECT_EQ(holder->published, (std::vector<int>{1}));
    }
    // A counting document has no side of its own: a fresh, unstored warehouse.
    holder->setFisTuru(TemelFisTurleri::sayim);
    EXPECT_EQ(holder->getAmbarRef(), 0);
    EXPECT_NE(holder->getAmbar(), holder->getAmbar());
}

TEST_F(FlowDocumentSidesTest, TheSmartWarehouseOfAProductSearch)
{
    struct Case
    {
        TemelFisTurleri type;
        const char *mode;
        qint64 source;
        qint64 target;
        qint64 smart;
    };
    // An order takes the source if it is set, 3 before 7, and falls back to the target when the
    // source is 0. For transfers and shipments in mode "yerlestirme" the target counts alone:
    // source 3 with target 0 still gives 0.
    const Case cases[] = {
            {TemelFisTurleri::satisSiparisi, "", 0, 7, 7},
            {TemelFisTurleri::satisSiparisi, "", 0, 0, 0},
            {TemelFisTurleri::satisSiparisi, "", 3, 7, 3},
            {TemelFisTurleri::ambarTransferi, "okuma", 3, 7, 3},
            {TemelFisTurleri::ambarTransferi, "yerlestirme", 3, 7, 7},
            {TemelFisTurleri::ambarSevkiyati, "yerlestirme", 3, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.type)) + c.mode);
        holder->setFisTuru(c.type);
        // Written for the empty mode too, because the holder is shared and would otherwise keep
        // the mode of an earlier case.
        fis().setAttribute(QString::fromUtf8(c.mode));
        fis().nereden->ambar->reference = c.source;
        fis().nereye->ambar->reference = c.target;
        EXPECT_EQ(holder->getAmbarRefSmart(), c.smart);
    }
}

TEST_F(FlowDocumentSidesTest, WarehouseFromTheServer)
{
    holder->setFisTuru(TemelFisTurleri::satisIrsaliyesi);
    // Without a second argument the document type chooses the side, and a sales delivery note
    // writes the source.
    ASSERT_TRUE(run(holder->setAmbarFromRef(Docs::ambar4)));
    ASSERT_EQ(erp.countOf("Listele/Ambar"), 1);
    const FakeErpRequest request = erp.requestsTo("Listele/Ambar").front();
    EXPECT_EQ(request.fieldNames(), (QStringList{"reference", "bearer"}));
    EXPECT_EQ(request.field("reference"), "4");
    EXPECT_EQ(fis().nereden->ambar->reference, Docs::ambar4);
    EXPECT_EQ(fis().nereden->ambar->requiredRafYeriSelection, true);
    // Two publishes cover the whole read, from busy to ready, with the warehouse in place at the
    // end.
    EXPECT_EQ(holder->published, (std::vector<int>{1, 2}));

    // An explicit false sends the warehouse to the target, whatever side the type would choose.
    ASSERT_TRUE(run(holder->setAmbarFromRef(Docs::ambar4, false)));
    EXPECT_EQ(fis().nereye->ambar->reference, Docs::ambar4);

    // No row, or a refused answer: the warehouse stays, nobody is told, busy ends.
    const auto before = fis().nereden->ambar;
    // The first pass asks for reference 33 and finds no row, the second gets a failure with status
    // 500. The failure has a text, yet the sink must stay empty.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        if (refused)
            erp.script("Listele/Ambar", FakeErpAnswer::failure(500, "Ambar okunamadı."));
        ASSERT_TRUE(run(holder->setAmbarFromRef(33)));
        EXPECT_EQ(fis().nereden->ambar, before);
        EXPECT_FALSE(holder->isPageLoading());
        EXPECT_TRUE(sink->isEmpty());
    }
}

TEST_F(FlowDocumentSidesTest, CustomerFromAListRow)
{
    holder->setCariFromListableItem(row(21, "C-21"));
    EXPECT_EQ(holder->getCariRef(), 21);
    EXPECT_EQ(holder->getCariCodeDesc(), "[ C-21 ] Açıklama");
    // An item without a reference cannot replace the customer, so 21 stays.
    holder->setCariFromListableItem(SimpleListableItem(std::nullopt, QStringLiteral("X")));
    EXPECT_EQ(holder->getCariRef(), 21);
    // Reference 0 keeps the customer but differs from it, so the screen is told.
    EXPECT_EQ(holder->published, (std::vector<int>{1, 2}));
    // Customer 21 is already set, so picking it again adds no publish to the two before.
    holder->setCariFromListableItem(row(21, "C-21"));
    EXPECT_EQ(holder->published, (std::vector<int>{1, 2}));

    fis().cari->description = QString(120, QLatin1Char('x'));
    // The whole text would be 9 characters for "[ C-21 ] " plus 120, so 129. It is cut to 97
    // characters and the three dots, which makes 100.
    EXPECT_EQ(holder->getCariCodeDesc().size(), 100);
    EXPECT_TRUE(holder->getCariCodeDesc().endsWith(QStringLiteral("...")));
}

TEST_F(FlowDocumentSidesTest, SmartResultWritesTheDocument)
{
    struct Case
    {
        const char *name;
        boost::json::object attributes;
        std::function<void(const TemelLojistikFisi &)> check;
    };
    const Case cases[] = {
            {"customer without a code stays",
             {{"cari_ref", 12}, {"cari_code", ""}, {"ettn", "E-1"}},
             [](const TemelLojistikFisi &f) {
                 EXPECT_EQ(f.cari->reference, 5);
                 EXPECT_EQ(f.ettn, "E-1");
             }},
            {"customer and carrier",
             {{"cari_ref", "12"},
              {"cari_code", "C-12"},
              {"cari_desc", "Güney"},
              {"tasiyici_ref", 30},
              {"tasiyici_code", "K-30"}},
             [](const TemelLojistikFisi &f) {
                 EXPECT_EQ(f.cari->reference, 12);
                 EXPECT_EQ(f.cari->code, "C-12");
                 EXPECT_EQ(f.cari->description, "Güney");
                 EXPECT_EQ(f.tasiyici->reference, 30);
             }},
            {"missing ettn empties it",
             {{"aciklama", "Acil"}, {"plaka", "34 AB 12"}, {"fisno", "F-9"}},
             [](const TemelLojistikFisi &f) {
                 EXPECT_EQ(f.ettn, "");
                 EXPECT_EQ(f.description, "Acil");
                 EXPECT_EQ(f.plakaNo, "34 AB 12");
                 EXPECT_EQ(f.voucherNo, "F-9");
             }},
            {"order and picking references",
             {{"siparisRef", 101}, {"reference", 5}, {"tarih", "2026-12-30 10:15:00"}},
             [](const TemelLojistikFisi &f) {
                 EXPECT_EQ(f.reference, 101);
                 EXPECT_EQ(UtilForMap::getAsInt(f.attributes, "toplama_ref", 0), 5);
                 ASSERT_TRUE(f.voucherTime.has_value());
                 EXPECT_EQ(f.voucherTime->date(), QDate(2026, 12, 30));
             }},
            {"other order key",
             {{"siparis_reference", 102}},
             [](const TemelLojistikFisi &f) {
                 EXPECT_EQ(f.reference, 102);
                 EXPECT_FALSE(UtilForMap::hasKey(f.attributes, "toplama_ref"));
                 EXPECT_FALSE(f.voucherTime.has_value());
             }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        holder = std::make_unique<ProbeFlowHolder>();
        fis().cari = std::make_shared<CariHesap>(5, QStringLiteral("C-5"));
        // An old value is needed here, since on an empty field nobody could tell emptying it from
        // leaving it alone.
        fis().ettn = QStringLiteral("eski");
        MyFunctionResult result;
        result.isOk = true;
        result.attributes = c.attributes;
        holder->applySmartResult(result);
        c.check(fis());
        // Applying the result changes the document silently; listeners learn of it only with a
        // later publish.
        EXPECT_TRUE(holder->published.empty());
    }
}

} // namespace
