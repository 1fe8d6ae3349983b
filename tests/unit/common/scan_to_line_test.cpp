// Scan to line: which path a scanned product takes, the new-line read, the readings against
// order lines, the shelf-place check, and scans that overlap or outlive their holder.
#include "shared/api/memory_cache.h"
#include "shared/base/my_clock.h"
#include "shared/objects/erp/temel_fis_satir_karsilama.h"
#include "tests/support/request_settle.h"
#include "tests/unit/common/flow_engine_fixture.h"

namespace {

using Docs = FakeErpDocuments;

// Finishes only when MyClock has moved on by ms, so a test can hold an awaited step open and end
// it by advancing the clock.
QCoro::Task<bool> answerAfter(qint64 ms, bool answer)
{
    co_await MyClock::delay(ms);
    co_return answer;
}

// Adds line, order and scan helpers to the flow engine fixture. The loops build a new holder for
// each case so that lines and the edit mark do not leak into the next one. The request log and
// MemoryCache live outside the holder, so cases that count requests clear those separately.
class ScanToLineTest : public FlowEngineTest
{
protected:
    // A line of product 7 in `unit` as the server's product answer builds it.
    std::shared_ptr<FisSatiri> productLine(qint64 unit, double miktar)
    {
        // Both units are copies, so a test that changes one line's unit does not touch the product
        // it came from. The quantity goes in last, when the units it is measured in are already
        // there.
        auto line = std::make_shared<FisSatiri>();
        line->urun = Urun::fromMap(Docs::urun(Docs::urun7));
        line->birim = line->urun->getBirimCopy(unit);
        line->bazBirim = line->urun->baseUnit->copyWith();
        line->setMiktar(miktar);
        return line;
    }
    void underEdit(const std::shared_ptr<FisSatiri> &line)
    {
        // The document remembers the edited line by its guid, not by pointer. Tests that need the
        // scan to find it also put the line into satirlar.
        fis().duzenlenenSatirGuid = line->getGuid();
    }
    // Order 101 in fulfilment mode, as the server hands it out.
    void loadOrder()
    {
        holder->setFisTuru(TemelFisTurleri::satisSiparisi);
        holder->setAsFisKarsilama();
        fis().loadFromMap(Docs::siparis101());
    }
    double fulfilled(qint64 reference) { return line(reference)->getKarsilananMiktar(); }
    // Starts a scan and waits until the publishes it makes have come.
    void scan(qint64 urun, qint64 unit, UrunOkutmaOptions options = {}, size_t publishes = 1)
    {
        // The count is taken before the call because published keeps growing over a test. The wait
        // accepts more publishes than asked for, so exact numbers need their own check. The ASSERT
        // macros return from this helper only; the calling test carries on with its own checks.
        const size_t before = holder->published.size();
        ASSERT_TRUE(run(holder->callUrunOkutma(screen.get(), urun, unit, options)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return holder->published.size() >= before + publishes; },
                                    5000));
    }
};

// The edited line has the scanned product and unit, which on a waybill would add one without a
// request. Here the read is sent in both modes and its quantity is merged: 4 + 2 = 6, where the +1
// path would give 5.
TEST_F(ScanToLineTest, AWarehouseTransferAlwaysReadsANewLine)
{
    for (const bool fulfilment : {false, true}) {
        SCOPED_TRACE(fulfilment);
        holder = std::make_unique<ProbeFlowHolder>();
        holder->setFisTuru(TemelFisTurleri::ambarTransferi);
        if (fulfilment)
            holder->setAsFisKarsilama();
        auto edited = productLine(Docs::birim1, 4);
        fis().satirlar = {edited};
        underEdit(edited);
        erp.clearRequests();
        // Drops reads kept from the first round, so that the second has to reach the fake server
        // and the count of 1 holds in both.
        MemoryCache::autoClean();

        scan(Docs::urun7, Docs::birim1, {.miktar = 2}, 2);
        ASSERT_EQ(erp.countOf("Oku/Urun/7"), 1);
        EXPECT_EQ(erp.requestsTo("Oku/Urun/7").front().field("kaynak_fis_turu"), "ambar_transferi");
        // Merged as a similar line, not counted by the +1 path nor read against it.
        EXPECT_EQ(edited->miktar, 6);
        EXPECT_FALSE(edited->karsilama);
    }
}

// Each scan of the edited product adds exactly one, whatever unit or quantity comes with it. The
// line keeps its own unit, and neither a request nor a publish is made.
TEST_F(ScanToLineTest, TheProductUnderEditCountsOneInItsOwnUnit)
{
    holder->setFisTuru(TemelFisTurleri::satisIrsaliyesi);
    auto edited = productLine(Docs::birim1, 2);
    fis().satirlar = {edited};
    underEdit(edited);
    // Starting from 2, the scans pass quantities 5, none and 1 in units 2, 0 and 1. Each adds one,
    // so the line goes 3, 4, 5; adding the passed quantities would end higher.
    for (const auto &[unit, miktar] :
         {std::pair<qint64, std::optional<double>>{2, 5}, {0, std::nullopt}, {1, 1}}) {
        ASSERT_TRUE(
                run(holder->callUrunOkutma(screen.get(), Docs::urun7, unit, {.miktar = miktar})));
    }
    settle();
    EXPECT_EQ(edited->miktar, 5);
    EXPECT_EQ(edited->bazMiktar, 5);
    EXPECT_EQ(edited->birim->reference, Docs::birim1);
    // Outstanding requests get time to show up first, otherwise an empty log would prove nothing.
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(erp.requests().empty());
    EXPECT_TRUE(holder->published.empty());
}

// Covers the two paths one after the other: the first scan reads the product and merges, which
// puts the merged line under edit, and the second then finds its product already there.
TEST_F(ScanToLineTest, ASalesWaybillMergesIntoItsSimilarLine)
{
    holder->setFisTuru(TemelFisTurleri::satisIrsaliyesi);
    // The note is what sets this line apart. It comes first in the document, so a match on product
    // and unit alone would pick it instead of the second line.
    auto noted = productLine(Docs::birim1, 1);
    noted->aciklama = QStringLiteral("hasarlı");
    auto similar = productLine(Docs::birim1, 3);
    fis().satirlar = {noted, similar};

    scan(Docs::urun7, 0, {.miktar = 2}, 2);
    EXPECT_EQ(holder->getSatirSayisi(), 2);
    EXPECT_EQ(similar->miktar, 5);
    EXPECT_EQ(noted->miktar, 1);
    EXPECT_EQ(holder->getSatirForEdit(), similar);

    // The same call now takes the +1 path: the passed 2 is ignored, 5 becomes 6, and the request
    // count stays at one.
    ASSERT_TRUE(run(holder->callUrunOkutma(screen.get(), Docs::urun7, 0, {.miktar = 2})));
    settle();
    EXPECT_EQ(similar->miktar, 6);
    EXPECT_EQ(erp.countOf("Oku/Urun/7"), 1);
}

// A scan without a lot must not be added to a line that carries one. The two rounds do not merge
// with each other either, although both new lines share product and unit, so the document ends
// with 1 + 2 = 3 lines.
TEST_F(ScanToLineTest, AnInvoiceLotLineKeepsItsQuantityAndTheScanGetsALine)
{
    holder->setFisTuru(TemelFisTurleri::satisFaturasi);
    auto lotLine = productLine(Docs::birim1, 4);
    lotLine->setLot(Docs::lot3, QString::fromUtf8(Docs::lot3Code));
    fis().satirlar = {lotLine};
    // A box of 12: the new line's base quantity follows its unit.
    boost::json::object product = Docs::urun(Docs::urun7);
    // The second entry is the one scanned as birim2. With a multiplier of 12, a scan without a
    // quantity gives 1 and a base of 12, and a scan of 2 gives a base of 24.
    product["units"].as_array()[1].as_object()["multiplier"] = 12;
    // One answer is queued for each round, since every round cleans the cache and reads again.
    erp.enqueue("Oku/Urun/7", FakeErpAnswer::envelope({{"value", product}}));
    erp.enqueue("Oku/Urun/7", FakeErpAnswer::envelope({{"value", product}}));

    for (const std::optional<double> miktar : {std::optional<double>(), std::optional<double>(2)}) {
        SCOPED_TRACE(miktar.value_or(0));
        MemoryCache::autoClean();
        scan(Docs::urun7, Docs::birim2, {.miktar = miktar}, 2);
        EXPECT_EQ(lotLine->miktar, 4);
        const auto added = fis().satirlar.last();
        EXPECT_NE(added, lotLine);
        EXPECT_EQ(holder->getSatirForEdit(), added);
        EXPECT_EQ(added->miktar, miktar.value_or(1));
        EXPECT_EQ(added->bazMiktar, 12 * miktar.value_or(1));
        EXPECT_EQ(added->birim->reference, Docs::birim2);
        EXPECT_EQ(added->getUrunLotRef(), 0);
        // Ends the edit, or the next scan would find its product on this line and add one to it
        // instead of adding a third line.
        holder->clearSatirDuzenleme();
    }
    EXPECT_EQ(holder->getSatirSayisi(), 3);
}

// The existing line matches in product and unit, yet the scanned 2 gets a line of its own and the
// 3 stays as it was. Only merging is ruled out: once the new line is under edit, a further scan
// still counts on it.
TEST_F(ScanToLineTest, APurchaseWaybillNeverMerges)
{
    holder->setFisTuru(TemelFisTurleri::satinalmaIrsaliyesi);
    auto existing = productLine(Docs::birim1, 3);
    fis().satirlar = {existing};

    scan(Docs::urun7, Docs::birim1, {.miktar = 2}, 2);
    ASSERT_EQ(holder->getSatirSayisi(), 2);
    EXPECT_EQ(existing->miktar, 3);
    const auto added = fis().satirlar.last();
    EXPECT_EQ(added->miktar, 2);
    EXPECT_EQ(holder->getSatirForEdit(), added);

    // The edited line is the one just added, so this scan adds one to it, 2 to 3, and the number
    // of lines does not change.
    ASSERT_TRUE(
            run(holder->callUrunOkutma(screen.get(), Docs::urun7, Docs::birim1, {.miktar = 2})));
    settle();
    EXPECT_EQ(holder->getSatirSayisi(), 2);
    EXPECT_EQ(added->miktar, 3);
}

// With satirIndex set, the scan reuses the line at that index instead of adding one. Switching
// from product 8 to 7 and back must leave one line and one request per product.
TEST_F(ScanToLineTest, TheWorkingLineTakesEachProductOnce)
{
    holder->setFisTuru(TemelFisTurleri::sayim);
    auto working = productLine(Docs::birim2, 5);
    fis().satirlar = {working};
    // doClear empties the line's quantity before the product arrives, and because these scans pass
    // no miktar it stays at 0 afterwards.
    const UrunOkutmaOptions clearing{.doClear = true, .satirIndex = 0};

    ASSERT_TRUE(run(holder->callUrunOkutma(screen.get(), Docs::urun8, Docs::birim1, clearing)));
    // Emptied at once; the product comes with the read.
    EXPECT_EQ(working->miktar, 0);
    EXPECT_EQ(working->bazMiktar, 0);
    EXPECT_EQ(holder->getSatirForEdit(), working);
    // The call returns before its read has been applied, so the test waits for the product
    // reference to change before it looks at the unit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return working->getUrunRef() == Docs::urun8; }));
    EXPECT_EQ(working->birim->reference, Docs::birim1);
    EXPECT_EQ(working->miktar, 0);

    ASSERT_TRUE(run(holder->callUrunOkutma(screen.get(), Docs::urun7, Docs::birim2, clearing)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return working->getUrunRef() == Docs::urun7; }));
    // Product 8 was read by the first scan, so its return is served from the cache and its request
    // count stays at one.
    ASSERT_TRUE(run(holder->callUrunOkutma(screen.get(), Docs::urun8, Docs::birim1, clearing)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return working->getUrunRef() == Docs::urun8; }));
    EXPECT_EQ(holder->getSatirSayisi(), 1);
    EXPECT_EQ(erp.countOf("Oku/Urun/8"), 1);
    EXPECT_EQ(erp.countOf("Oku/Urun/7"), 1);
    // This read carries no document fields, unlike the new-line read, which sends the document's
    // type, sub-type, reference and account.
    EXPECT_EQ(erp.requestsTo("Oku/Urun/8").front().fieldNames(),
              (QStringList{"template", "bearer"}));

    // An empty document gets its working line.
    holder = std::make_unique<ProbeFlowHolder>();
    holder->setFisTuru(TemelFisTurleri::sayim);
    ASSERT_TRUE(run(holder->callUrunOkutma(screen.get(), Docs::urun7, 0, {.satirIndex = 0})));
    ASSERT_EQ(holder->getSatirSayisi(), 1);
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return fis().satirlar.front()->getUrunRef() == Docs::urun7; }));
}

// The line already holds 3 of product 7, so a scan of product 8 has to save first. Until the save
// answers, the line must not change and no read may go out. A failed save drops the scan and keeps
// the counted line.
TEST_F(ScanToLineTest, ACountedWorkingLineIsSavedBeforeAnotherProduct)
{
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved);
        holder = std::make_unique<ProbeFlowHolder>();
        holder->setFisTuru(TemelFisTurleri::sayim);
        int calls = 0;
        holder->autoSaveOnProductChange = true;
        // The lambda is not a coroutine itself: it counts the call and returns the task of
        // answerAfter, which keeps its own copy of the arguments while it waits.
        holder->productChangeSaveHook = [&calls, saved]() -> QCoro::Task<bool> {
            ++calls;
            return answerAfter(100, saved);
        };
        auto working = productLine(Docs::birim1, 3);
        fis().satirlar = {working};
        underEdit(working);
        erp.clearRequests();

        // Started without waiting for the end, because the save completes only when the clock is
        // advanced further down.
        auto done = start(holder->callUrunOkutma(screen.get(), Docs::urun8, 0, {.satirIndex = 0}));
        settle();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(*done);
        EXPECT_EQ(working->getUrunRef(), Docs::urun7);
        EXPECT_EQ(working->miktar, 3);
        ASSERT_TRUE(settleRequests());
        EXPECT_TRUE(erp.requests().empty());

        // Moves the clock by exactly the delay of the save, which lets the held scan go on.
        clock->advance(100);
        ASSERT_TRUE(waitFor(done));
        if (saved) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return working->getUrunRef() == Docs::urun8; }));
            // Without doClear and without a quantity the new product starts at 1; the 3 counted
            // for the old product is not carried over.
            EXPECT_EQ(working->miktar, 1);
        } else {
            settle();
            EXPECT_EQ(working->getUrunRef(), Docs::urun7);
            EXPECT_EQ(working->miktar, 3);
            ASSERT_TRUE(settleRequests());
            EXPECT_TRUE(erp.requests().empty());
        }
    }
}

// Scans the same product twice for each sub-type. A document with sub-type "iade" goes to the
// server both times, while one without a sub-type gets the second answer from the cache. In both
// rounds the second scan merges into the first line.
TEST_F(ScanToLineTest, TheNewLineReadAsksWithTheDocumentAndCachesOnlyPlainDocuments)
{
    for (const char *subType : {"", "iade"}) {
        SCOPED_TRACE(subType);
        holder = std::make_unique<ProbeFlowHolder>();
        holder->setFisTuru(TemelFisTurleri::satisIrsaliyesi);
        fis().fisTuruAlt = QString::fromUtf8(subType);
        fis().reference = 66;
        fis().cari = std::make_shared<CariHesap>(21, QStringLiteral("C-21"));
        erp.clearRequests();
        MemoryCache::autoClean();

        scan(Docs::urun7, Docs::birim1, {}, 2);
        // Without this the second scan would take the +1 path on the edited line and never come to
        // the read, so the request count would say nothing about caching.
        holder->clearSatirDuzenleme();
        scan(Docs::urun7, Docs::birim1, {}, 2);
        EXPECT_EQ(holder->getSatirSayisi(), 1);
        const auto requests = erp.requestsTo("Oku/Urun/7");
        ASSERT_EQ(requests.size(), *subType ? 2u : 1u);
        // The list is compared in order, so a field that is added, lost or moved fails here.
        EXPECT_EQ(requests[0].fieldNames(),
                  (QStringList{"kaynak_fis_turu",
                               "kaynak_fis_alt",
                               "kaynak_fis_ref",
                               "cari_ref",
                               "bearer"}));
        EXPECT_EQ(requests[0].field("kaynak_fis_turu"), "irsaliye_satis");
        EXPECT_EQ(requests[0].field("kaynak_fis_alt"), subType);
        EXPECT_EQ(requests[0].field("kaynak_fis_ref"), "66");
        EXPECT_EQ(requests[0].field("cari_ref"), "21");
    }
}

// Calls the new-line read directly, without the choice of path before it. A product reference of 0
// is refused before any request or publish; an error from the server is shown as a message list
// with sound, and no line is added.
TEST_F(ScanToLineTest, ANewLineReadThatFailsTellsTheUser)
{
    holder->setFisTuru(TemelFisTurleri::satisIrsaliyesi);
    ASSERT_TRUE(run(holder->callUrunOkutmaForYeni(screen.get(), 0, 1, std::nullopt)));
    EXPECT_EQ(sink->texts(), QStringList{"Ürün kayıt no bulunamadı"});
    EXPECT_EQ(sink->shown[0].type, MessageTypes::error);
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(erp.requests().empty());
    EXPECT_TRUE(holder->published.empty());

    sink->clear();
    erp.script("Oku/Urun/7", FakeErpAnswer::failure(404, "Ürün pasif."));
    ASSERT_TRUE(run(holder->callUrunOkutmaForYeni(screen.get(), Docs::urun7, 1, 2.0)));
    ASSERT_EQ(sink->lists.size(), 1u);
    EXPECT_EQ(sink->lists[0].messages,
              (FlowMessageSink::Messages{{"Ürün pasif.", MessageTypes::error}}));
    EXPECT_TRUE(sink->lists[0].options.playSound);
    EXPECT_EQ(sink->lists[0].options.topMargin, 120);
    EXPECT_EQ(holder->getSatirSayisi(), 0);
    // The refused call published nothing, so both entries come from the failed read: it publishes
    // twice even though it brings no line.
    EXPECT_EQ(holder->published, (std::vector<int>{1, 2}));
}

TEST_F(ScanToLineTest, ReadingsGoToTheOrderLineThatNeedsThem)
{
    // One int holds either a line reference or a message code; the values differ, so a single
    // field is enough for both.
    enum { L12 = 12, L13 = 13, Done = 1, Missing = 2 };
    struct Scan
    {
        qint64 unit;
        int to; // the line that takes it, or the message shown
    };
    struct Case
    {
        const char *name;
        bool check;
        std::vector<Scan> scans;
    };
    const Case cases[] = {
            {"unit 1 stays on 12", false, {{1, L12}, {1, L12}, {1, L12}}},
            {"unit 2 on 12 while it needs", false, {{1, L12}, {2, L12}, {2, L13}}},
            {"a full 12 takes the scan once no line of the unit needs",
             false,
             {{1, L12}, {1, L12}, {1, L12}, {2, L13}, {2, L13}, {2, L13}, {2, L12}, {1, L12}}},
            {"check flag sends the third to 13",
             true,
             {{1, L12}, {1, L12}, {1, L13}, {1, L13}, {1, L13}, {1, Done}, {2, Done}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        holder = std::make_unique<ProbeFlowHolder>();
        // A new holder has to be given the test's sink, because this loop checks what is shown
        // after every scan.
        holder->setMessageSink(sink);
        loadOrder();
        sink->clear();
        double want12 = 0;
        double want13 = 0;
        for (const Scan &s : c.scans) {
            SCOPED_TRACE(s.unit);
            // The 0 passed as quantity counts as one reading.
            ASSERT_TRUE(run(holder->callUrunOkutmaForKarsilama(
                    screen.get(), Docs::urun7, s.unit, c.check, 0)));
            // Each comparison adds 1 or 0. On a completed order neither total moves, so the checks
            // below also prove that the refused scan was not counted.
            want12 += s.to == L12;
            want13 += s.to == L13;
            EXPECT_EQ(fulfilled(12), want12);
            EXPECT_EQ(fulfilled(13), want13);
            if (s.to == Done) {
                ASSERT_FALSE(sink->shown.empty());
                EXPECT_EQ(sink->shown.back().text, "Bu ürüne ihtiyacınız yok. Sipariş tamamlandı");
                EXPECT_FALSE(sink->shown.back().options.playSound);
                sink->clear();
            } else {
                EXPECT_TRUE(sink->isEmpty());
                EXPECT_EQ(holder->getSatirForEdit(), line(s.to));
            }
        }
    }
    // Repeated scans of one unit grow one reading; another unit starts one.
    for (const qint64 second : {1, 2}) {
        holder = std::make_unique<ProbeFlowHolder>();
        loadOrder();
        for (const qint64 unit : {qint64(1), second})
            ASSERT_TRUE(run(
                    holder->callUrunOkutmaForKarsilama(screen.get(), Docs::urun7, unit, false, 0)));
        const auto &readings = line(12)->karsilama->satirlar;
        ASSERT_EQ(readings.size(), second == 1 ? 1 : 2);
        EXPECT_EQ(readings.front()->miktar, second == 1 ? 2 : 1);
        EXPECT_EQ(readings.back()->birim->reference, second);
    }
}

// Product 8 is on no line of the order, so the scan shows an error with sound and leaves both
// lines at 0. The later steps reuse the same order, so their readings add up on it.
TEST_F(ScanToLineTest, ReadingsOfAProductTheOrderLacksAndOtherEdges)
{
    loadOrder();
    ASSERT_TRUE(run(holder->callUrunOkutmaForKarsilama(screen.get(), Docs::urun8, 1, false, 0)));
    EXPECT_EQ(sink->texts(), QStringList{"Siparişte okuttuğunuz ürün bulunamadı."});
    EXPECT_EQ(sink->shown[0].type, MessageTypes::error);
    EXPECT_TRUE(sink->shown[0].options.playSound);
    EXPECT_EQ(fulfilled(12) + fulfilled(13), 0);

    // The trimmed search text names the reading, also when a later scan grows it.
    KarsilamaOkutmaOptions typed;
    typed.searchText = QStringLiteral("  8690001 ");
    ASSERT_TRUE(
            run(holder->callUrunOkutmaForKarsilama(screen.get(), Docs::urun7, 1, false, 0, typed)));
    EXPECT_EQ(line(12)->karsilama->satirlar.front()->code, "8690001");
    typed.searchText = QStringLiteral(" 8690002");
    ASSERT_TRUE(
            run(holder->callUrunOkutmaForKarsilama(screen.get(), Docs::urun7, 1, false, 0, typed)));
    EXPECT_EQ(line(12)->karsilama->satirlar.front()->code, "8690002");

    // A replayed row publishes nothing at all.
    holder->published.clear();
    KarsilamaOkutmaOptions replay;
    replay.doRefreshScreen = false;
    replay.satirReference = 13;
    ASSERT_TRUE(run(
            holder->callUrunOkutmaForKarsilama(screen.get(), Docs::urun7, 2, false, 2, replay)));
    EXPECT_EQ(fulfilled(13), 2);
    EXPECT_TRUE(holder->published.empty());

    // Outside fulfilment mode nothing happens at all.
    holder = std::make_unique<ProbeFlowHolder>();
    holder->setFisTuru(TemelFisTurleri::satisSiparisi);
    fis().loadFromMap(Docs::siparis101());
    erp.clearRequests();
    ASSERT_TRUE(run(holder->callUrunOkutmaForKarsilama(screen.get(), Docs::urun7, 1, false, 0)));
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(erp.requests().empty());
    EXPECT_TRUE(holder->published.empty());
}

// The keys are tried in the order lot__code2, cont__code, code. A null is passed over just like a
// missing key, so a null lot__code2 gives "C", and two nulls give "K".
TEST_F(ScanToLineTest, TheLotCodeIsTheFirstKeyWithAValue)
{
    struct Case
    {
        const char *name;
        boost::json::object lot;
        const char *code;
    };
    const Case cases[] = {
            {"code2 first", {{"lot__code2", "L2"}, {"cont__code", "C"}, {"code", "K"}}, "L2"},
            {"null code2", {{"lot__code2", nullptr}, {"cont__code", "C"}, {"code", "K"}}, "C"},
            {"two nulls", {{"lot__code2", nullptr}, {"cont__code", nullptr}, {"code", "K"}}, "K"},
            {"only nulls", {{"lot__code2", nullptr}, {"code", nullptr}}, ""},
            {"missing code2", {{"cont__code", "C"}, {"code", "K"}}, "C"},
    };
    // Each case gets a lot reference of its own, from 61 to 65, so an answer kept from an earlier
    // case cannot serve a later one.
    qint64 lotRef = 60;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++lotRef;
        boost::json::object lot = c.lot;
        lot["reference"] = lotRef;
        // The handler keeps its own copy of the lot, because it stays registered after this pass
        // of the loop has ended.
        erp.setHandler(QStringLiteral("Oku/UrunLot/%1").arg(lotRef), [lot](const FakeErpRequest &) {
            return FakeErpAnswer::envelope({{"value", lot}});
        });
        holder = std::make_unique<ProbeFlowHolder>();
        loadOrder();
        KarsilamaOkutmaOptions options;
        options.lotRef = lotRef;
        ASSERT_TRUE(run(holder->callUrunOkutmaForKarsilama(
                screen.get(), Docs::urun7, 1, false, 0, options)));
        ASSERT_EQ(line(12)->karsilama->satirlar.size(), 1);
        EXPECT_EQ(line(12)->karsilama->satirlar.front()->getUrunLotRef(), lotRef);
        EXPECT_EQ(line(12)->karsilama->satirlar.front()->getUrunLotKodu(), c.code);
    }
}

// The place is asked for only when the warehouse requires it, the screen is on the navigator's
// stack, a line is under edit, and something has been counted without a place.
TEST_F(ScanToLineTest, ShelfPlaceRequirementOfTheLineUnderEdit)
{
    const Ambar plain;
    const Ambar shelved(Ambar::Params{.reference = 4, .requiredRafYeriSelection = true});

    // A warehouse without the requirement never asks and touches no reading.
    loadOrder();
    underEdit(line(12));
    EXPECT_FALSE(holder->isRafYeriSelectionRequired(screen.get(), plain));
    // Asking must not create the fulfilment record of the line as a side effect.
    EXPECT_FALSE(line(12)->karsilama);
    // Not mounted, or no line under edit.
    navigator->stack = {fixture->root};
    EXPECT_FALSE(holder->isRafYeriSelectionRequired(screen.get(), shelved));
    navigator->stack = {screen.get()};
    holder->clearSatirDuzenleme();
    EXPECT_FALSE(holder->isRafYeriSelectionRequired(screen.get(), shelved));

    // Fulfilment mode: a counted reading without its picked-from place.
    ASSERT_TRUE(run(holder->callUrunOkutmaForKarsilama(screen.get(), Docs::urun7, 1, false, 0)));
    EXPECT_TRUE(holder->isRafYeriSelectionRequired(screen.get(), shelved));
    line(12)->karsilama->satirlar.front()->setRafYeriForKarsilama(55, QStringLiteral("A-01"));
    EXPECT_FALSE(holder->isRafYeriSelectionRequired(screen.get(), shelved));

    // Outside fulfilment mode: the line's own quantity and places decide.
    struct Case
    {
        double miktar;
        qint64 pickedFrom;
        qint64 placedIn;
        bool required;
    };
    // A quantity of 0 needs no place. With 2 counted, either the picked-from or the placed-in
    // reference is enough on its own.
    const Case cases[] = {{0, 0, 0, false}, {2, 0, 0, true}, {2, 55, 0, false}, {2, 0, 56, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.miktar) + " " + std::to_string(c.pickedFrom) + " "
                     + std::to_string(c.placedIn));
        holder = std::make_unique<ProbeFlowHolder>();
        holder->setFisTuru(TemelFisTurleri::satisIrsaliyesi);
        auto edited = productLine(Docs::birim1, c.miktar);
        edited->setRafYeriForKarsilama(c.pickedFrom, QString());
        edited->setRafYeriForYerlestirme(c.placedIn, QString());
        fis().satirlar = {edited};
        underEdit(edited);
        EXPECT_EQ(holder->isRafYeriSelectionRequired(screen.get(), shelved), c.required);
    }
}

TEST_F(ScanToLineTest, TwoOverlappingScansCountTwiceWhicheverAnswersFirst)
{
    for (const bool firstAnswersFirst : {true, false}) {
        SCOPED_TRACE(firstAnswersFirst);
        holder = std::make_unique<ProbeFlowHolder>();
        loadOrder();
        MemoryCache::autoClean();
        erp.clearRequests();
        const boost::json::object value{{"value", Docs::urun(Docs::urun7)}};
        erp.enqueue("Oku/Urun/7",
                    FakeErpAnswer::envelope(value).after(firstAnswersFirst ? 100 : 200));
        erp.enqueue("Oku/Urun/7",
                    FakeErpAnswer::envelope(value).after(firstAnswersFirst ? 200 : 100));

        // The call returns while its read is still waiting, which is what lets the second scan
        // start in between.
        ASSERT_TRUE(run(holder->callUrunOkutma(screen.get(), Docs::urun7, 1)));
        ASSERT_TRUE(run(holder->callUrunOkutma(screen.get(), Docs::urun7, 1)));
        // Both requests must be out before the clock moves, so that 100 ms releases just one
        // answer and another 100 ms the second.
        ASSERT_TRUE(QTest::qWaitFor([this] { return erp.countOf("Oku/Urun/7") == 2; }));
        clock->advance(100);
        settle();
        // Only the sum is checked at this point: one answer has arrived, so one reading is booked.
        EXPECT_EQ(fulfilled(12) + fulfilled(13), 1);
        clock->advance(100);
        ASSERT_TRUE(QTest::qWaitFor([this] { return fulfilled(12) + fulfilled(13) == 2; }));
        settle();
        EXPECT_EQ(fulfilled(12), 2);
        EXPECT_EQ(fulfilled(13), 0);
    }
}

// Destroys the holder while a request is still out, once for each kind of wait. The late answer
// must then change neither document, page nor messages, and must not lead to another request.
TEST_F(ScanToLineTest, AHolderDeletedWhileItWaitsChangesNothing)
{
    enum class Wait { load, warehouse, scan, workingLine };
    for (const Wait wait : {Wait::load, Wait::warehouse, Wait::scan, Wait::workingLine}) {
        SCOPED_TRACE(int(wait));
        holder = std::make_unique<ProbeFlowHolder>();
        holder->setMessageSink(sink);
        holder->setFisTuru(TemelFisTurleri::satisSiparisi);
        MemoryCache::autoClean();
        erp.clearRequests();
        sink->clear();
        // Shared pointers taken before the holder goes keep document and page alive, so they can
        // still be inspected afterwards.
        const auto document = holder->state().fis;
        const auto page = holder->state().pageState;
        std::shared_ptr<bool> done;
        switch (wait) {
        case Wait::load:
            erp.enqueue("Oku/siparis_satis/101",
                        FakeErpAnswer::envelope({{"value", Docs::siparis101()}}).after(100));
            done = start(holder->loadFisFromRef(screen.get(), Docs::siparisRef, {.toplamaRef = 5}));
            break;
        case Wait::warehouse:
            erp.enqueue("Listele/Ambar",
                        FakeErpAnswer::envelope({{"lines", {{{"reference", 4}}}}}).after(100));
            done = start(holder->setAmbarFromRef(Docs::ambar4));
            break;
        case Wait::scan:
            holder->setAsFisKarsilama();
            document->loadFromMap(Docs::siparis101());
            erp.enqueue("Oku/Urun/7",
                        FakeErpAnswer::envelope({{"value", Docs::urun(Docs::urun7)}}).after(100));
            done = start(holder->callUrunOkutma(screen.get(), Docs::urun7, 1));
            break;
        case Wait::workingLine:
            erp.enqueue("Oku/Urun/7",
                        FakeErpAnswer::envelope({{"value", Docs::urun(Docs::urun7)}}).after(100));
            done = start(holder->callUrunOkutma(screen.get(), Docs::urun7, 1, {.satirIndex = 0}));
            break;
        }
        // Makes sure the holder is really waiting on the server when it is destroyed, not still on
        // its way there.
        ASSERT_TRUE(erp.waitForRequests(1));
        // Taken after the call has started, because it may already have set the busy flag or added
        // the working line. The late answer is compared with this state, not with a fresh
        // document.
        const bool busy = page->busy;
        const qsizetype lines = document->satirlar.size();
        const qint64 source = document->nereden->ambar->reference;
        holder.reset();
        clock->advance(100);
        settle();
        // Only the scan case loaded order 101 beforehand. In the load case the reference must stay
        // 0, since the order arrives after the holder is gone.
        EXPECT_EQ(document->reference, wait == Wait::scan ? Docs::siparisRef : 0);
        EXPECT_EQ(document->satirlar.size(), lines);
        for (const auto &l : document->satirlar)
            EXPECT_EQ(l->getKarsilananMiktar(), 0);
        if (!document->satirlar.isEmpty()) {
            // A working line made for the scan stays without a product, while the order line of
            // the scan case keeps product 7 from its own load.
            EXPECT_EQ(document->satirlar.front()->getUrunRef(), wait == Wait::scan ? 7 : 0);
        }
        EXPECT_EQ(document->nereden->ambar->reference, source);
        EXPECT_EQ(page->busy, busy);
        EXPECT_TRUE(sink->isEmpty());
        ASSERT_TRUE(settleRequests());
        EXPECT_EQ(erp.requests().size(), 1u);
    }
}

} // namespace
