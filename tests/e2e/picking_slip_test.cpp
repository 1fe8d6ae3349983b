// Picking slips end to end against the fake server: the slip search and its tabs, the claim that
// opens a slip only when the server grants it, a slip made from an order, the default shelf,
// readings written line by line and kept over reloads, the check and save, the active slips and
// leaving the flow.
#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/pages/satir_ozellik_secim_sayfasi.h"
#include "app/features/satis/toplama_fisi/state/cubit_for_toplama_fisi.h"
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi.h"
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_arama.h"
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_info.h"
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_urun_okutma.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/objects/erp/temel_fis_satir_karsilama.h"
#include "shared/ui/lists/slidable_row.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/order_flow_test.h"
#include "tests/support/screenshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Drives the real pages and their state holder by taps, key presses, scans and clock steps, then
// checks what the fake server received and what the screen shows. Each test starts with open(),
// which yields the holder, and most go on with openSlip(), which brings a slip to its summary.
// Answers are shaped beforehand through flow.documents and rights through flow.grant, so both have
// to be set before the request or redraw they are meant to affect. Actions started with detach()
// are not awaited, so a test waits for a request count, an idle page or settled widgets before it
// reads state. The counts run from the last clearRequests(), so the number in a waitFor() depends
// on the earlier requests of the same test.
const QString kRoute = QStringLiteral("/Satis/ToplamaFisi");
using H = CubitForToplamaFisi;
using D = FakeErpDocuments;

// The template arguments tie the shared order flow to this page and its holder, which is why
// holder() and open() hand out an H without a cast.
class PickingSlipTest : public OrderFlowTest<SayfaToplamaFisi, H>
{
protected:
    // Opens the route and waits for the slip list.
    H *open() { return openOn(kRoute, "Listele/toplama_fisi"); }
    // Opens slip 345 from its card and waits for the summary with both views.
    void openSlip(qint64 reference = D::toplamaFisi345)
    {
        // The same status goes out at most once a second.
        flow.clock.advance(1000);
        // The views are counted before the tap so that the wait below asks for two new ones. If 2
        // were already sent it waits for 4; a fixed 2 would be met at once by the views of a slip
        // opened earlier.
        const int views = flow.erp.countOf("BilgiHtml/kavrento_toplama_fisi");
        tap(cardOf("fisRef", reference));
        ASSERT_TRUE(waitForPage(H::kSiparisInfo));
        ASSERT_TRUE(waitFor("BilgiHtml/kavrento_toplama_fisi", views + 2));
    }
    // Looks the line up in the slip held at the time of the call. Call it again after a reload
    // instead of keeping the pointer, so that the checks see what the reload brought.
    std::shared_ptr<FisSatiri> line(qint64 reference) const
    {
        return holder()->fis().getSatirFromReference(reference);
    }
    // Opens a line's editor on the scanning page.
    FisSatiriGuncellemeEkrani *edit(qint64 reference)
    {
        // The call is started without being awaited, so the widgets must settle before the page is
        // asked for its editor. The result is null when the scanning page is not found; callers
        // test it, or leave that to saveReading().
        AppErrorHandler::detach(holder()->callSatirGuncelleme(screen, reference), "test");
        settleWidgets();
        auto *scan = page<SayfaToplamaFisiUrunOkutma>();
        return scan ? scan->editor() : nullptr;
    }
    // Sets the reading under edit and presses the editor's "Kaydet".
    void saveReading(FisSatiriGuncellemeEkrani *editor, double miktar, qint64 raf)
    {
        // Lets the result of edit() be passed straight in: a null editor fails the test here and
        // is not dereferenced.
        ASSERT_NE(editor, nullptr);
        // This is the object under edit itself, not a copy, so the shelf place set below is part
        // of what the editor then saves.
        const auto reading = editor->params().satir;
        editor->miktarField()->setText(QString::number(miktar));
        // The text is set in code and not typed, so the change handler is called directly with the
        // same string, for example "2" for a quantity of 2.
        editor->onMiktarEditFieldChange(QString::number(miktar));
        // A reference of 0 or less leaves the shelf place as it is. The code stored beside it is
        // that of stokYeri55 whatever reference is passed, so pass that shelf.
        if (raf > 0)
            reading->setRafYeriForKarsilama(raf, QString::fromUtf8(D::stokYeri55Code));
        AppErrorHandler::detach(editor->onSaveButton(), "test");
        settleWidgets();
    }
    // The reading a "satir_json" field carries.
    static JsonMap decoded(const FakeErpRequest &request)
    {
        // The field is Base64 over JSON text. boost::json::parse() throws on text that is not
        // JSON, an empty field included, so a malformed body fails the test instead of reading as
        // an empty map.
        const QByteArray json = QByteArray::fromBase64(request.field("satir_json").toLatin1());
        return UtilForMap::getAsDynamicMapFromDynamic(boost::json::parse(json.toStdString()));
    }
};

// The running count of the search endpoint marks the steps: 1 on opening, 2 on entering tab 1, 3
// for Enter, 4 for the search icon and 5 on the return to tab 0. A search added between them
// shifts every later number.
TEST_F(PickingSlipTest, TheSearchListsSlipsAsHtmlCardsAndKeepsItsFiltersOnlyForTheIcon)
{
    flow.grant({"pref.sadece_atananlar", "transfer", "transfer.talep"});
    // The texts expected below come from these values: length 2 and toplam_acik_siparis 9 give
    // "2/9", and bekleyen_talep_sayisi 1 gives the line about one waiting transfer.
    flow.documents.toplamaFisiAttributes
            = {{"length", "2"}, {"toplam_acik_siparis", "9"}, {"bekleyen_talep_sayisi", 1}};
    H *h = open();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(flow.app().currentStatus, "Toplama Fişi");
    ASSERT_NO_FATAL_FAILURE(expectTheOpenOrdersAsked("Listele/toplama_fisi", "siparis_toplama"));
    const QStringList shown = texts();
    EXPECT_TRUE(shown.contains("2/9"));
    EXPECT_TRUE(shown.contains("1. Fiş No : TF-345"));
    EXPECT_TRUE(shown.contains("2. Fiş No : TF-346"));
    EXPECT_TRUE(shown.contains("Bekleyen 1 adet ambar transferi  talebiniz vardır"));
    EXPECT_NE(buttonNamed("TALEPLERE GİT"), nullptr);
    shootTheCards("picking_slip_search");

    // Tab 1: Enter sends the filter and then clears it; the search icon keeps it.
    ASSERT_TRUE(flow.tapBottomEntry(1));
    ASSERT_TRUE(waitFor("Listele/toplama_fisi", 2));
    auto *search = page<SayfaToplamaFisiArama>();
    ASSERT_NE(search, nullptr);
    SayfaToplamaFisiAramaState &state = search->pageState();
    setTheDetailedFilter(state);
    QTest::keyClick(search->searchField()->barcodeFocusNode(), Qt::Key_Return);
    ASSERT_TRUE(waitFor("Listele/toplama_fisi", 3));
    const FakeErpRequest detailed = flow.erp.requestsTo("Listele/toplama_fisi").back();
    expectTheDetailedFilter(detailed);
    EXPECT_TRUE(state.fisnoFilter.isEmpty());
    EXPECT_FALSE(state.dateRangeFilter.has_value());
    ASSERT_TRUE(idle());
    // Enter has emptied the page state, so the filter is filled in again before the icon is tried.
    // The "S12" found afterwards is the slip number this helper puts in.
    setTheDetailedFilter(state);
    search->searchField()->barcodeFocusNode()->setText("TF");
    search->searchField()->searchButton()->click();
    ASSERT_TRUE(waitFor("Listele/toplama_fisi", 4));
    EXPECT_EQ(flow.erp.requestsTo("Listele/toplama_fisi").back().field("searchtext"), "TF");
    EXPECT_EQ(state.fisnoFilter, "S12");
    ASSERT_TRUE(idle());

    // Tab 2 shows the rows of that search until its reload button.
    ASSERT_TRUE(flow.tapBottomEntry(2));
    // Two rows are slips 345 and 346, left over from the icon's search.
    EXPECT_EQ(screen->currentPage()->findChildren<SlidableRow *>().size(), 2);
    // A count of zero proves something only after outstanding requests have settled; checked
    // earlier, it would also pass for a request still on its way.
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/toplama_fisi_toplama"), 0);

    // No rows and not busy.
    flow.documents.toplamaFisleri.clear();
    // Entering tab 0 searches again, and that request is what brings the emptied list to the page.
    ASSERT_TRUE(flow.tapBottomEntry(0));
    ASSERT_TRUE(waitFor("Listele/toplama_fisi", 5));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(texts().contains("Toplama Fişi Bulunamadı"));
}

TEST_F(PickingSlipTest, ATapReadsClaimsAndOpensTheSlipWhileARowWithAnErrorLoadsNothing)
{
    // The row is added before open() so that the first list already holds it. Its err_msg
    // attribute is what turns the tap into a message in place of a read and a claim.
    flow.documents.toplamaFisleri.push_back(
            {{"reference", 347},
             {"code", "TF-347"},
             {"attributes", {{"html", "<p>TF-347</p>"}, {"err_msg", "Fiş başka depoda."}}}});
    H *h = open();
    ASSERT_NE(h, nullptr);
    // Drops the requests made by opening the list. The check for no requests, and further down the
    // positions in the order of requests, then cover the taps alone.
    flow.erp.clearRequests();
    tap(cardOf("fisRef", 347));
    EXPECT_TRUE(said().contains("Fiş başka depoda."));
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(flow.erp.requests().empty());

    openSlip();
    QStringList order;
    for (const FakeErpRequest &r : flow.erp.requests())
        order << r.endpoint;
    // Five is one read, one claim, one warehouse list and two views. The check also guards the
    // at() calls below, which must not go past the end of the list.
    ASSERT_GE(order.size(), 5);
    EXPECT_EQ(order.at(0), "Oku/toplama_fisi/345");
    EXPECT_EQ(order.at(1), "ToplamaFisi/Toplaniyor");
    EXPECT_EQ(order.at(2), "Listele/Ambar");
    // The two views are counted from position 3 onwards and not pinned to 3 and 4, so another
    // request among them does not fail the test. The first three positions are fixed: the slip is
    // read, then claimed, and the warehouse is asked for after the claim.
    EXPECT_EQ(order.mid(3).count("BilgiHtml/kavrento_toplama_fisi"), 2);
    EXPECT_EQ(flow.erp.requestsTo("Oku/toplama_fisi/345").front().field("fisToplanacak"), "true");
    EXPECT_EQ(flow.erp.requestsTo("ToplamaFisi/Toplaniyor").front().field("reference"), "345");
    // openSlip() returns once the page is there and the view requests are counted, which can be
    // before their answers are drawn, so the text gets up to 3 s more.
    EXPECT_TRUE(QTest::qWaitFor([&] { return texts().contains("FİŞ NO : TF-345"); }, 3000));
    EXPECT_NE(buttonNamed("RAF SEÇİMİ YAPINIZ"), nullptr);
    EXPECT_EQ(flow.app().subPage, "TF-345");
    EXPECT_EQ(flow.app().objectReference, 345);
    EXPECT_EQ(h->kaynakAmbar()->reference, D::ambar4);
    flow.clock.advance(500);
    // The fake clock and real time run apart: advance() moves the one, while qWait() lets the
    // event loop run for the other. Both move on before the picture is taken.
    QTest::qWait(400);
    shoot("picking_slip_summary");
}

TEST_F(PickingSlipTest, ASlipWithoutVoucherNumberIsClaimedWithoutStatusOrWarehouse)
{
    // Only the voucher number is emptied. The card and the claim go by reference 345, so the slip
    // still opens and is claimed once, while the sub page stays empty.
    flow.documents.toplamaFisi345No.clear();
    H *h = open();
    ASSERT_NE(h, nullptr);
    flow.erp.clearRequests();
    openSlip();
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("ToplamaFisi/Toplaniyor"), 1);
    EXPECT_EQ(flow.erp.countOf("Listele/Ambar"), 0);
    EXPECT_TRUE(flow.app().subPage.isEmpty());
    // Reference 0 stands for no warehouse; kaynakAmbar() can still be dereferenced in that state.
    EXPECT_EQ(h->kaynakAmbar()->reference, 0);
}

TEST_F(PickingSlipTest, ARefusedOrFailedClaimShowsWhyAndKeepsTheSearchPage)
{
    // The flag picks how the claim goes wrong: an answer in which the server says no, or a call
    // that fails with status 500. Both have to end alike, with the message shown, the search page
    // kept and neither warehouse nor views asked for.
    struct Case
    {
        const char *name;
        bool refused;
        const char *message;
    };
    const Case cases[] = {{"refused", true, "Fiş başka bir kullanıcıda."},
                          {"failed call", false, "Sunucu hatası."}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refused)
            flow.documents.toplamaFisiRed = QString::fromUtf8(c.message);
        else
            flow.erp.script("ToplamaFisi/Toplaniyor",
                            FakeErpAnswer::failure(500, QString::fromUtf8(c.message)));
        // Each round opens the route anew, because the round before closed it; the holder pointer
        // is good for one round.
        H *h = open();
        ASSERT_NE(h, nullptr);
        flow.erp.clearRequests();
        tap(cardOf("fisRef", D::toplamaFisi345));
        ASSERT_TRUE(waitFor("ToplamaFisi/Toplaniyor", 1));
        ASSERT_TRUE(idle());
        EXPECT_TRUE(said().contains(QString::fromUtf8(c.message)));
        EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
        ASSERT_TRUE(settleRequests());
        EXPECT_EQ(flow.erp.countOf("Listele/Ambar"), 0);
        EXPECT_EQ(flow.erp.countOf("BilgiHtml/kavrento_toplama_fisi"), 0);
        // The refusal is emptied so that the next case meets a server that grants claims, with
        // only its scripted 500 in the way.
        flow.documents.toplamaFisiRed.clear();
        screen->closeRoute();
        settleWidgets();
    }
}

TEST_F(PickingSlipTest, OrdersTabNeedsTheRightAndMakesASlipFromAnOrder)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(flow.tapBottomEntry(3));
    // Without the right the tab draws the widget named "yetkiYok" in place of the orders and sends
    // no order search.
    EXPECT_TRUE(screen->currentPage()->findChild<QWidget *>("yetkiYok") != nullptr);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/siparis_satis"), 0);
    shoot("picking_slip_orders_without_right");

    // The order search carries the filter last set on tab 1.
    flow.grant({"satis.siparis_topla"});
    ASSERT_TRUE(flow.tapBottomEntry(1));
    // Entering tab 1 starts a search of its own. It has to finish before the filter is written
    // into the page state and tab 3 is tapped.
    ASSERT_TRUE(idle());
    SayfaToplamaFisiAramaState &state = page<SayfaToplamaFisiArama>()->pageState();
    state.fisnoFilter = "S-1";
    state.cariFilter = "Kuzey";
    ASSERT_TRUE(flow.tapBottomEntry(3));
    ASSERT_TRUE(waitFor("Listele/siparis_satis", 1));
    ASSERT_TRUE(idle());
    const FakeErpRequest orders = flow.erp.requestsTo("Listele/siparis_satis").front();
    EXPECT_EQ(orders.field("fisno"), "S-1");
    EXPECT_EQ(orders.field("cari"), "Kuzey");
    EXPECT_EQ(orders.field("filter_template"), "acik_siparisler");
    EXPECT_TRUE(texts().contains("1. Sipariş No : S-101"));

    struct Case
    {
        const char *name;
        qint64 made;
        boost::json::object refusal;
        QStringList messages;
        bool opens;
    };
    // The order of the cases matters: "made" leaves the search page, where the order card is, so
    // it has to come last. The refused case also names slip 345, which shows that the messages win
    // over a slip reference. With neither, nothing opens and nothing is said.
    const Case cases[] = {
            {"refused",
             D::toplamaFisi345,
             {{"0", {{"text", "Sipariş kapalı."}, {"type", "error"}}},
              {"1", {{"text", "Yönetici onayı gerekli."}, {"type", "warning"}}}},
             {"Sipariş kapalı.", "Yönetici onayı gerekli."},
             false},
            {"no slip named", 0, {}, {}, false},
            {"made", D::toplamaFisi345, {}, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        flow.documents.olusturulanToplamaFisi = c.made;
        flow.documents.olusturmaRedMesajlari = c.refusal;
        flow.erp.clearRequests();
        // The sink is compared as a whole list below, so messages from the round before must be
        // gone.
        sink->clear();
        flow.clock.advance(1000);
        tap(cardOf("siparisRef", D::siparisRef));
        CustomAlertDialog *asked = question();
        ASSERT_NE(asked, nullptr);
        EXPECT_TRUE(texts().contains("Otomatik Toplama Fişi Oluşturulacaktır"));
        tap(buttonNamed("Tamam"));
        // The order reference 101 goes out twice, in the path and in the siparis_ref field.
        ASSERT_TRUE(waitFor("ToplamaFisi/SiparistenOlustur/101", 1));
        EXPECT_EQ(flow.erp.requestsTo("ToplamaFisi/SiparistenOlustur/101")
                          .front()
                          .field("siparis_ref"),
                  "101");
        if (c.opens) {
            ASSERT_TRUE(waitForPage(H::kSiparisInfo));
            ASSERT_TRUE(settleRequests());
            // A slip made from an order is opened as a tapped one is: one read and one claim.
            EXPECT_EQ(flow.erp.countOf("Oku/toplama_fisi/345"), 1);
            EXPECT_EQ(flow.erp.countOf("ToplamaFisi/Toplaniyor"), 1);
            continue;
        }
        ASSERT_TRUE(idle());
        EXPECT_EQ(sink->texts(), c.messages);
        // Checks that each refusal message stays for 5 s. For "no slip named" the list is empty
        // and the loop has nothing to check.
        for (const auto &shown : sink->shown)
            EXPECT_EQ(shown.options.durationInMs, 5000);
        EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
        // Menu entry 3 is the orders tab, so after a refusal the user is still where the order was
        // tapped.
        EXPECT_EQ(h->getMenuIndex(), 3);
        ASSERT_TRUE(settleRequests());
        EXPECT_EQ(flow.erp.countOf("Oku/toplama_fisi/345"), 0);
    }
}

TEST_F(PickingSlipTest, TheDefaultShelfIsChosenScannedAndClearedAndEachChoiceReloads)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openSlip();
    auto *summary = page<SayfaToplamaFisiInfo>();
    ASSERT_NE(summary, nullptr);
    // Opens the shelf choice and waits for one more list request than before, so it can be used
    // repeatedly. It uses EXPECT because ASSERT macros need a function returning void. The cast
    // gives null when another page is on top, so callers check the result where they use it.
    const auto openShelf = [&]() -> SatirOzellikSecimSayfasi * {
        const int before = flow.erp.countOf("Listele/SatirOzellikArama");
        summary->onRafButton();
        settleWidgets();
        auto *choice = qobject_cast<SatirOzellikSecimSayfasi *>(flow.top());
        EXPECT_TRUE(waitFor("Listele/SatirOzellikArama", before + 1));
        return choice;
    };
    const auto leave = [&] {
        flow.navigator()->pop();
        settleWidgets();
    };
    // Counts reloads of the slip. Opening it reads "Oku/toplama_fisi/345", another endpoint, so
    // this starts at 0.
    const auto reloads = [&] {
        return flow.erp.countOf("Oku/kavrento_toplama_fisi/345");
    };

    // Leaving before any choice reloads nothing.
    SatirOzellikSecimSayfasi *choice = openShelf();
    ASSERT_NE(choice, nullptr);
    const FakeErpRequest asked = flow.erp.requestsTo("Listele/SatirOzellikArama").back();
    // The default shelf belongs to no line, so the list is asked for with an empty slip type and
    // slip reference 0.
    EXPECT_EQ(asked.field("template"), "raf");
    EXPECT_EQ(asked.field("fisturu"), "");
    EXPECT_EQ(asked.field("fisref"), "0");
    leave();
    EXPECT_EQ(reloads(), 0);

    choice = openShelf();
    ASSERT_NE(choice, nullptr);
    choice->applyChoice(D::stokYeri55, QString::fromUtf8(D::stokYeri55Code), QString());
    // The choice page closes by itself once a shelf is applied; no pop() is made here, unlike in
    // leave().
    ASSERT_TRUE(QTest::qWaitFor([&] { return flow.top() == screen; }, 3000));
    ASSERT_TRUE(waitFor("Oku/kavrento_toplama_fisi/345", 1));
    // The reload carries the chosen shelf, so the server gets reference 55 with the read itself.
    EXPECT_EQ(flow.erp.requestsTo("Oku/kavrento_toplama_fisi/345")
                      .back()
                      .field("default_stokyeri_ref"),
              "55");
    ASSERT_TRUE(idle());
    EXPECT_NE(buttonNamed("RAF : A-01"), nullptr);

    // A "-" clears it; leaving the choice again applies the earlier one and reloads.
    AppErrorHandler::detach(h->onBarcodeReaderSubmit(screen, "-"), "test");
    settleWidgets();
    EXPECT_EQ(h->fis().getDefaultStokyeriRef(), 0);
    EXPECT_NE(buttonNamed("RAF SEÇİMİ YAPINIZ"), nullptr);
    // The "-" emptied the slip's default but not the earlier choice, which is applied when the
    // page closes. That is why this leaving reloads while the very first one, with nothing chosen
    // yet, did not.
    openShelf();
    leave();
    ASSERT_TRUE(waitFor("Oku/kavrento_toplama_fisi/345", 2));
    EXPECT_EQ(h->fis().getDefaultStokyeriRef(), D::stokYeri55);

    // A shelf barcode with no line under edit sets it too.
    AppErrorHandler::detach(h->onBarcodeReaderSubmit(screen, "-"), "test");
    // The shelf was cleared just before, so finding reference 55 afterwards can only come from the
    // scan.
    ASSERT_NO_FATAL_FAILURE(scanIsSearchedASecondLater(QString::fromUtf8(D::stokYeri55Code)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return h->fis().getDefaultStokyeriRef() == D::stokYeri55; },
                                5000));
    EXPECT_TRUE(said().contains("Stok Yeri Seçildi : A-01"));
}

TEST_F(PickingSlipTest, AReadingIsWrittenThenTheSlipIsReadAgainAndARefusalKeepsTheEditor)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openSlip();
    ASSERT_TRUE(flow.tapBottomEntry(2));

    // A refusal with two messages: both for 5 s, no reload, the editor keeps the reading.
    flow.documents.satirYazRedMesajlari
            = {{"0", {{"text", "Miktar siparişi aşıyor."}, {"type", "error"}}},
               {"1", {{"text", "Lot seçiniz."}, {"type", "warning"}}}};
    FisSatiriGuncellemeEkrani *editor = edit(D::satir12);
    ASSERT_NE(editor, nullptr);
    // Kept so that the checks after the refusal can ask for this very object and not just for
    // equal values.
    const auto reading = editor->params().satir;
    saveReading(editor, 2, D::stokYeri55);
    ASSERT_TRUE(waitFor("ToplamaFisi/SatirYaz/12/345", 1));
    ASSERT_TRUE(idle());
    // The parentheses around the QStringList are needed: the preprocessor does not see braces as
    // grouping, so the comma between the two texts would split the macro's arguments.
    EXPECT_EQ(sink->texts(), (QStringList{"Miktar siparişi aşıyor.", "Lot seçiniz."}));
    ASSERT_EQ(sink->shown.size(), 2u);
    EXPECT_EQ(sink->shown.at(0).type, MessageTypes::error);
    EXPECT_EQ(sink->shown.at(1).type, MessageTypes::warning);
    for (const auto &shown : sink->shown)
        EXPECT_EQ(shown.options.durationInMs, 5000);
    ASSERT_TRUE(settleRequests());
    // Checked after the requests have settled: a refused write must not read the slip again, since
    // that could replace what the user has entered.
    EXPECT_EQ(flow.erp.countOf("Oku/kavrento_toplama_fisi/345"), 0);
    EXPECT_TRUE(h->isSatirDuzenleniyor());
    // Compares pointers, so a rebuilt reading with the same quantity and shelf would fail here.
    EXPECT_EQ(line(D::satir12)->getKarsilamaSatiriForEdit(true), reading);
    EXPECT_EQ(reading->miktar, 2);
    shoot("picking_slip_editor");

    // Accepted: the body, then the slip read under its type string, and the editor closes.
    flow.documents.satirYazRedMesajlari = {};
    // The editor is fetched again from the page, as a redraw may have replaced it. Nothing is
    // entered anew, so the second write posts what survived the refusal.
    AppErrorHandler::detach(page<SayfaToplamaFisiUrunOkutma>()->editor()->onSaveButton(), "test");
    ASSERT_TRUE(waitFor("ToplamaFisi/SatirYaz/12/345", 2));
    const FakeErpRequest write = flow.erp.requestsTo("ToplamaFisi/SatirYaz/12/345").back();
    EXPECT_EQ(write.field("satir_ref"), "12");
    EXPECT_EQ(write.field("fis_ref"), "345");
    // The field has to be the reading's own JSON, character for character; the check after it
    // decodes the same field and finds the quantity 2.
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(write.field("satir_json").toLatin1())),
              reading->toJsonString());
    EXPECT_EQ(UtilForMap::getAsDouble(decoded(write), "miktar", 0), 2);
    ASSERT_TRUE(waitFor("Oku/kavrento_toplama_fisi/345", 1));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(settleRequests());
    // The one read is that of openSlip(); the reload after a write goes to the other endpoint and
    // must not add a claim-style read here.
    EXPECT_EQ(flow.erp.countOf("Oku/toplama_fisi/345"), 1);
    EXPECT_FALSE(h->isSatirDuzenleniyor());
    // The quantity now comes from the server's attributes on the line: the 2 that was written
    // returns as okunan_miktar.
    EXPECT_EQ(UtilForMap::getAsDouble(line(D::satir12)->attributes.get(), "okunan_miktar", 0), 2);
}

TEST_F(PickingSlipTest, ClearingALinePostsItsClearAndReloadsAndDisabledLinesRefuseEveryAction)
{
    flow.documents.satir12Ekleri = {{"__disabled", true}};
    H *h = open();
    ASSERT_NE(h, nullptr);
    openSlip();
    auto *scan = scanningPage<SayfaToplamaFisiUrunOkutma>();
    ASSERT_NE(scan, nullptr);
    ASSERT_NE(scan->lineList(), nullptr);
    // Refers into the list shown now and serves the first round of actions. After a reload the
    // list is asked for its params again, because a redraw may have replaced it.
    const FisSatirListesi::Params &ops = scan->lineList()->params();
    flow.erp.clearRequests();
    // The callbacks of the list are called directly, one for each way to act on a line. All three
    // must stop at the disabled mark, open no editor and send nothing.
    const std::function<void()> actions[] = {
            [&] { ops.onDelete(line(D::satir12)); },
            [&] { ops.onEdit(line(D::satir12), "list"); },
            [&] { ops.onSatirDoubleTap(line(D::satir12)); },
    };
    for (const auto &action : actions) {
        sink->clear();
        action();
        settleWidgets();
        // The general text appears because the line carries no __disabled_msg yet; once the server
        // sends one, that text takes its place.
        EXPECT_EQ(sink->texts(), QStringList{"Satırda işlem yapılamaz"});
        EXPECT_FALSE(h->isSatirDuzenleniyor());
    }
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(flow.erp.requests().empty());

    // The server's own message; then an enabled line is cleared and read again.
    flow.documents.satir12Ekleri = {{"__disabled", true}, {"__disabled_msg", "Satır kapandı."}};
    AppErrorHandler::detach(h->toplamaFisiniYenile(screen), "test");
    ASSERT_TRUE(waitFor("Oku/kavrento_toplama_fisi/345", 1));
    ASSERT_TRUE(idle());
    sink->clear();
    scan->lineList()->params().onDelete(line(D::satir12));
    settleWidgets();
    EXPECT_EQ(sink->texts(), QStringList{"Satır kapandı."});

    flow.documents.satir12Ekleri = {};
    flow.documents.okunanMiktarlar[D::satir12] = 4;
    AppErrorHandler::detach(h->toplamaFisiniYenile(screen), "test");
    ASSERT_TRUE(waitFor("Oku/kavrento_toplama_fisi/345", 2));
    ASSERT_TRUE(idle());
    scan->lineList()->params().onDelete(line(D::satir12));
    ASSERT_TRUE(waitFor("ToplamaFisi/SatirTemizle/12", 1));
    const FakeErpRequest clear = flow.erp.requestsTo("ToplamaFisi/SatirTemizle/12").front();
    EXPECT_EQ(clear.field("satir_ref"), "12");
    EXPECT_EQ(clear.field("fis_ref"), "345");
    ASSERT_TRUE(waitFor("Oku/kavrento_toplama_fisi/345", 3));
    ASSERT_TRUE(idle());
    // After the clear the attribute is gone altogether, not set to 0.
    EXPECT_FALSE(line(D::satir12)->attributes->contains("okunan_miktar"));

    // A line the slip does not hold posts nothing.
    flow.erp.clearRequests();
    AppErrorHandler::detach(h->toplamaFisiSatirTemizle(screen, 99), "test");
    ASSERT_TRUE(settleRequests());
    for (const FakeErpRequest &r : flow.erp.requests())
        EXPECT_TRUE(r.endpoint.startsWith("BilgiHtml/")) << r.endpoint.toStdString();
}

// Unlike the order lists, the slip's line list offers no order toggle.
TEST_F(PickingSlipTest, TheLineListOffersNoOrderToggle)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openSlip();
    auto *scan = scanningPage<SayfaToplamaFisiUrunOkutma>();
    ASSERT_NE(scan, nullptr);
    FisSatirListesi *lines = scan->lineList();
    ASSERT_NE(lines, nullptr);
    // Order mode is made sure of first, so the toggle is shown to be hidden in spite of that mode
    // and not for lack of it.
    ASSERT_TRUE(lines->params().siparisModu);
    // isVisibleTo() asks whether the toggle would show if the list did, so the answer does not
    // hang on the list itself being visible at this moment.
    EXPECT_FALSE(lines->reverseToggle()->isVisibleTo(lines));
}

TEST_F(PickingSlipTest, UnwrittenReadingsAndTheShelfRuleSurviveEveryReload)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openSlip();
    ASSERT_TRUE(flow.tapBottomEntry(2));
    // The shelf rule must hold before the first reload, otherwise finding it afterwards would
    // prove nothing.
    ASSERT_TRUE(h->kaynakAmbar()->requiredRafYeriSelection == true);

    // A reading of line 13 read on the device and not written: a quantity, no shelf place.
    const auto pending = line(D::satir13)->addKarsilamaSatiri({.miktar = 3});
    // Counts the slip reads so far. Each expectKept() waits for one more: 1 for the write, 2 for
    // the reload button, 3 for the clear and 4 for the shelf choice. A reload made outside it
    // would put the count out of step.
    int reads = 0;
    const auto expectKept = [&](const char *after) {
        SCOPED_TRACE(after);
        ASSERT_TRUE(waitFor("Oku/kavrento_toplama_fisi/345", ++reads));
        ASSERT_TRUE(idle());
        const auto line13 = line(D::satir13);
        ASSERT_NE(line13->karsilama, nullptr);
        ASSERT_EQ(line13->karsilama->satirlar.size(), 1);
        // The same object has to come through the reload, once. A reload that added it again would
        // give two readings and a quantity of 6 instead of 3.
        EXPECT_EQ(line13->karsilama->satirlar.front(), pending);
        EXPECT_EQ(line13->getKarsilananMiktar(), 3);
        EXPECT_TRUE(h->kaynakAmbar()->requiredRafYeriSelection == true);
    };

    // A write of line 12: line 12 comes back as the server holds it.
    saveReading(edit(D::satir12), 2, D::stokYeri55);
    ASSERT_TRUE(waitFor("ToplamaFisi/SatirYaz/12/345", 1));
    expectKept("write");
    EXPECT_EQ(line(D::satir12)->getKarsilananMiktar(), 0);
    EXPECT_EQ(UtilForMap::getAsDouble(line(D::satir12)->attributes.get(), "okunan_miktar", 0), 2);

    // The reload button.
    auto *scan = page<SayfaToplamaFisiUrunOkutma>();
    QToolButton *reload = nullptr;
    // The page can hold more than one button of this name, so the one that is visible is picked.
    for (auto *b : scan->findChildren<QToolButton *>("reloadIcon"))
        if (b->isVisible())
            reload = b;
    ASSERT_NE(reload, nullptr);
    reload->click();
    expectKept("reload");

    // A clear of line 12, and a default shelf choice.
    AppErrorHandler::detach(h->toplamaFisiSatirTemizle(screen, D::satir12), "test");
    ASSERT_TRUE(waitFor("ToplamaFisi/SatirTemizle/12", 1));
    expectKept("clear");
    // Stands in for the shelf page: the choice is put into rafTutucuSatir and then applied, which
    // makes the slip reload.
    h->rafTutucuSatir->setRafYeri(D::stokYeri55, QString::fromUtf8(D::stokYeri55Code));
    h->varsayilanRafiUygula(screen);
    expectKept("shelf choice");

    // Line 13's reading still meets the shelf rule, and its own "Kaydet" sends it.
    // "Düzenle" lists line 13's readings; choosing the one read opens the editor on it.
    AppErrorHandler::detach(h->callSatirGuncelleme(screen, D::satir13, {}, "list"), "test");
    settleWidgets();
    EXPECT_TRUE(texts().contains("Okuma Listesi"));
    // Imitates the choice in the list. The guid names the reading to edit, openedFromList is
    // switched off so that the editor is drawn in place of the list, and refreshScreen() makes
    // both take effect.
    line(D::satir13)->duzenlenenKarsilamaGuid = pending->getGuid();
    h->openedFromList = false;
    h->refreshScreen();
    settleWidgets();
    FisSatiriGuncellemeEkrani *editor = page<SayfaToplamaFisiUrunOkutma>()->editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->params().satir, pending);
    sink->clear();
    // Tapping entry 0 tries to leave the scanning page. The reading still lacks a shelf place, so
    // the message appears and the page stays.
    ASSERT_TRUE(flow.tapBottomEntry(0));
    EXPECT_EQ(sink->texts(), QStringList{H::kRafYeriBos});
    EXPECT_TRUE(h->isPageNamed(H::kUrunOkutma));
    // The rule that stopped the page change does not stop this save, which posts the reading with
    // its quantity of 3.
    AppErrorHandler::detach(editor->onSaveButton(), "test");
    ASSERT_TRUE(waitFor("ToplamaFisi/SatirYaz/13/345", 1));
    EXPECT_EQ(UtilForMap::getAsDouble(
                      decoded(flow.erp.requestsTo("ToplamaFisi/SatirYaz/13/345").front()),
                      "miktar",
                      0),
              3);
}

// The steps share one endpoint and differ in two fields. The check sends dosave false with "fis",
// the save dosave true, the waybill save true with "irsaliye", and the check after going back
// false with "irsaliye". They are posts 1 to 4, so an extra one at any step shows up in the
// counts.
TEST_F(PickingSlipTest, CheckSaveAndSaveAsWaybillPostOncePerStep)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openSlip();
    ASSERT_NO_FATAL_FAILURE(openTheFirstCheck("ToplamaFisi/FisKayit"));
    const FakeErpRequest check = flow.erp.requestsTo("ToplamaFisi/FisKayit").front();
    EXPECT_EQ(check.field("hedef_belge"), "fis");
    EXPECT_EQ(check.field("dosave"), "false");
    EXPECT_EQ(check.field("reference"), "345");
    // The slip itself travels in the "fis" field; finding its number there shows that the body is
    // filled.
    EXPECT_TRUE(check.field("fis").contains("TF-345"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonNamed("Kontrol Ettim  / Kaydet"); }, 5000));
    EXPECT_TRUE(texts().contains("TOPLAMA FİŞİ : TF-345"));
    shoot("picking_slip_check");

    ASSERT_NO_FATAL_FAILURE(saveWith("Kontrol Ettim  / Kaydet", "ToplamaFisi/FisKayit", 2));
    EXPECT_EQ(flow.erp.requestsTo("ToplamaFisi/FisKayit").back().field("dosave"), "true");
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonNamed("İrsaliye Olarak Kaydet"); }, 5000));

    // A late reload redraws the save page without posting again.
    AppErrorHandler::detach(h->toplamaFisiniYenile(screen), "test");
    ASSERT_TRUE(waitFor("Oku/kavrento_toplama_fisi/345", 1));
    ASSERT_TRUE(idle());
    // The count has to stay at 2 for a further second, so that a post set off late by the redraw
    // would still be caught.
    ASSERT_NO_FATAL_FAILURE(expectPostsAfterASecond("ToplamaFisi/FisKayit", 2));

    ASSERT_NO_FATAL_FAILURE(saveWith("İrsaliye Olarak Kaydet", "ToplamaFisi/FisKayit", 3));
    const FakeErpRequest again = flow.erp.requestsTo("ToplamaFisi/FisKayit").back();
    EXPECT_EQ(again.field("dosave"), "true");
    EXPECT_EQ(again.field("hedef_belge"), "irsaliye");

    // Back on the check, the check sends the waybill choice.
    AppErrorHandler::detach(h->onGoBack(screen), "test");
    settleWidgets();
    EXPECT_TRUE(h->isPageNamed(H::kKontrol));
    flow.clock.advance(500);
    ASSERT_TRUE(waitFor("ToplamaFisi/FisKayit", 4));
    const FakeErpRequest recheck = flow.erp.requestsTo("ToplamaFisi/FisKayit").back();
    EXPECT_EQ(recheck.field("dosave"), "false");
    EXPECT_EQ(recheck.field("hedef_belge"), "irsaliye");
}

TEST_F(PickingSlipTest, TheBackKeyReleasesBySlipPageOnlyWithTheRight)
{
    // `entry` is the bottom entry to stand on when the key is pressed. `list` is the endpoint
    // expected to release the slip and `key` the field that carries its reference; both are null
    // when nothing may be posted.
    struct Case
    {
        const char *name;
        int entry;
        bool right;
        const char *list;
        const char *key;
    };
    // The release depends on the page. Summary and line list use one endpoint, scanning another
    // with its own field, and the control page sends none even with the right. The last two cases
    // repeat pages that do release, so the missing right is the sole difference.
    const Case cases[] = {
            {"summary", 0, true, "Listele/siparis_toplama", "delete_siparis"},
            {"line list", 1, true, "Listele/siparis_toplama", "delete_siparis"},
            {"scanning", 2, true, "Listele/kavrento_toplama_fisi", "cikis_toplama_fisi"},
            {"control", 3, true, nullptr, nullptr},
            {"summary without the right", 0, false, nullptr, nullptr},
            {"scanning without the right", 2, false, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Rights are set anew in each round; the empty list takes away what the round before had
        // granted.
        flow.grant(c.right ? QStringList{"pref.siparisi_birak"} : QStringList{});
        open();
        openSlip();
        ASSERT_TRUE(flow.tapBottomEntry(c.entry));
        settleWidgets();
        flow.erp.clearRequests();
        QTest::keyClick(screen->currentPage()->findChild<CustomPage *>(), Qt::Key_Escape);
        settleWidgets();
        ASSERT_NE(buttonNamed("Tamam"), nullptr);
        tap(buttonNamed("Tamam"));
        // Leaving may destroy the screen, so isNull() is tested before it is compared with the
        // page on top.
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen.isNull() || flow.top() != screen; }, 5000));
        settleWidgets();
        QTest::qWait(100);
        settleWidgets();
        ASSERT_TRUE(settleRequests());
        QStringList posted;
        // Both releases go to "Listele/" endpoints, so only those are collected; other requests
        // made while leaving do not matter here.
        for (const FakeErpRequest &r : flow.erp.requests())
            if (r.endpoint.startsWith("Listele/"))
                posted << r.endpoint;
        if (!c.list) {
            EXPECT_TRUE(posted.isEmpty()) << posted.join(", ").toStdString();
            continue;
        }
        ASSERT_TRUE(waitFor(c.list, 1));
        EXPECT_EQ(flow.erp.requestsTo(QString::fromLatin1(c.list)).front().field(c.key), "345");
        // The release's answer reports where the user is now.
        EXPECT_TRUE(QTest::qWaitFor(
                [&] { return flow.app().currentStatus == QStringLiteral("Satış Menüsü"); }, 3000))
                << flow.app().currentStatus.toStdString();
    }
}

TEST_F(PickingSlipTest, ActiveSlipsCancelWithTheHeldSlipAndRestoreOnlyTheirOwn)
{
    flow.grant({"pref.toplamayi_sil"});
    // The rows are used by index below: 0 is the user's own slip, 1 has reference 0, and 2 belongs
    // to another user, with reference 60.
    flow.documents.aktifToplamaFisleri
            = {D::listRow(D::toplamaFisi345,
                          "TF-345",
                          {{"toplayan_kullanici_reference", FakeErpSession::userRef},
                           {"toplayan_kullanici_username", "demo"},
                           {"cari_unvan", "Kuzey Market"},
                           {"siparis_zamani", "2024-03-06 08:40:00.000"},
                           {"karsilanan_satir_sayisi", "1"}}),
               D::listRow(0, "TF-0"),
               D::listRow(D::toplamaFisi346,
                          "TF-346",
                          {{"toplayan_kullanici_reference", 60},
                           {"toplayan_kullanici_username", "ayse"}})};
    H *h = open();
    ASSERT_NE(h, nullptr);
    // Entering the tab shows the last search's rows, so the active slips are loaded by an explicit
    // call. The helper waits for the request and then for isLoading to end, because a counted
    // request does not mean that its rows have arrived.
    const auto activeTab = [&]() -> SayfaToplamaFisiArama * {
        EXPECT_TRUE(flow.tapBottomEntry(2));
        auto *search = page<SayfaToplamaFisiArama>();
        const int before = flow.erp.countOf("Listele/toplama_fisi_toplama");
        AppErrorHandler::detach(search->toplamaListemiYukle(), "test");
        EXPECT_TRUE(waitFor("Listele/toplama_fisi_toplama", before + 1));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !search->pageState().fisSearchResult->isLoading; },
                                    5000));
        settleWidgets();
        return search;
    };
    // Returns void so that ASSERT can be used; the size check keeps the row index within the list.
    // "Sil" asks first, and the removal starts with "Devam".
    const auto removeRow = [&](int row) {
        QList<SlidableRow *> rows = screen->currentPage()->findChildren<SlidableRow *>();
        ASSERT_GT(rows.size(), row);
        QPushButton *sil = rowAction(row, "Sil");
        ASSERT_NE(sil, nullptr);
        sil->click();
        settleWidgets();
        EXPECT_TRUE(texts().contains("Toplama Listesinden Kaldır"));
        tap(buttonNamed("Devam"));
    };

    // Before any slip the holder holds none.
    activeTab();
    // The order time as the row's text came.
    EXPECT_TRUE(texts().contains("Cari Ünvan : Kuzey Market\nSipariş Tarihi : 2024-03-06 "
                                 "08:40:00.000\nOkunan Satır : 1\nToplayan Kullanıcı: demo"))
            << texts().join(" | ").toStdString();
    ASSERT_NO_FATAL_FAILURE(removeRow(0));
    ASSERT_TRUE(waitFor("ToplamaFisi/ToplamaIptal", 1));
    EXPECT_EQ(flow.erp.requestsTo("ToplamaFisi/ToplamaIptal").back().field("reference"), "345");
    EXPECT_EQ(flow.erp.requestsTo("ToplamaFisi/ToplamaIptal").back().field("fis_reference"), "0");
    // The removal loads the list again by itself. The first activeTab() made request 1 and this is
    // 2; the next activeTab() makes 3 and the removal of row 1 makes 4.
    ASSERT_TRUE(waitFor("Listele/toplama_fisi_toplama", 2));
    EXPECT_EQ(flow.erp.requestsTo("Listele/toplama_fisi_toplama").back().field("delete_reference"),
              "345");
    // A plain load leaves the field out altogether, which differs from the "0" sent for a removed
    // row of reference 0.
    EXPECT_FALSE(flow.erp.requestsTo("Listele/toplama_fisi_toplama")
                         .front()
                         .hasField("delete_reference"));

    // A row of reference 0: no cancel, and the list still names it.
    activeTab();
    ASSERT_NO_FATAL_FAILURE(removeRow(1));
    ASSERT_TRUE(waitFor("Listele/toplama_fisi_toplama", 4));
    EXPECT_EQ(flow.erp.requestsTo("Listele/toplama_fisi_toplama").back().field("delete_reference"),
              "0");
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("ToplamaFisi/ToplamaIptal"), 1);

    // Another user's slip is not restored; the own one opens as its card does.
    SayfaToplamaFisiArama *search = activeTab();
    sink->clear();
    // The rows come from the fixed documents, so index 2 is still slip 346 after the cancels. Its
    // picking user is 60 and not the signed-in one, so the restore ends in a message.
    AppErrorHandler::detach(
            h->geriYukle(screen, search->pageState().fisSearchResult->itemList.at(2)), "test");
    settleWidgets();
    EXPECT_EQ(sink->texts(), QStringList{"Sadece toplayan kullanıcı geri yükleme yapabilir."});
    flow.erp.clearRequests();
    // This restore does not pass through openSlip(), so the clock step for the status limit is
    // made here.
    flow.clock.advance(1000);
    AppErrorHandler::detach(
            h->geriYukle(screen, search->pageState().fisSearchResult->itemList.at(0)), "test");
    ASSERT_TRUE(waitForPage(H::kSiparisInfo));
    EXPECT_EQ(flow.erp.requestsTo("Oku/toplama_fisi/345").front().field("fisToplanacak"), "true");
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("ToplamaFisi/Toplaniyor"), 1);

    // With slip 346 held, a cancel names it.
    const int views = flow.erp.countOf("BilgiHtml/kavrento_toplama_fisi");
    AppErrorHandler::detach(h->toplamaFisiniAc(screen, D::toplamaFisi346), "test");
    ASSERT_TRUE(waitFor("BilgiHtml/kavrento_toplama_fisi", views + 2));
    ASSERT_TRUE(waitForPage(H::kSiparisInfo));
    EXPECT_EQ(h->getFisReference(), D::toplamaFisi346);
    AppErrorHandler::detach(h->onGoBack(screen), "test");
    settleWidgets();
    tap(buttonNamed("Tamam"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return h->isPageNamed(H::kSiparisArama); }, 3000));
    EXPECT_EQ(flow.app().currentStatus, "Toplama Fişi");
    activeTab();
    ASSERT_NO_FATAL_FAILURE(removeRow(0));
    // The count is 1 again because the requests were cleared before the restore.
    ASSERT_TRUE(waitFor("ToplamaFisi/ToplamaIptal", 1));
    // Row 0 is slip 345, while the holder still has 346 after going back to the search page. The
    // cancel thus carries two different references: the row's own, and the held slip's in
    // fis_reference.
    EXPECT_EQ(flow.erp.requestsTo("ToplamaFisi/ToplamaIptal").back().field("fis_reference"), "346");

    // Without the right to remove, a row offers only "Geri_Yükle".
    flow.grant({});
    activeTab();
    const QList<SlidableRow *> rows = screen->currentPage()->findChildren<SlidableRow *>();
    ASSERT_FALSE(rows.isEmpty());
    QStringList offered;
    for (QPushButton *b : rows.front()->actionButtons())
        offered << b->text().trimmed();
    // Compares the whole list of buttons, so "Sil" or any further action would fail it.
    EXPECT_EQ(offered, QStringList{"Geri_Yükle"});
}

TEST_F(PickingSlipTest, ClosingTheRouteRemovesItsScannerHandler)
{
    H *h = open();
    // Stops when the route did not open, since the check that follows needs an open route to
    // close.
    ASSERT_NE(h, nullptr);
    expectCloseFreesTheScanner();
}

} // namespace
