// The warehouse transfer's state holder against the fake document world: start, the bottom
// menu's rules, back steps, wedge and field scans, the two readings, lines, the shelf rule and
// the saved document.
#include "app/features/transfer_islemleri/cubit_for_ambar_transferi.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "tests/support/request_settle.h"
#include "tests/unit/common/document_flow_fixture.h"

#include <gmock/gmock.h>

namespace {

using Docs = FakeErpDocuments;
using Holder = CubitForAmbarTransferi;

// Every test begins with a fresh holder whose source warehouse is Docs::ambar6, no target and an
// empty sink. A test that needs a target calls toTarget first.
class AmbarTransferiTest : public DocumentFlowTest<Holder>
{
protected:
    AmbarTransferiTest()
        : DocumentFlowTest(Docs::ambar6)
    {
        // Runs in the constructor, so the holder is ready before the test body begins.
        make();
    }

    // What the start said is forgotten too.
    void make()
    {
        DocumentFlowTest::make();
        // Has to follow the base call, which is where the start messages come from. The tests
        // compare sink->texts() with whole lists, so one left over message would fail them.
        sink->clear();
    }
    // Sets the target (false means target, true source), waits for it and then empties the request
    // log, so later counts begin at zero. It returns void because ASSERT_TRUE leaves with a plain
    // return.
    void toTarget(qint64 reference)
    {
        ASSERT_TRUE(run(transfer->setAmbarFromRef(reference, false)));
        erp.clearRequests();
    }

    // A reference to the base's pointer, not to the holder behind it, so it still names the
    // current holder after make() has run again inside a loop.
    std::unique_ptr<Holder> &transfer = flow;
};

TEST_F(AmbarTransferiTest, StartsOnTheHeaderWithTheSignedInWarehouseAsSource)
{
    EXPECT_EQ(doc().fisTuru, TemelFisTurleri::ambarSevkiyati);
    EXPECT_EQ(doc().getFisTuruAsString(), "ambar_sevkiyati");
    EXPECT_EQ(page(), "cari");
    EXPECT_EQ(transfer->getMenuIndex(), 0);
    EXPECT_EQ(transfer->getAmbar(true)->code, "D-06");
    // A reference of 0 means that no target has been chosen yet.
    EXPECT_EQ(transfer->getAmbarRef(false), 0);
    EXPECT_EQ(transfer->getYapilanIslem(), "okuma");
    EXPECT_FALSE(doc().isAmbarTransferiOkumaModuYerlestirme());
    QStringList captions;
    for (const SimpleMenuItem &item : transfer->getBottomMenuList())
        captions << item.caption;
    EXPECT_EQ(captions, (QStringList{"Ambar Seçimi", "Ürün Seçimi", "Kontrol", "Kayıt"}));

    // Calls toMap() anew each time, so the second check sees what setYapilanIslem changed in the
    // data to be written.
    const auto written = [this] {
        return UtilForMap::getAsString(
                doc().toMap().at("attributes").as_object(), "yapilan_islem", {});
    };
    EXPECT_EQ(written(), "okuma");
    transfer->setYapilanIslem("yerlestirme");
    EXPECT_TRUE(doc().isAmbarTransferiOkumaModuYerlestirme());
    EXPECT_EQ(written(), "yerlestirme");
}

TEST_F(AmbarTransferiTest, TheBottomMenuWantsATargetWarehouse)
{
    struct Case
    {
        bool target;
        QString from;
        int index;
        QString page;
        int menuIndex;
        QString message;
        // Refusals are errors unless a case says otherwise; only the tap on 3 from the product
        // page expects a warning.
        MessageTypes type = MessageTypes::error;
    };
    // The first row reads: no target, on cari, tap 1, so the page stays cari, the menu index stays
    // 0 and kOnceAmbar is shown. With a target the same tap leads to urun and index 1. An empty
    // message means that nothing at all may be shown.
    const std::vector<Case> cases = {
            {false, "cari", 1, "cari", 0, Holder::kOnceAmbar},
            {false, "cari", 2, "cari", 0, Holder::kOnceAmbar},
            {false, "cari", 3, "cari", 0, Holder::kOnceAmbar},
            {false, "cari", 0, "cari", 0, ""},
            {true, "cari", 1, "urun", 1, ""},
            {true, "cari", 2, "kontrol", 2, ""},
            {true, "urun", 3, "urun", 1, Holder::kSadeceKontrol, MessageTypes::warning},
            {true, "kontrol", 0, "cari", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from.toStdString() + " " + std::to_string(c.index));
        // A new holder for each case, so neither a target nor a message from the case before can
        // decide the result.
        make();
        if (c.target)
            toTarget(Docs::ambar4);
        transfer->setPage(c.from, c.from == "cari" ? 0 : c.from == "urun" ? 1 : 2);
        tap(c.index);
        EXPECT_EQ(page(), c.page);
        // A refused tap must leave the menu on the entry of the current page: tapping 3 from urun
        // gives 1, not 3.
        EXPECT_EQ(transfer->pageState().forcedMenuIndex, c.menuIndex);
        EXPECT_EQ(sink->texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // front() needs an entry, so the type is read only when a message is expected.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(sink->shown.front().type, c.type);
        }
    }
}

TEST_F(AmbarTransferiTest, BackStepsThroughThePages)
{
    // With this target an edited line without a put-away shelf may be left. With Docs::ambar4 the
    // same back step is refused, as the shelf rule test further down shows.
    toTarget(Docs::ambar6);
    transfer->setPage("urun", 1);
    editedLine(doc(), Docs::urun7, 1);
    // The first step back only ends the editing of the line; the page changes with the next one.
    back();
    EXPECT_EQ(page(), "urun");
    EXPECT_FALSE(transfer->isSatirDuzenleniyor());
    // Each round sets its own starting page, so a failing step does not disturb the next.
    for (const auto &[from, to] :
         {std::pair{"kayit", "kontrol"}, {"kontrol", "urun"}, {"urun", "cari"}}) {
        SCOPED_TRACE(from);
        transfer->setPage(from, 3);
        back();
        EXPECT_EQ(page(), to);
    }
    // On the first page there is nowhere to step back to, so a dialog is opened and nothing is
    // popped while it is unanswered.
    back();
    EXPECT_EQ(page(), "cari");
    EXPECT_EQ(screen->findChildren<KitDialog *>().size(), 1);
    EXPECT_TRUE(navigator->popped.isEmpty());
    EXPECT_TRUE(sink->isEmpty());
}

TEST_F(AmbarTransferiTest, AWedgeScanWaitsForBothWarehouses)
{
    const QString barcode = QString::fromUtf8(Docs::urun7Barcode);
    // Without a target: a wedge scan warns and searches nothing.
    transfer->onBarcodeReaderSubmit(barcode, screen.get());
    // Moves the fake clock past the one second delay, so a search that was scheduled in spite of
    // the warning would be counted below.
    clock->advance(1000);
    settle();
    EXPECT_EQ(sink->texts(), QStringList{Holder::kAmbarSecili});
    EXPECT_EQ(sink->shown.front().type, MessageTypes::warning);
    EXPECT_EQ(page(), "cari");
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(erp.countOf("Listele/Urun"), 0);
    // The page's own field searches where it is.
    scan(QStringLiteral("U"));
    EXPECT_EQ(transfer->urunSearchResult->itemList.size(), 2);

    // Both set: the scan moves to the product page and is searched a second later.
    toTarget(Docs::ambar4);
    sink->clear();
    transfer->onBarcodeReaderSubmit(barcode, screen.get());
    EXPECT_EQ(page(), "urun");
    EXPECT_EQ(transfer->getMenuIndex(), 1);
    EXPECT_EQ(field->lastToken(), barcode);
    // 999 ms and then 1 ms more pin the delay to exactly 1000 ms: no request before that, one
    // after it.
    clock->advance(999);
    settle();
    ASSERT_TRUE(settleRequests());
    // Zero although U was searched above, because toTarget emptied the log.
    EXPECT_EQ(erp.countOf("Listele/Urun"), 0);
    clock->advance(1);
    // The fake clock only starts the search. The replies come through the real event loop, so the
    // line is waited for in real time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc().satirlar.size() == 1; }, 5000));
    EXPECT_EQ(erp.countOf("Listele/Urun"), 1);
    EXPECT_TRUE(sink->isEmpty());

    // Depth 11 is dropped without a word.
    transfer->setPage("cari", 0);
    transfer->onBarcodeReaderSubmit(barcode, screen.get(), 11);
    clock->advance(1000);
    settle();
    EXPECT_EQ(page(), "cari");
    // Both warehouses are set, so only the depth can have stopped this scan; the one request is
    // the earlier search.
    EXPECT_EQ(erp.countOf("Listele/Urun"), 1);
}

TEST_F(AmbarTransferiTest, TheReadingDecidesTheSearchWarehouseAndTheScannedShelf)
{
    struct Case
    {
        QString reading;
        qint64 ambarRef;
        QString okundu;
        bool putAway;
    };
    // okuma searches in the source (ambar6) and a scanned shelf goes to karsilananStokYeri.
    // yerlestirme searches in the target (ambar4) and the shelf goes to yerlestirmeStokYeri.
    const std::vector<Case> cases = {
            {"okuma", Docs::ambar6, Holder::kOkunduToplama, false},
            {"yerlestirme", Docs::ambar4, Holder::kOkunduYerlestirme, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reading.toStdString());
        make();
        toTarget(Docs::ambar4);
        transfer->setPage("urun", 1);
        // Must come before the scan, since the reading chooses the warehouse sent with the search.
        transfer->setYapilanIslem(c.reading);
        scan(QString::fromUtf8(Docs::urun7Barcode));
        ASSERT_TRUE(QTest::qWaitFor([&] { return doc().satirlar.size() == 1; }, 5000));
        const FakeErpRequest search = erp.requestsTo("Listele/Urun").front();
        EXPECT_EQ(search.field("smart"), "true");
        EXPECT_EQ(search.field("fis_turu"), "ambar_sevkiyati");
        EXPECT_EQ(search.field("ambar_ref"), QString::number(c.ambarRef));

        const std::shared_ptr<FisSatiri> line = doc().satirlar.front();
        // The same field takes shelf codes. While the line just read is under edit, the code fills
        // a shelf of that line.
        scan(QString::fromUtf8(Docs::stokYeri55Code));
        ASSERT_EQ(sink->texts(), QStringList{c.okundu});
        EXPECT_EQ(sink->shown.front().type, MessageTypes::success);
        // Looks the shelf up through the line on each call, because the line can be given another
        // shelf later in the case.
        const auto filled = [&] {
            return c.putAway ? line->yerlestirmeStokYeri : line->karsilananStokYeri;
        };
        const auto other = [&] {
            return c.putAway ? line->karsilananStokYeri : line->yerlestirmeStokYeri;
        };
        EXPECT_EQ(filled()->reference, Docs::stokYeri55);
        EXPECT_EQ(filled()->code, "A-01");
        // A shelf that is not chosen is an object with reference 0, not a null pointer.
        EXPECT_EQ(other()->reference, 0);

        // The editor's choice is where the goods go, whatever the reading.
        transfer->setYerlestirmeStokYeri(line, StokYeri(9, "B-09"));
        EXPECT_EQ(line->yerlestirmeStokYeri->code, "B-09");

        // A changed reading leaves the lines read before it as they are.
        transfer->setYapilanIslem(c.putAway ? "okuma" : "yerlestirme");
        // In the put-away case the scanned shelf was itself replaced by 9 above. In the other case
        // the scanned shelf is still there and 9 stands beside it.
        EXPECT_EQ(filled()->reference, c.putAway ? 9 : Docs::stokYeri55);
        EXPECT_EQ(line->yerlestirmeStokYeri->reference, 9);

        sink->clear();
        // Once no line is under edit, a valid shelf code has nothing to belong to and is answered
        // with kOnceUrun.
        transfer->clearSatirDuzenleme();
        scan(QString::fromUtf8(Docs::stokYeri55Code));
        EXPECT_EQ(sink->texts(), QStringList{Holder::kOnceUrun});
        EXPECT_EQ(sink->shown.front().type, MessageTypes::error);

        sink->clear();
        scan(QStringLiteral("XYZ"));
        ASSERT_EQ(sink->texts(), QStringList{Holder::kUrunBulunamadi});
        EXPECT_TRUE(sink->shown.front().options.playSound);
        EXPECT_EQ(sink->shown.front().options.topMargin, 100);
        EXPECT_TRUE(transfer->urunSearchResult->isDisabled);
    }
}

TEST_F(AmbarTransferiTest, ScannedProductsBecomePlainLines)
{
    toTarget(Docs::ambar6);
    transfer->setPage("urun", 1);
    const QString barcode = QString::fromUtf8(Docs::urun7Barcode);
    scan(barcode);
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc().satirlar.size() == 1; }, 5000));
    // A copy of the shared pointer, so it stays good while satirlar grows below.
    auto first = doc().satirlar.front();
    EXPECT_EQ(first->miktar, 1);
    EXPECT_EQ(first->birim->reference, Docs::birim2);
    // Also with the line under edit the scan reads again, from the cache, and merges.
    scan(barcode);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->miktar == 2; }, 5000));
    // Two scans but one read request: the second was served from the cache.
    ASSERT_EQ(erp.countOf("Oku/Urun/7"), 1);
    const FakeErpRequest read = erp.requestsTo("Oku/Urun/7").front();
    EXPECT_EQ(read.field("kaynak_fis_turu"), "ambar_sevkiyati");
    EXPECT_EQ(read.field("kaynak_fis_alt"), "");
    EXPECT_EQ(read.field("kaynak_fis_ref"), "0");
    EXPECT_EQ(read.field("cari_ref"), "0");

    // With a shelf the line is never merged: the next scan starts a line of 1.
    first->karsilananStokYeri = std::make_shared<StokYeri>(Docs::stokYeri55, "A-01");
    scan(barcode);
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc().satirlar.size() == 2; }, 5000));
    EXPECT_EQ(first->miktar, 2);
    EXPECT_EQ(doc().satirlar.at(1)->miktar, 1);
    // The new line, not the one with the shelf, is now under edit.
    EXPECT_EQ(doc().duzenlenenSatirGuid, doc().satirlar.at(1)->getGuid());

    // A pick from the found list reads the product in its base unit.
    scan(QStringLiteral("U-8"));
    ASSERT_EQ(transfer->urunSearchResult->itemList.size(), 1);
    transfer->onUrunSecildi(screen.get(), transfer->urunSearchResult->itemList.front());
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc().satirlar.size() == 3; }, 5000));
    EXPECT_EQ(doc().satirlar.at(2)->getUrunRef(), Docs::urun8);

    // Opening a line from the list makes it the edited line on the product page.
    transfer->clearSatirDuzenleme();
    // Starts from another page with no edited line, so both results below must come from
    // callSatirGuncelleme.
    transfer->setPage("cari", 0);
    ASSERT_TRUE(run(transfer->callSatirGuncelleme(screen.get(), first)));
    EXPECT_EQ(page(), "urun");
    EXPECT_EQ(doc().duzenlenenSatirGuid, first->getGuid());
    EXPECT_TRUE(sink->isEmpty());
}

TEST_F(AmbarTransferiTest, TheShelfRuleOfTheTargetWarehouse)
{
    toTarget(Docs::ambar4);
    transfer->setPage("urun", 1);
    auto line = editedLine(doc(), Docs::urun7, 1);
    // Four taps and one step back are all refused, which makes the five equal messages below. Even
    // the entry of the current page is refused.
    for (int index : {0, 1, 2, 3})
        tap(index);
    back();
    EXPECT_EQ(sink->texts(), QStringList(5, Holder::kRafYeriBos));
    EXPECT_EQ(page(), "urun");
    EXPECT_EQ(doc().duzenlenenSatirGuid, line->getGuid());

    // Another found product is refused whatever the line's shelves.
    SimpleListableItem eight;
    eight.reference = Docs::urun8;
    // The order matters: the second round leaves the put-away shelf on the line, and the tap after
    // the loop depends on it.
    for (bool placed : {false, true}) {
        SCOPED_TRACE(placed);
        if (placed)
            line->yerlestirmeStokYeri = std::make_shared<StokYeri>(Docs::stokYeri55, "A-01");
        sink->clear();
        transfer->onUrunSecildi(screen.get(), eight);
        EXPECT_EQ(sink->texts(), QStringList{Holder::kRafYeriBos + "!"});
    }
    // Lets anything that was started run to its end before the count, so that zero means the
    // product was never read.
    settle();
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(erp.countOf("Oku/Urun/8"), 0);

    // With a put-away shelf the line lets the menu go.
    sink->clear();
    tap(2);
    EXPECT_EQ(page(), "kontrol");
    EXPECT_TRUE(sink->isEmpty());
}

TEST_F(AmbarTransferiTest, ASavedTransferOnlyLeaves)
{
    toTarget(Docs::ambar6);
    transfer->setPage("kayit", 3);
    // Puts the save state on saved directly, so the test needs no save request.
    transfer->documentSaveState()->finish(QStringLiteral("FisKayit/ambar_transferi"),
                                          DocumentSaveState::Status::saved);
    ASSERT_TRUE(transfer->savedRule.isSaved());

    back();
    EXPECT_EQ(navigator->popped.size(), 1);
    for (int index : {0, 1, 2, 3})
        tap(index);
    // One step back and four taps give 1 + 4 = 5 pops. The fake navigator records them and the
    // holder stays on kayit.
    EXPECT_EQ(navigator->popped.size(), 5);
    EXPECT_EQ(page(), "kayit");

    // Both warehouses are set, so it is the saved state that makes the scan do nothing, without
    // even a message.
    transfer->onBarcodeReaderSubmit(QString::fromUtf8(Docs::urun7Barcode), screen.get());
    clock->advance(1000);
    settle();
    EXPECT_EQ(page(), "kayit");
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(erp.countOf("Listele/Urun"), 0);
    EXPECT_TRUE(sink->isEmpty());
}

} // namespace
