// Order picking end to end against the fake server: the open orders and their search, the claim
// and its refusal, scanning against the order, the server's check and save, the active picks and
// the release on leaving.
#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_arama.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_kontrol_and_save.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_liste.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_toplama.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_urun_okutma.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_math.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/ui/lists/slidable_row.h"
#include "shared/ui/page/custom_page.h"
#include "tests/support/order_flow_test.h"
#include "tests/support/screenshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the order picking page against a fake ERP server and judges it by the requests that
// arrive, the texts on screen and the state held by H. Rights and server documents sit in flow and
// are mostly set before open(), which lists the open orders. openOrder() goes on from there to
// claim the first order, and the tests then scan, check, save, restore or leave. Request counts
// are running totals until clearRequests(), so a number given to waitFor() includes the earlier
// requests of the same test.
const QString kRoute = QStringLiteral("/Satis/SiparisTopla");
using H = CubitForSiparisToplama;

class OrderPickingTest : public OrderFlowTest<SayfaSiparisToplama, H>
{
protected:
    // Opens the route and waits for the open orders.
    H *open(const QString &route = kRoute) { return openOn(route, "Listele/siparis_satis"); }
    // value() gives a null pointer when there are fewer cards than index, where at() would need a
    // valid index.
    QWidget *orderCard(int index) const { return cards("siparisRef").value(index); }
    // Opens order 101 from its card and waits for the summary.
    void openOrder()
    {
        // The same status goes out at most once a second.
        flow.clock.advance(1000);
        // Order 101 has to stay first in acikSiparisler, because the card is picked by position. A
        // test that adds orders appends them behind it.
        tap(orderCard(0));
        ASSERT_TRUE(waitForPage(H::kSiparisInfo));
        // Opening the summary asks for this document twice. Both requests are awaited so that a
        // late one does not slip into the counts a test starts after clearRequests().
        waitFor("BilgiHtml/siparis_satis", 2);
    }
};

// The texts checked here come from three places: the attributes of the list answer, the fields of
// each order and the user's rights. The same page is then redrawn without rights to show which
// texts depend on them.
TEST_F(OrderPickingTest, StartListsTheOpenOrdersOnceAndShowsTheirCards)
{
    flow.grant({"pref.sadece_atananlar",
                "pref.siparis_satir_sayisini_gor",
                "transfer",
                "transfer.talep"});
    // The length says 1 although two orders are listed, so the "1/7" on screen can only come from
    // these attributes and not from counting cards. The 2 in bekleyen_talep_sayisi feeds the
    // transfer notice.
    flow.documents.acikSiparisAttributes
            = {{"length", "1"}, {"toplam_acik_siparis", "7"}, {"bekleyen_talep_sayisi", 2}};
    // The picker's full name is a single space, and the card is expected to show the username
    // instead: "TOPLANDI ayse @ 10:42", with status 200 giving the first word. One awaiting line
    // out of four gives "1 SATIR / 4 SATIR".
    flow.documents.acikSiparisler.push_back({{"reference", 102},
                                             {"voucherNo", "S-102"},
                                             {"party_code", "C-22"},
                                             {"party_desc", "Güney Gıda"},
                                             {"line_count", 4},
                                             {"line_awaiting", 1},
                                             {"siparis_toplayan_reference", 60},
                                             {"siparis_toplayan_adsoyad", " "},
                                             {"siparis_toplayan_username", "ayse"},
                                             {"toplama_status", 200},
                                             {"siparis_toplama_zamani", "10:42"}});
    H *h = open();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(flow.app().currentStatus, "Sipariş Toplama");
    // Requests settle before the count, so a second listing sent on start would be caught by the
    // exact 1.
    ASSERT_TRUE(settleRequests());
    ASSERT_EQ(flow.erp.countOf("Listele/siparis_satis"), 1);
    // An ASSERT inside a helper returns from that helper only. The macro around the call makes
    // this test stop as well.
    ASSERT_NO_FATAL_FAILURE(expectTheOpenOrdersAsked("Listele/siparis_satis", "siparis_toplama"));
    const FakeErpRequest list = flow.erp.requestsTo("Listele/siparis_satis").front();
    EXPECT_TRUE(list.hasField("donem"));
    EXPECT_TRUE(list.hasField("ambar"));
    // The first listing leaves the field out altogether, rather than sending it empty.
    EXPECT_FALSE(list.hasField("searchtext"));

    const QStringList shown = texts();
    EXPECT_TRUE(shown.contains("1/7"));
    EXPECT_TRUE(shown.contains("Bekleyen 2 adet ambar transferi  talebiniz vardır"));
    EXPECT_TRUE(shown.contains("1. Sipariş No : S-101"));
    EXPECT_TRUE(shown.contains("2 SATIR"));
    EXPECT_TRUE(shown.contains("1 SATIR / 4 SATIR"));
    EXPECT_TRUE(shown.contains("TOPLANDI ayse @ 10:42"));
    EXPECT_NE(buttonNamed("TALEPLERE GİT"), nullptr);
    shootTheCards("order_picking_search");

    // Without the transfer rights the notice stays hidden.
    flow.grant({});
    // The new rights show only once the page is drawn again, so the refresh comes before the texts
    // are read.
    h->refreshScreen();
    settleWidgets();
    EXPECT_FALSE(texts().contains("Bekleyen 2 adet ambar transferi  talebiniz vardır"));
    EXPECT_FALSE(texts().contains("1/7"));
    EXPECT_FALSE(texts().contains("2 SATIR"));
}

// The listing total tells the steps apart: 1 from opening the route, 2 from entering the detailed
// search, 3 from submitting the filter.
TEST_F(OrderPickingTest, DetailedSearchSendsTheFilterAndTheThirdTabLeadsBackToTheFirst)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(flow.tapBottomEntry(1));
    ASSERT_TRUE(waitFor("Listele/siparis_satis", 2));
    auto *search = page<SayfaSiparisArama>();
    ASSERT_NE(search, nullptr);
    SayfaSiparisAramaState &state = search->pageState();
    setTheDetailedFilter(state);
    // The filter was written straight into the page state, so Return in the search field is what
    // sends it.
    QTest::keyClick(search->searchField()->findChild<QLineEdit *>(), Qt::Key_Return);
    ASSERT_TRUE(waitFor("Listele/siparis_satis", 3));
    const FakeErpRequest detailed = flow.erp.requestsTo("Listele/siparis_satis").back();
    expectTheDetailedFilter(detailed);
    // The field clears itself after the submit, and with it the filter.
    EXPECT_TRUE(state.fisnoFilter.isEmpty());
    // The date range must be gone, not merely blank, or the next search would still be limited by
    // it.
    EXPECT_FALSE(state.dateRangeFilter.has_value());

    ASSERT_TRUE(flow.tapBottomEntry(2));
    EXPECT_EQ(h->getMenuIndex(), 2);
    // The same entry gives a different result depending on where it is tapped. From menu index 2,
    // entry 1 leads to index 0 and not to 1.
    ASSERT_TRUE(flow.tapBottomEntry(1));
    EXPECT_EQ(h->getMenuIndex(), 0);
}

// One row of the claim decision table. A claimer of 0 means nobody holds the order; status 100 is
// an order still being picked and 200 one already picked. With asks set, a question must be
// confirmed first. The message is read only when loads is false, so it may be null in the other
// rows.
struct ClaimCase
{
    const char *name;
    qint64 claimer;
    int status;
    bool asks;
    bool loads;
    const char *message;
};

// Status 200 asks for confirmation whoever the picker is, while status 100 blocks only other
// users. User 60 with status 100 is therefore refused outright, the same user with 200 leads to a
// question, and the own order with 100 opens without one.
TEST_F(OrderPickingTest, ClaimDecisionByWhoHoldsTheOrder)
{
    const qint64 me = FakeErpSession::userRef;
    const ClaimCase cases[] = {
            {"free", 0, 0, false, true, nullptr},
            {"own unpicked", me, 100, false, true, nullptr},
            {"other unpicked", 60, 100, false, false, "Bu Sipariş ayse tarafından toplanıyor!! "},
            {"other picked", 60, 200, true, true, nullptr},
            {"own picked", me, 200, true, true, nullptr},
    };
    for (const ClaimCase &c : cases) {
        SCOPED_TRACE(c.name);
        flow.documents.acikSiparisler = {{{"reference", FakeErpDocuments::siparisRef},
                                          {"voucherNo", FakeErpDocuments::siparisNo},
                                          {"siparis_toplayan_reference", c.claimer},
                                          {"siparis_toplayan_adsoyad", " "},
                                          {"siparis_toplayan_username", "ayse"},
                                          {"toplama_status", c.status}}};
        H *h = open();
        ASSERT_NE(h, nullptr);
        // Cleared after the route has opened, so that its listing does not count. The refused case
        // relies on this when it expects no requests at all.
        flow.erp.clearRequests();
        sink->shown.clear();
        tap(orderCard(0));
        CustomAlertDialog *asked = question();
        EXPECT_EQ(asked != nullptr, c.asks);
        if (asked) {
            EXPECT_EQ(asked->findChild<QLabel *>()->text().isEmpty(), false);
            tap(buttonNamed("Tamam"));
        }
        if (c.loads) {
            EXPECT_TRUE(waitForPage(H::kSiparisInfo));
            EXPECT_EQ(flow.erp.countOf("Siparis/Toplaniyor"), 1);
        } else {
            ASSERT_TRUE(settleRequests());
            // The refusal is decided from the fields already listed: neither the read nor the
            // claim reaches the server.
            EXPECT_TRUE(flow.erp.requests().empty());
            EXPECT_TRUE(said().contains(QString::fromUtf8(c.message)));
        }
        // Each case opens its own route with its own order, so the page of the last case has to be
        // closed first.
        screen->closeRoute();
        settleWidgets();
    }
}

TEST_F(OrderPickingTest, AGrantedClaimOpensTheSummary)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    flow.erp.clearRequests();
    openOrder();
    // Endpoints in order of arrival. The order is read before it is claimed, and the warehouse is
    // asked for only after the claim. The two summary requests are counted from the fourth place
    // on, since nothing depends on their exact position.
    QStringList order;
    for (const FakeErpRequest &r : flow.erp.requests())
        order << r.endpoint;
    // Guards the at() calls below, which need a valid index.
    ASSERT_GE(order.size(), 4);
    EXPECT_EQ(order.at(0), "Oku/siparis_satis/101");
    EXPECT_EQ(order.at(1), "Siparis/Toplaniyor");
    EXPECT_EQ(order.at(2), "Listele/Ambar");
    EXPECT_EQ(order.mid(3).count("BilgiHtml/siparis_satis"), 2);
    const FakeErpRequest read = flow.erp.requestsTo("Oku/siparis_satis/101").front();
    EXPECT_EQ(read.field("template"), "lupradin");
    EXPECT_EQ(read.field("fisToplanacak"), "true");
    // A fresh claim sends 0 here. Restoring an earlier pick sends the number of its record
    // instead, such as 900 in the restore test.
    EXPECT_EQ(read.field("toplamaRef"), "0");
    EXPECT_EQ(flow.erp.requestsTo("Siparis/Toplaniyor").front().field("reference"), "101");
    EXPECT_EQ(flow.erp.requestsTo("Listele/Ambar").front().field("reference"),
              QString::number(FakeErpDocuments::ambar4));
    EXPECT_TRUE(QTest::qWaitFor([&] { return texts().contains("SİPARİŞ NO : S-101"); }, 3000));
    EXPECT_EQ(flow.app().currentStatus, "Sipariş Toplama");
    EXPECT_EQ(flow.app().subPage, "S-101");
    EXPECT_EQ(flow.app().objectReference, 101);
    shoot("order_picking_summary");
}

TEST_F(OrderPickingTest, ARefusedClaimKeepsTheSearchPage)
{
    // Makes the fake server turn the claim down with this text. Unlike the refusals in the
    // decision table, this one comes after the claim request has gone out.
    flow.documents.toplamaRed = "Sipariş başka bir kullanıcıya ayrıldı.";
    H *h = open();
    ASSERT_NE(h, nullptr);
    flow.erp.clearRequests();
    tap(orderCard(0));
    ASSERT_TRUE(waitFor("Siparis/Toplaniyor", 1));
    // The request being counted does not mean its answer has been handled. The message and the
    // page are looked at only after loading has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !h->isPageLoading(); }, 5000));
    settleWidgets();
    EXPECT_TRUE(said().contains("Sipariş başka bir kullanıcıya ayrıldı."));
    EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
    // Outstanding requests finish first, so a warehouse or summary request sent in spite of the
    // refusal would still break the zero counts.
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Ambar"), 0);
    EXPECT_EQ(flow.erp.countOf("BilgiHtml/siparis_satis"), 0);
    EXPECT_TRUE(flow.app().subPage.isEmpty());
}

TEST_F(OrderPickingTest, ScansFindTheirLinesCountUpAndSetTheShelf)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    // A scan on the search page has no order to go to, so it must not start a product search. The
    // zero count below is also the starting point for the totals 1, 2 and 3 later in the test.
    flow.wedge(FakeErpDocuments::urun7Barcode);
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0);

    openOrder();
    ASSERT_NO_FATAL_FAILURE(scanIsSearchedASecondLater(FakeErpDocuments::urun7Barcode));
    ASSERT_TRUE(QTest::qWaitFor([&] { return h->isSatirDuzenleniyor(); }, 5000));
    settleWidgets();
    const auto line = h->getSatirForEdit();
    ASSERT_NE(line, nullptr);
    // The same reading is held to the end of the test. Later checks on it show that scans change
    // it in place, first its quantity and then its shelf, rather than adding another reading.
    const auto reading = line->getKarsilamaSatiriForEdit(true);
    ASSERT_NE(reading, nullptr);
    // The first scan's quantity is kept instead of assumed, so the next check is for exactly one
    // more.
    const double before = reading->miktar;
    EXPECT_GT(before, 0);
    shoot("order_picking_editor");

    // The same barcode again counts up on the reading, without the server.
    flow.wedge(FakeErpDocuments::urun7Barcode);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(reading->miktar, before + 1);
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 1);
    // The big field shows the count the figures beside it show.
    FisSatiriGuncellemeEkrani *editor = page<SayfaSiparisUrunOkutma>()->editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->miktarField()->text(), UtilForMath::asCleanString(before + 1));
    EXPECT_TRUE(texts().contains(reading->getMiktarWithBirim())) << qPrintable(texts().join('|'));
    shoot("order_picking_editor_counted");

    // The order's warehouse wants shelf places: a counted reading without one keeps the page.
    sink->shown.clear();
    ASSERT_NO_FATAL_FAILURE(expectEntryRefused(
            0, H::kUrunOkutma, QStringLiteral("Miktar Dolu İken Raf Yeri Boş Olamaz")));

    // Another product from a list of found ones is refused while the reading lacks its shelf.
    flow.wedge("U-8");
    ASSERT_TRUE(waitFor("Listele/Urun", 2));
    // This code brings up a list to choose from and does not go straight into the editor, so the
    // refusal happens only when an entry is selected.
    ASSERT_TRUE(QTest::qWaitFor([&] { return h->productSearchResult->hasItems(); }, 5000));
    settleWidgets();
    auto *found = screen->currentPage()->findChild<ArananUrunListesi *>();
    ASSERT_NE(found, nullptr);
    found->select(0);
    settleWidgets();
    EXPECT_TRUE(said().contains("Miktar Dolu İken Raf Yeri Boş Olamaz!"));
    // The refused choice also empties the found list, while the reading keeps product 7.
    EXPECT_FALSE(h->productSearchResult->hasItems());
    EXPECT_EQ(reading->getUrunRef(), FakeErpDocuments::urun7);

    // Too deep a re-submission does nothing.
    AppErrorHandler::detach(h->onBarcodeReaderSubmit(screen, "U", 11), "test");
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 2);

    // A shelf address with a line under edit becomes the reading's place.
    flow.wedge(FakeErpDocuments::stokYeri55Code);
    // Shelf codes go through the same search as product codes, so this is the third request to
    // that endpoint. Its answer, not the scanned text alone, sets the place.
    ASSERT_TRUE(waitFor("Listele/Urun", 3));
    EXPECT_TRUE(QTest::qWaitFor(
            [&] { return reading->karsilananStokYeri->reference == FakeErpDocuments::stokYeri55; },
            5000));
}

// With no line open, a scan can only act on the order as a whole. Each one is sent to the server
// and answered with its own card.
TEST_F(OrderPickingTest, ShelfAndUnknownScansWithoutALineUnderEdit)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openOrder();
    ASSERT_TRUE(flow.tapBottomEntry(2));
    ASSERT_NE(page<SayfaSiparisUrunOkutma>(), nullptr);
    ASSERT_NE(page<SayfaSiparisUrunOkutma>()->lineList(), nullptr);
    shoot("order_picking_lines");

    struct Scan
    {
        const char *text;
        const char *card;
    };
    // The first code is taken as the default shelf of the order. The second needs a line to be put
    // on, and the third matches nothing.
    const Scan scans[] = {{FakeErpDocuments::stokYeri55Code, "Stok Yeri Seçildi : A-01"},
                          {FakeErpDocuments::stokYeriSiz, "Stok Yeri Eklemek İçin Satır Seçiniz!!"},
                          {"XYZ", "Ürün Bulunamadı !."}};
    int count = 0;
    for (const Scan &s : scans) {
        SCOPED_TRACE(s.text);
        sink->shown.clear();
        flow.wedge(s.text);
        ASSERT_TRUE(waitFor("Listele/Urun", ++count));
        EXPECT_TRUE(
                QTest::qWaitFor([&] { return said().contains(QString::fromUtf8(s.card)); }, 5000));
    }
    // Read after all three scans, so it also shows that the two unsuccessful ones left the default
    // shelf alone.
    EXPECT_EQ(h->fis().getDefaultStokyeriRef(), FakeErpDocuments::stokYeri55);
    // A dash resets the default shelf to 0. The check follows without any waiting, so the reset
    // has to happen before the call first suspends.
    AppErrorHandler::detach(h->onBarcodeReaderSubmit(screen, "-"), "test");
    EXPECT_EQ(h->fis().getDefaultStokyeriRef(), 0);
}

// The callbacks of the line list are called directly, so the test covers what they do and not the
// gestures. openedFromList tells an editor opened by double tap from one reached through the list
// of readings.
TEST_F(OrderPickingTest, LinesOpenByDoubleTapReadingsListLinkAndSort)
{
    flow.grant({"pref.tiklama_ile_secim"});
    H *h = open();
    ASSERT_NE(h, nullptr);
    openOrder();
    auto *scan = scanningPage<SayfaSiparisUrunOkutma>();
    ASSERT_NE(scan, nullptr);
    const FisSatirListesi::Params &lines = scan->lineList()->params();
    const auto line12 = h->fis().getSatirFromReference(FakeErpDocuments::satir12);

    // A double tap opens the editor on a new empty reading.
    lines.onSatirDoubleTap(line12);
    settleWidgets();
    ASSERT_TRUE(h->isSatirDuzenleniyor());
    EXPECT_FALSE(h->openedFromList);
    EXPECT_EQ(line12->getKarsilamaSatiriForEdit(true)->miktar, 0);
    EXPECT_NE(scan->editor(), nullptr);
    endTheEdit();

    // "Düzenle" lists the line's readings; "Sil" takes them and keeps the line.
    line12->addKarsilamaSatiri({.miktar = 2});
    scan->lineList()->params().onEdit(line12, "list");
    settleWidgets();
    EXPECT_TRUE(h->openedFromList);
    EXPECT_TRUE(texts().contains("Okuma Listesi"));
    endTheEdit();
    scan->lineList()->params().onDelete(line12);
    settleWidgets();
    EXPECT_EQ(line12->getKarsilananMiktar(), 0);
    EXPECT_NE(h->fis().getSatirFromReference(FakeErpDocuments::satir12), nullptr);
    h->clearSatirDuzenleme();

    // Links of the server's line list.
    struct Link
    {
        const char *url;
        bool opens;
        const char *message;
    };
    const Link links[] = {{"satir_select://13", true, nullptr},
                          {"satir_select://1x", false, nullptr},
                          {"satir_select://99", false, "Satır bulunamadı."},
                          {"satir_select://", false, "Satır bulunamadı."}};
    for (const Link &l : links) {
        SCOPED_TRACE(l.url);
        // Closes the editor left by the previous link. Otherwise the cases that must not open
        // would find it still open after 13.
        h->clearSatirDuzenleme();
        sink->shown.clear();
        SayfaSiparisListe::onHtmlLinkClick(h, screen, QString::fromLatin1(l.url));
        settleWidgets();
        EXPECT_EQ(h->isSatirDuzenleniyor(), l.opens);
        // Only the presence of the message is compared: a null in the table means that it must not
        // appear.
        EXPECT_EQ(said().contains("Satır bulunamadı."), l.message != nullptr);
    }
    flow.grant({});
    h->clearSatirDuzenleme();
    SayfaSiparisListe::onHtmlLinkClick(h, screen, "satir_select://13");
    settleWidgets();
    EXPECT_FALSE(h->isSatirDuzenleniyor());

    flow.erp.clearRequests();
    // The two parts of the link travel as separate fields: "code" as the column and "desc" as the
    // direction.
    SayfaSiparisListe::onHtmlLinkClick(h, screen, "sort://code/desc");
    ASSERT_TRUE(waitFor("BilgiHtml/siparis_satis", 1));
    const FakeErpRequest sorted = flow.erp.requestsTo("BilgiHtml/siparis_satis").front();
    EXPECT_EQ(sorted.field("sortColumn"), "code");
    EXPECT_EQ(sorted.field("sortType"), "desc");
}

// Check and save post to the same endpoint, and only dosave tells them apart. The expected totals
// are 1 for the first check, 2 for the repeated check, 3 for the slip and 4 for the waybill.
TEST_F(OrderPickingTest, CheckThenSaveThenSaveAsWaybill)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openOrder();
    // Entry 4 is refused from the summary, and again below while the check is showing. In both
    // places the current page has to stay.
    ASSERT_NO_FATAL_FAILURE(expectEntryRefused(4, H::kSiparisInfo));
    ASSERT_NO_FATAL_FAILURE(openTheFirstCheck("FisKayit/siparis_toplama"));
    const FakeErpRequest check = flow.erp.requestsTo("FisKayit/siparis_toplama").front();
    EXPECT_EQ(check.field("hedef_belge"), "fis");
    EXPECT_EQ(check.field("reference"), "101");
    EXPECT_EQ(check.field("template"), "lupradin");
    EXPECT_EQ(check.field("dosave"), "false");
    EXPECT_TRUE(check.field("fis").contains("S-101"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonNamed("Fiş Kaydet") != nullptr; }, 5000));
    // The waybill is not offered until the slip has been saved. After that save the two buttons
    // change places.
    EXPECT_EQ(buttonNamed("İrsaliye Olarak Kaydet"), nullptr);
    shoot("order_picking_check");

    sink->shown.clear();
    ASSERT_NO_FATAL_FAILURE(expectEntryRefused(4, H::kKontrol));

    // A publish while the check shows asks again.
    h->refreshScreen();
    settleWidgets();
    // The redraw is settled before the clock moves 500 ms on, and only then is the second check
    // awaited.
    flow.clock.advance(500);
    ASSERT_TRUE(waitFor("FisKayit/siparis_toplama", 2));

    ASSERT_NO_FATAL_FAILURE(saveWith("Fiş Kaydet", "FisKayit/siparis_toplama", 3));
    const FakeErpRequest save = flow.erp.requestsTo("FisKayit/siparis_toplama").back();
    EXPECT_EQ(save.field("dosave"), "true");
    EXPECT_EQ(save.field("hedef_belge"), "fis");
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonNamed("İrsaliye Olarak Kaydet") != nullptr; },
                                5000));
    EXPECT_EQ(buttonNamed("Fiş Kaydet"), nullptr);
    EXPECT_EQ(buttonNamed("Fatura Olarak Kaydet"), nullptr);

    // Redraws of the save page post nothing.
    h->refreshScreen();
    // Resizing forces a new layout on top of the refresh. Neither may repeat the save, so the
    // total has to stay at 3.
    flow.fixture->root->resize(460, 690);
    settleWidgets();
    ASSERT_NO_FATAL_FAILURE(expectPostsAfterASecond("FisKayit/siparis_toplama", 3));

    ASSERT_NO_FATAL_FAILURE(saveWith("İrsaliye Olarak Kaydet", "FisKayit/siparis_toplama", 4));
    const FakeErpRequest again = flow.erp.requestsTo("FisKayit/siparis_toplama").back();
    EXPECT_EQ(again.field("dosave"), "true");
    // The second save differs in its target document: the first one sent "fis" here.
    EXPECT_EQ(again.field("hedef_belge"), "irsaliye");
}

TEST_F(OrderPickingTest, ActivePicksReloadRemoveAndRestore)
{
    flow.grant({"pref.toplamayi_sil"});
    // Record 900 belongs to the logged-in user and order 101, record 901 to user 60 and order 300.
    // Their positions 0 and 1 are used below to pick the row to delete and the records to restore.
    flow.documents.toplamaKayitlari
            = {FakeErpDocuments::listRow(900,
                                         "S-101",
                                         {{"siparis_reference", 101},
                                          {"toplayan_kullanici_reference", FakeErpSession::userRef},
                                          {"toplayan_kullanici_username", "demo"},
                                          {"cari_unvan", "Kuzey Market"},
                                          {"karsilanan_satir_sayisi", "2"}}),
               FakeErpDocuments::listRow(901,
                                         "S-300",
                                         {{"siparis_reference", 300},
                                          {"toplayan_kullanici_reference", 60},
                                          {"toplayan_kullanici_username", "ayse"}})};
    flow.documents.toplamaRows = FakeErpDocuments::toplama5Rows();
    H *h = open();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(flow.tapBottomEntry(2));
    auto *search = page<SayfaSiparisArama>();
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(search->pageState().activePicksResult->hasItems());
    ASSERT_TRUE(settleRequests());
    // Entering the tab loads nothing by itself; the list is asked for only by the explicit call
    // below.
    EXPECT_EQ(flow.erp.countOf("Listele/siparis_toplama"), 0);
    AppErrorHandler::detach(search->toplamaListemiYukle(), "test");
    ASSERT_TRUE(waitFor("Listele/siparis_toplama", 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return search->pageState().activePicksResult->hasItems(); },
                                5000));
    EXPECT_FALSE(
            flow.erp.requestsTo("Listele/siparis_toplama").front().hasField("delete_reference"));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Siparis/ToplamaIptal"), 0);

    // Removing record 901 names its own order, not the one the flow holds.
    settleWidgets();
    QList<SlidableRow *> rows = screen->currentPage()->findChildren<SlidableRow *>();
    ASSERT_EQ(rows.size(), 2);
    QPushButton *sil = rowAction(1, "Sil");
    ASSERT_NE(sil, nullptr);
    sil->click();
    settleWidgets();
    // The click alone deletes nothing: the cancel request is awaited only after "Devam" has been
    // tapped.
    ASSERT_NE(buttonNamed("Devam"), nullptr);
    tap(buttonNamed("Devam"));
    ASSERT_TRUE(waitFor("Siparis/ToplamaIptal", 1));
    const FakeErpRequest cancel = flow.erp.requestsTo("Siparis/ToplamaIptal").front();
    EXPECT_EQ(cancel.field("reference"), "901");
    EXPECT_EQ(cancel.field("siparis_reference"), "300");
    // The cancel is followed by a reload of the list, which names the removed record in
    // delete_reference. The plain load above must not carry that field.
    ASSERT_TRUE(waitFor("Listele/siparis_toplama", 2));
    EXPECT_EQ(flow.erp.requestsTo("Listele/siparis_toplama").back().field("delete_reference"),
              "901");
    // The restore calls below take records from itemList by position, so the reload has to be
    // finished first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !search->pageState().activePicksResult->isLoading; },
                                5000));

    // Another user's record is not restored; the own one is, without a claim.
    sink->shown.clear();
    AppErrorHandler::detach(
            h->geriYukle(screen, search->pageState().activePicksResult->itemList.at(1)), "test");
    settleWidgets();
    EXPECT_TRUE(said().contains("Sadece toplayan kullanıcı geri yükleme yapabilir."));
    flow.erp.clearRequests();
    // Lets the one-second limit on repeated statuses pass, as openOrder() does, since the restored
    // order is reported as the sub page at the end.
    flow.clock.advance(1000);
    AppErrorHandler::detach(
            h->geriYukle(screen, search->pageState().activePicksResult->itemList.at(0)), "test");
    ASSERT_TRUE(waitForPage(H::kSiparisInfo));
    EXPECT_EQ(flow.erp.requestsTo("Oku/siparis_satis/101").front().field("toplamaRef"), "900");
    ASSERT_TRUE(settleRequests());
    // The user already holds this pick, so the order is read with its record number and no claim
    // is sent.
    EXPECT_EQ(flow.erp.countOf("Siparis/Toplaniyor"), 0);
    EXPECT_GT(h->fis().getSatirFromReference(FakeErpDocuments::satir12)->getKarsilananMiktar(), 0);
    EXPECT_EQ(flow.app().subPage, "S-101");
}

// Both rounds ask the question and return to the search page. Only the request that gives the
// order back depends on the right.
TEST_F(OrderPickingTest, LeavingTheSummaryReleasesOnlyWithTheRight)
{
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        flow.grant(right ? QStringList{"pref.siparisi_birak"} : QStringList{});
        H *h = open();
        ASSERT_NE(h, nullptr);
        openOrder();
        flow.erp.clearRequests();
        // Started without waiting for its end, because it goes on only after the question has been
        // answered by the tap below.
        AppErrorHandler::detach(h->onGoBack(screen), "test");
        settleWidgets();
        ASSERT_NE(question(), nullptr);
        tap(buttonNamed("Tamam"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return h->isPageNamed(H::kSiparisArama); }, 5000));
        ASSERT_TRUE(settleRequests());
        // The release travels as a listing request with delete_siparis set to the order number.
        // Without the right, not even that listing may be sent.
        EXPECT_EQ(flow.erp.countOf("Listele/siparis_toplama"), right ? 1 : 0);
        if (right) {
            EXPECT_EQ(
                    flow.erp.requestsTo("Listele/siparis_toplama").front().field("delete_siparis"),
                    "101");
        }
        screen->closeRoute();
        settleWidgets();
    }
}

// From this page the back key closes the whole route, whereas leaving the summary in the test
// above leads back to the search page.
TEST_F(OrderPickingTest, TheBackKeyOnAnOrderPageReleasesAndClosesAtOnce)
{
    flow.grant({"pref.siparisi_birak"});
    open();
    openOrder();
    ASSERT_TRUE(flow.tapBottomEntry(1));
    // The server never answers the release, so the page can close in time only if it does not wait
    // for the reply.
    flow.erp.script("Listele/siparis_toplama", FakeErpAnswer::silent());
    flow.erp.clearRequests();
    QTest::keyClick(screen->findChild<CustomPage *>(), Qt::Key_Escape);
    settleWidgets();
    ASSERT_NE(buttonNamed("Tamam"), nullptr);
    tap(buttonNamed("Tamam"));
    // The page may already be destroyed or just no longer be on top; either counts as closed. The
    // null test comes first for that reason.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.isNull() || flow.top() != screen; }, 5000));
    ASSERT_TRUE(waitFor("Listele/siparis_toplama", 1));
    EXPECT_EQ(flow.erp.requestsTo("Listele/siparis_toplama").front().field("delete_siparis"),
              "101");
}

// The same page opened under another route. open() still waits for the order listing there, so the
// page is fully started before closing it is tested.
TEST_F(OrderPickingTest, ClosingTheDebugRouteRemovesItsScannerHandler)
{
    H *h = open(QStringLiteral("/Debug"));
    ASSERT_NE(h, nullptr);
    expectCloseFreesTheScanner();
}

} // namespace
