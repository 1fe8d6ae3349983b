// The sales waybill's state holder against the fake document world: start, the bottom menu's
// rules, back steps, scans of products and shelf places, the shelf rule and the saved document.
#include "app/features/satis/cubit_for_satis_irsaliye.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "tests/support/request_settle.h"
#include "tests/unit/common/document_flow_fixture.h"

#include <gmock/gmock.h>

namespace {

using Docs = FakeErpDocuments;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests start from a flow that is already built and started in warehouse 4, and the helpers below
// put it into the state a case needs. Most tests then act through tap(), back() or scan() and look
// at three things: the page, the messages in sink and the requests the fake server received.
class SatisIrsaliyeTest : public DocumentFlowTest<CubitForSatisIrsaliye>
{
protected:
    SatisIrsaliyeTest()
        : DocumentFlowTest(Docs::ambar4)
    {
        // The flow is built in the constructor, so a test body finds it on page "cari". Tests that
        // need a clean flow per case call make() again.
        make();
    }

    void withCustomer()
    {
        // The customer is set straight from a list item, so no search request shows up in the
        // server's log. Reference 21 is what lifts the "customer first" refusal of the menu.
        SimpleListableItem item;
        item.reference = 21;
        item.code = QStringLiteral("C-21");
        waybill->setCariFromListableItem(item);
    }
    void inWarehouse(qint64 reference)
    {
        // ASSERT_TRUE leaves only this helper when it fails, not the calling test. The log is
        // cleared after the warehouse read, so request counts in a test start behind it.
        ASSERT_TRUE(run(waybill->setAmbarFromRef(reference)));
        erp.clearRequests();
    }

    // This is a reference to the base fixture's own pointer, not a second flow. Assigning or
    // resetting it therefore changes what page(), doc() and the other base helpers work on.
    std::unique_ptr<CubitForSatisIrsaliye> &waybill = flow;
};

TEST_F(SatisIrsaliyeTest, StartsOnTheHeaderWithTheSignedInWarehouse)
{
    // The constructor's flow has already read its warehouse. Without this the counts below would
    // include that read.
    erp.clearRequests();
    // The answer is held for 300 ms on the fake clock, which gives the test a stretch in which the
    // page is already shown but the warehouse is still loading.
    erp.setHandler("Listele/Ambar", [](const FakeErpRequest &) {
        return FakeErpAnswer::envelope({{"lines",
                                         {{{"reference", Docs::ambar4},
                                           {"code", "D-04"},
                                           {"attributes", {{"force_location", true}}}}}}})
                .after(300);
    });
    // Built by hand instead of with make(), so that the state before onInit(), page "init", can be
    // seen at all.
    waybill = std::make_unique<CubitForSatisIrsaliye>();
    EXPECT_EQ(doc().fisTuru, TemelFisTurleri::satisIrsaliyesi);
    EXPECT_EQ(page(), "init");
    // The start is kept as a pending result. The page must turn to "cari" at once, without waiting
    // for the warehouse's answer.
    auto done = start(waybill->onInit());
    EXPECT_EQ(page(), "cari");
    EXPECT_EQ(waybill->getMenuIndex(), 0);
    // The request has to reach the server before the clock moves, as the 300 ms belong to its
    // answer. Until then reference 0 stands for "no warehouse yet".
    ASSERT_TRUE(QTest::qWaitFor([&] { return erp.countOf("Listele/Ambar") == 1; }, 5000));
    EXPECT_TRUE(waybill->isPageLoading());
    EXPECT_EQ(waybill->getAmbar()->reference, 0);
    clock->advance(300);
    ASSERT_TRUE(waitFor(done));
    EXPECT_FALSE(waybill->isPageLoading());
    EXPECT_EQ(waybill->getAmbar()->code, "D-04");
    // The row's "force_location" attribute becomes the flag that makes a shelf place compulsory on
    // lines in this warehouse.
    EXPECT_TRUE(waybill->getAmbar()->requiredRafYeriSelection);
    EXPECT_EQ(erp.requestsTo("Listele/Ambar").front().field("reference"), "4");
    EXPECT_EQ(erp.countOf("Listele/Ambar"), 1);

    // A failed read leaves the warehouse empty and the page usable.
    erp.setHandler("Listele/Ambar",
                   [](const FakeErpRequest &) { return FakeErpAnswer::failure(500, "Hata"); });
    // make() runs the same start against the failing handler just set. The loading flag must be
    // down again even though nothing was read.
    make();
    EXPECT_EQ(waybill->getAmbar()->reference, 0);
    EXPECT_FALSE(waybill->isPageLoading());
    EXPECT_EQ(page(), "cari");
}

TEST_F(SatisIrsaliyeTest, TheBottomMenuAndItsRules)
{
    // The position of a caption is the index that tap() sends: 0 customer, 1 products, 2 check, 3
    // save. The table below relies on this order.
    QStringList captions;
    for (const SimpleMenuItem &item : waybill->getBottomMenuList())
        captions << item.caption;
    EXPECT_EQ(captions, (QStringList{"Cari Seçimi", "Ürün Seçimi", "Kontrol", "Kayıt"}));

    struct Case
    {
        bool customer;
        QString from;
        int index;
        QString page; // where the flow is afterwards
        // The highlighted entry is checked apart from the page, because a refused tap must also
        // put the highlight back: from "urun" a tap on 3 ends at 1 again.
        int menuIndex;
        QString message;
    };
    // Without a customer, index 3 gives kOnceCari and not kSadeceKontrol, so the customer is
    // checked first. With one, index 3 is refused even on "kontrol": the menu never opens the save
    // page in these cases. Index 5 has no page, so the page stays while the highlight takes the
    // number.
    const std::vector<Case> cases = {
            {false, "cari", 1, "cari", 0, CubitForSatisIrsaliye::kOnceCari},
            {false, "cari", 2, "cari", 0, CubitForSatisIrsaliye::kOnceCari},
            {false, "cari", 3, "cari", 0, CubitForSatisIrsaliye::kOnceCari},
            {false, "cari", 0, "cari", 0, ""},
            {true, "cari", 1, "urun", 1, ""},
            {true, "cari", 2, "kontrol", 2, ""},
            {true, "cari", 3, "cari", 0, CubitForSatisIrsaliye::kSadeceKontrol},
            {true, "urun", 3, "urun", 1, CubitForSatisIrsaliye::kSadeceKontrol},
            {true, "kontrol", 3, "kontrol", 2, CubitForSatisIrsaliye::kSadeceKontrol},
            {true, "kontrol", 0, "cari", 0, ""},
            {true, "urun", 5, "urun", 5, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from.toStdString() + " " + std::to_string(c.index));
        make();
        if (c.customer)
            withCustomer();
        // setPage() takes the page's name and its menu index together and does not derive one from
        // the other, so the test keeps them matching: "cari" 0, "urun" 1, "kontrol" 2.
        waybill->setPage(c.from, c.from == "cari" ? 0 : c.from == "urun" ? 1 : 2);
        sink->clear();
        tap(c.index);
        EXPECT_EQ(page(), c.page);
        EXPECT_EQ(waybill->pageState().forcedMenuIndex, c.menuIndex);
        EXPECT_EQ(sink->texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!c.message.isEmpty()) {
            // The refused save is a warning only when a customer is set. Index 3 without a
            // customer is the customer rule again and so an error.
            EXPECT_EQ(sink->shown.front().type,
                      c.index == 3 && c.customer ? MessageTypes::warning : MessageTypes::error);
        }
    }
    EXPECT_EQ(waybill->getSatirSayisi(), 0);
}

TEST_F(SatisIrsaliyeTest, BackStepsThroughThePages)
{
    withCustomer();
    waybill->setPage("urun", 1);
    // A line with quantity 1 and no shelf place would block the way back in a warehouse that
    // demands places. Moving to warehouse 6, which does not, lets this test see the plain back
    // step.
    editedLine(doc(), Docs::urun7, 1);
    inWarehouse(Docs::ambar6);
    // The first step back only ends the editing of the line and stays on "urun". Leaving the page
    // takes another one.
    back();
    EXPECT_EQ(page(), "urun");
    EXPECT_FALSE(waybill->isSatirDuzenleniyor());
    for (const auto &[from, to] :
         {std::pair{"kayit", "kontrol"}, {"kontrol", "urun"}, {"urun", "cari"}}) {
        SCOPED_TRACE(from);
        // Index 3 is set for the three pages on purpose. The 0 expected after the loop then proves
        // that the back step itself sets the menu index.
        waybill->setPage(from, 3);
        back();
        EXPECT_EQ(page(), to);
    }
    EXPECT_EQ(waybill->getMenuIndex(), 0);
    // On the header: the question, and the route stays until "Tamam".
    back();
    EXPECT_EQ(page(), "cari");
    EXPECT_EQ(screen->findChildren<KitDialog *>().size(), 1);
    EXPECT_TRUE(navigator->popped.isEmpty());
    EXPECT_TRUE(sink->isEmpty());
}

TEST_F(SatisIrsaliyeTest, AScanOffTheProductPageMovesThereAndSearchesASecondLater)
{
    for (const QString from : {"cari", "kontrol", "kayit"}) {
        SCOPED_TRACE(from.toStdString());
        make();
        waybill->setPage(from, from == "cari" ? 0 : from == "kontrol" ? 2 : 3);
        waybill->onBarcodeReaderSubmit(QString::fromUtf8(Docs::urun7Barcode));
        EXPECT_EQ(page(), "urun");
        EXPECT_EQ(waybill->getMenuIndex(), 1);
        // The field shows the code right away, while the search for it waits out its second.
        EXPECT_EQ(field->lastToken(), QString::fromUtf8(Docs::urun7Barcode));
        // At 999 ms nothing may have been sent, and one more millisecond starts the search.
        // Settling both the events and the requests before counting makes sure that a search sent
        // too early would be seen.
        clock->advance(999);
        settle();
        ASSERT_TRUE(settleRequests());
        EXPECT_EQ(erp.countOf("Listele/Urun"), 0);
        clock->advance(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return doc().satirlar.size() == 1; }, 5000));
        const FakeErpRequest search = erp.requestsTo("Listele/Urun").front();
        EXPECT_EQ(search.field("smart"), "true");
        EXPECT_EQ(search.field("searchtext"), QString::fromUtf8(Docs::urun7Barcode));
        // No customer needed for a scan.
        EXPECT_EQ(waybill->getCariRef(), 0);
    }

    // The flow closed within the second: the code is dropped.
    make();
    waybill->onBarcodeReaderSubmit(QStringLiteral("URUN"));
    // The flow is destroyed while its delayed search is still pending. When the second runs out,
    // the callback must neither touch the flow nor send anything.
    waybill.reset();
    clock->advance(1000);
    settle();
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(erp.countOf("Listele/Urun"), 0);

    // Depth 11 is dropped without a word.
    make();
    waybill->onBarcodeReaderSubmit(QStringLiteral("URUN"), 11);
    clock->advance(1000);
    settle();
    // Not even the page changes, unlike with the accepted scans above, so the depth is checked
    // before the move to "urun".
    EXPECT_EQ(page(), "cari");
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(erp.countOf("Listele/Urun"), 0);
    EXPECT_TRUE(sink->isEmpty());
}

TEST_F(SatisIrsaliyeTest, ScannedProductsBecomeLines)
{
    // Warehouse 6 asks for no shelf place, so lines without one do not hold up the scans that
    // follow.
    inWarehouse(Docs::ambar6);
    waybill->setPage("urun", 1);

    // Selected by the server: a line in the row's unit, quantity 1.
    scan(QString::fromUtf8(Docs::urun7Barcode));
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc().satirlar.size() == 1; }, 5000));
    auto first = doc().satirlar.front();
    EXPECT_EQ(first->getUrunRef(), Docs::urun7);
    // The server's own selection keeps the unit of the found row, birim2. The product picked by
    // hand further down gets birim1.
    EXPECT_EQ(first->birim->reference, Docs::birim2);
    EXPECT_EQ(first->miktar, 1);
    // This has to be an assertion, as the next line takes the front of the list of requests.
    ASSERT_EQ(erp.countOf("Oku/Urun/7"), 1);
    EXPECT_EQ(erp.requestsTo("Oku/Urun/7").front().field("kaynak_fis_turu"), "irsaliye_satis");
    // A result the server selected itself leaves nothing to choose, so the list is disabled. It is
    // enabled again when the user has to pick.
    EXPECT_TRUE(waybill->urunSearchResult->isDisabled);
    // The product under edit counts one more, without reading it again.
    scan(QString::fromUtf8(Docs::urun7Barcode));
    EXPECT_EQ(first->miktar, 2);
    EXPECT_EQ(erp.countOf("Oku/Urun/7"), 1);

    // One row the server did not select is listed; a pick adds it in its base unit.
    scan(QStringLiteral("U-8"));
    ASSERT_EQ(waybill->urunSearchResult->itemList.size(), 1);
    EXPECT_FALSE(waybill->urunSearchResult->isDisabled);
    EXPECT_EQ(doc().satirlar.size(), 1);
    waybill->onUrunSecildi(screen.get(), waybill->urunSearchResult->itemList.front());
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc().satirlar.size() == 2; }, 5000));
    EXPECT_EQ(doc().satirlar.at(1)->birim->reference, Docs::birim1);
    EXPECT_EQ(doc().satirlar.at(1)->miktar, 1);

    // Several rows are listed.
    scan(QStringLiteral("URUN"));
    EXPECT_EQ(waybill->urunSearchResult->itemList.size(), 2);
    EXPECT_FALSE(waybill->urunSearchResult->isDisabled);

    // Once a line with a shelf place is no longer under edit, its product makes a new line.
    first->karsilananStokYeri = std::make_shared<StokYeri>(Docs::stokYeri55, "A-01");
    // Ending the edit takes away the "one more" shortcut. The scan must then make a third line and
    // leave the first at quantity 2.
    waybill->clearSatirDuzenleme();
    MemoryCache::autoClean();
    scan(QString::fromUtf8(Docs::urun7Barcode));
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc().satirlar.size() == 3; }, 5000));
    EXPECT_EQ(first->miktar, 2);
    EXPECT_TRUE(sink->isEmpty());
}

TEST_F(SatisIrsaliyeTest, ScannedShelfPlaces)
{
    struct Case
    {
        const char *name;
        qint64 warehouse;
        bool lineUnderEdit;
        QString text;
        QString message; // empty: the line takes the place
    };
    // The same text "A-01" is taken or refused by its surroundings: it needs a warehouse that
    // demands places and a line under edit. "XYZ" matches neither a place nor a product and ends
    // as not found.
    const std::vector<Case> cases = {
            {"placed", Docs::ambar4, true, "A-01", ""},
            {"no requirement", Docs::ambar6, true, "A-01", CubitForSatisIrsaliye::kStokYeriOk},
            {"no line", Docs::ambar4, false, "A-01", CubitForSatisIrsaliye::kSatirSecili},
            {"nothing", Docs::ambar4, true, "XYZ", CubitForSatisIrsaliye::kUrunBulunamadi},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        make();
        inWarehouse(c.warehouse);
        waybill->setPage("urun", 1);
        // Quantity 0 keeps the shelf rule out of play. The pointer is held here, so the line can
        // still be checked after its editing was ended.
        std::shared_ptr<FisSatiri> line = editedLine(doc(), Docs::urun7, 0);
        if (!c.lineUnderEdit)
            waybill->clearSatirDuzenleme();
        sink->clear();
        scan(c.text);
        if (c.message.isEmpty()) {
            EXPECT_EQ(line->karsilananStokYeri->reference, Docs::stokYeri55);
            EXPECT_EQ(line->karsilananStokYeri->code, "A-01");
            EXPECT_TRUE(sink->isEmpty());
            continue;
        }
        // An unplaced line carries a place object with reference 0, not a null pointer.
        EXPECT_EQ(line->karsilananStokYeri->reference, 0);
        ASSERT_EQ(sink->texts(), QStringList{c.message});
        EXPECT_EQ(sink->shown.front().type, MessageTypes::error);
        // Only the not-found message plays a sound. The other two refusals are expected to stay
        // silent.
        const bool notFound = c.message == CubitForSatisIrsaliye::kUrunBulunamadi;
        EXPECT_EQ(sink->shown.front().options.playSound, notFound);
        if (notFound) {
            EXPECT_EQ(sink->shown.front().options.topMargin, 100);
        }
    }
}

TEST_F(SatisIrsaliyeTest, TheShelfRuleHoldsAnUnplacedCountedLine)
{
    withCustomer();
    waybill->setPage("urun", 1);
    // The line edited last is the one under edit, so product 8 is created first and product 7,
    // with quantity 2 and no place, becomes the line that blocks.
    auto other = editedLine(doc(), Docs::urun8, 1);
    auto line = editedLine(doc(), Docs::urun7, 2);
    sink->clear();
    // Index 1, the page already shown, is refused too. Four taps and the back step make the five
    // equal messages expected below.
    for (int index : {0, 1, 2, 3}) {
        SCOPED_TRACE(index);
        tap(index);
    }
    back();
    EXPECT_EQ(sink->texts(), QStringList(5, CubitForSatisIrsaliye::kRafYeriBos));
    EXPECT_EQ(page(), "urun");
    EXPECT_EQ(doc().duzenlenenSatirGuid, line->getGuid());

    // The editor's arrows cannot step around the rule either.
    sink->clear();
    // run() tells only that the task came to its end. That the change was refused shows in the
    // message and in the unchanged guid.
    ASSERT_TRUE(run(waybill->callSatirGuncelleme(screen.get(), other)));
    EXPECT_EQ(sink->texts(), QStringList{CubitForSatisIrsaliye::kRafYeriBos});
    EXPECT_EQ(doc().duzenlenenSatirGuid, line->getGuid());

    // Another found product is refused, also with the place set; at quantity 0 it is taken.
    SimpleListableItem eight;
    eight.reference = Docs::urun8;
    // The second round places the line and is refused all the same: for a new product the quantity
    // counts, not the place. The added "!" tells this message from the menu's.
    for (bool placed : {false, true}) {
        SCOPED_TRACE(placed);
        if (placed)
            line->karsilananStokYeri = std::make_shared<StokYeri>(Docs::stokYeri55, "A-01");
        sink->clear();
        waybill->onUrunSecildi(screen.get(), eight);
        EXPECT_EQ(sink->texts(), QStringList{CubitForSatisIrsaliye::kRafYeriBos + "!"});
    }
    // Both waits come before the count, so a read of product 8 that a refused pick had started
    // would be noticed.
    settle();
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(erp.countOf("Oku/Urun/8"), 0);
    line->setMiktar(0);
    waybill->onUrunSecildi(screen.get(), eight);
    ASSERT_TRUE(QTest::qWaitFor([&] { return erp.countOf("Oku/Urun/8") == 1; }, 5000));

    // Placed, the line lets the menu and the arrows go.
    line->setMiktar(2);
    sink->clear();
    // The accepted pick may have moved the editing to another line. Setting the guid back makes
    // the arrow step start from the placed line.
    doc().duzenlenenSatirGuid = line->getGuid();
    ASSERT_TRUE(run(waybill->callSatirGuncelleme(screen.get(), other)));
    EXPECT_TRUE(sink->isEmpty());
    EXPECT_EQ(doc().duzenlenenSatirGuid, other->getGuid());
}

TEST_F(SatisIrsaliyeTest, ASavedDocumentOnlyLeaves)
{
    withCustomer();
    waybill->setPage("kayit", 3);
    // The save's answer reaches the flow's saves, whatever page is shown then.
    waybill->documentSaveState()->finish(QStringLiteral("FisKayit/irsaliye_satis"),
                                         DocumentSaveState::Status::saved);
    ASSERT_TRUE(waybill->savedRule.isSaved());

    back();
    EXPECT_EQ(navigator->popped.size(), 1);
    // On a saved document a menu tap leaves just like the back step. One step back and four taps
    // make five pops, while the page stays "kayit".
    for (int index : {0, 1, 2, 3})
        tap(index);
    EXPECT_EQ(navigator->popped.size(), 5);
    EXPECT_EQ(page(), "kayit");
    auto other = std::make_shared<FisSatiri>();
    ASSERT_TRUE(run(waybill->callSatirGuncelleme(screen.get(), other)));
    EXPECT_TRUE(doc().duzenlenenSatirGuid.isEmpty());

    // On an unsaved document a scan on "kayit" moves to "urun". Here it must do nothing, even
    // after the second that the search would wait.
    waybill->onBarcodeReaderSubmit(QString::fromUtf8(Docs::urun7Barcode));
    clock->advance(1000);
    settle();
    EXPECT_EQ(page(), "kayit");
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(erp.countOf("Listele/Urun"), 0);
    EXPECT_TRUE(sink->isEmpty());
}

} // namespace
