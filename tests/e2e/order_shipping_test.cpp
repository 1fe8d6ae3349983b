// Order shipping end to end against the fake server: the order search and its cards, the
// direct road through the server's check to the chosen save, the checked pickings and their
// transfer, and leaving the summary.
#include "app/features/satis/siparis_sevk/state/cubit_for_siparis_sevk.h"
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk.h"
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_arama.h"
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_info.h"
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_kontrol_and_save.h"
#include "shared/base/app_error_handler.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/lists/slidable_row.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/order_flow_test.h"
#include "tests/support/screenshot.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kRoute = QStringLiteral("/Satis/SiparisSevk");
const QString kSearch = QStringLiteral("Listele/siparis_satis");
// Listing the checked pickings, deleting one of them and releasing an order all go to this
// endpoint. A count on it therefore covers all three, and the tests tell them apart by
// delete_reference and delete_siparis.
const QString kToplama = QStringLiteral("Listele/siparis_toplama");
const QString kRead101 = QStringLiteral("Oku/siparis_satis/101");
const QString kRead55 = QStringLiteral("Oku/siparis_satis/55");
// The check and the save of the direct road share this endpoint and differ in the dosave field, so
// a rising count alone does not show that anything was saved.
const QString kSevk = QStringLiteral("FisKayit/siparis_sevk");
const QString kAktarim = QStringLiteral("FisKayit/siparis_kontrol_aktarim");
using H = CubitForSiparisSevk;

// Builds one row of the checked-picking list. With std::nullopt the siparis_reference attribute is
// left out altogether instead of being sent as zero, which gives the row whose transfer must do
// nothing.
boost::json::object checkedPicking(qint64 reference, std::optional<qint64> order)
{
    boost::json::object attributes{{"cari_kod", "C-55"},
                                   {"cari_unvan", "Batı Ticaret"},
                                   {"siparis_zamani", "2025-03-01 09:15:00"},
                                   {"toplama_zamani", "2025-03-01 14:30:00"},
                                   {"karsilanan_satir_sayisi", 2}};
    if (order)
        attributes["siparis_reference"] = *order;
    // Each row gets the number S-55 whatever its reference, so two rows made here look alike on
    // screen and have to be told apart by their position or by the reference sent to the server.
    return FakeErpDocuments::listRow(reference, "S-55", std::move(attributes));
}

// Two kinds of time run side by side here. Delays inside the app pass when a test moves
// flow.clock, while waitFor and QTest::qWaitFor turn the real event loop until an answer has
// arrived. A step that depends on both needs the clock moved first and the wait after it.
class OrderShippingTest : public OrderFlowTest<SayfaSiparisSevk, H>
{
protected:
    // Opens the route, lets the loading page lead on and waits for the first order search.
    H *open()
    {
        // The gtest ASSERT macros need a void function, so this helper reports with EXPECT and
        // returns null when the screen does not show. Callers must check the result before using
        // it.
        if (!showScreen(kRoute))
            return nullptr;
        recordMessages();
        // The loading page leads on after 200 ms, and only then is the search sent.
        flow.clock.advance(199);
        // Requests are settled before counting, so that a search sent too early would have reached
        // the server and spoiled the zero below.
        EXPECT_TRUE(settleRequests());
        EXPECT_TRUE(holder()->isInitPage());
        EXPECT_EQ(flow.erp.countOf(kSearch), 0);
        // 199 + 1 reaches the 200 ms exactly, so the two halves together catch a loading page that
        // leads on too early as well as one that leads on too late.
        flow.clock.advance(1);
        EXPECT_TRUE(waitFor(kSearch, 1));
        EXPECT_TRUE(idle());
        return holder();
    }
    // QList::value gives a null pointer for an index past the end, so a missing card shows up as
    // null and not as an out-of-range access.
    QWidget *orderCard(int index) const { return cards("siparisRef").value(index); }
    // Opens order 101 from its card and waits for its summary.
    void openOrder()
    {
        // The same status goes out at most once a second.
        flow.clock.advance(1000);
        tap(orderCard(0));
        // The summary can be on screen before the line view has been fetched, so the page name
        // alone is not enough and the cached HTML is awaited next.
        ASSERT_TRUE(waitForPage(H::kSiparisInfo));
        // The line view follows the summary and publishes when it arrives.
        ASSERT_TRUE(QTest::qWaitFor(
                [this] { return holder()->getCachedHtmlForList() == FakeErpDocuments::listHtml; },
                5000));
        settleWidgets();
    }
    void letPost(const QString &endpoint, int count)
    {
        // The count is the total on the endpoint since the requests were last cleared, not the
        // number of new posts. The direct road passes 1, 2, 3 and 4 in turn for three checks and
        // one save.
        letSavePagePost<SayfaSiparisSevkKontrolAndSave>(endpoint, count);
    }
    // The checked-picking tab, listed by its reload button.
    SayfaSiparisSevkArama *checkedPicks()
    {
        // Entries count from zero, so 2 is the third tab. A test must put at least one row into
        // kontrolEdilenler before calling this helper, because the wait at its end expects items
        // and would run out after five seconds on an empty list.
        EXPECT_TRUE(flow.tapBottomEntry(2));
        auto *search = page<SayfaSiparisSevkArama>();
        if (!search)
            return nullptr;
        EXPECT_TRUE(texts().contains("Doğrulanan Toplamalar"));
        EXPECT_FALSE(search->pageState().activePicksResult->hasItems());
        // Entering the tab must not list anything by itself. Settling first makes the zero count
        // meaningful, and the request awaited after the click then surely comes from the reload
        // button.
        EXPECT_TRUE(settleRequests());
        EXPECT_EQ(flow.erp.countOf(kToplama), 0);
        auto *reload = search->findChild<QAbstractButton *>("reloadIcon");
        EXPECT_NE(reload, nullptr);
        if (!reload)
            return nullptr;
        reload->click();
        EXPECT_TRUE(waitFor(kToplama, 1));
        // The request reaching the server does not mean that its answer has been taken in, so the
        // page's own state is awaited as well: loading ended and rows present.
        EXPECT_TRUE(QTest::qWaitFor(
                [search] {
                    return !search->pageState().activePicksResult->isLoading
                           && search->pageState().activePicksResult->hasItems();
                },
                5000));
        settleWidgets();
        return search;
    }
    // The rows on screen: a redrawn page keeps its old frame until the event loop deletes it.
    QList<SlidableRow *> slidableRows() const
    {
        QList<SlidableRow *> rows;
        for (SlidableRow *row : screen->currentPage()->findChildren<SlidableRow *>())
            if (row->isVisible())
                rows << row;
        return rows;
    }
    QPushButton *action(int row, const QString &label) const { return rowAction(row, label, true); }
    // Opens order 101 and leaves its summary with the back arrow; a release answers after 300 ms.
    H *leaveSummary()
    {
        H *h = open();
        if (!h)
            return nullptr;
        openOrder();
        // The delay holds the release open for 300 ms of the app's clock, so a test can look at
        // the page between the request and its answer. Without the right to release, this scripted
        // answer stays unused.
        flow.erp.script(kToplama, FakeErpAnswer::envelope({{"lines", {}}}).after(300));
        // Drops the requests made while opening the order, so the callers count from zero what the
        // leaving itself sends.
        flow.erp.clearRequests();
        flow.clock.advance(1000);
        // The going back is started and not awaited. When a release is sent, this helper returns
        // while the answer is still pending and the summary is still the current page.
        AppErrorHandler::detach(h->onGoBack(screen), "test");
        settleWidgets();
        return h;
    }
};

TEST_F(OrderShippingTest, TheSearchOpensOnTheFirstTabAndTheDetailedTabSendsItsFilter)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(flow.app().currentStatus, "Sevk İşlemleri");
    ASSERT_TRUE(settleRequests());
    ASSERT_EQ(flow.erp.countOf(kSearch), 1);
    ASSERT_NO_FATAL_FAILURE(expectTheOpenOrdersAsked(kSearch, "siparis_sevk"));
    const FakeErpRequest first = flow.erp.requestsTo(kSearch).front();
    // An unset filter must be missing from the request, not sent as an empty value, so the
    // presence of the field is tested and not its content.
    for (const char *absent : {"searchtext", "fisno", "cari", "date_start"})
        EXPECT_FALSE(first.hasField(QString::fromLatin1(absent))) << absent;
    for (const char *text : {"SİPARİŞ SEVK", "Lütfen Sevk İçin Siparişi Seçiniz", "Sipariş Arama"})
        EXPECT_TRUE(texts().contains(QString::fromUtf8(text))) << text;

    // The detailed tab keeps the field and searches only on a submit.
    ASSERT_TRUE(flow.tapBottomEntry(1));
    EXPECT_TRUE(texts().contains("Detaylı Sipariş Arama"));
    // Changing the tab must not search: the count is still the one from opening the page.
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf(kSearch), 1);
    auto *search = page<SayfaSiparisSevkArama>();
    ASSERT_NE(search, nullptr);
    SayfaSiparisAramaState &state = search->pageState();
    setTheDetailedFilter(state);
    auto *edit = search->searchField()->findChild<QLineEdit *>();
    ASSERT_NE(edit, nullptr);
    // The filter is put into the state directly, but the search text goes through the real field,
    // since the Return key on it is what submits both together.
    edit->setText("x");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(waitFor(kSearch, 2));
    // The opening search is still recorded at the front, so the detailed one is taken from the
    // back.
    const FakeErpRequest detailed = flow.erp.requestsTo(kSearch).back();
    expectTheDetailedFilter(detailed);
    EXPECT_EQ(detailed.field("searchtext"), "x");
    EXPECT_EQ(detailed.field("filter_template"), "acik_siparisler");
    // A submit empties the text and the three filters once they are sent, so the next search does
    // not quietly repeat them.
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(state.fisnoFilter.isEmpty());
    EXPECT_TRUE(state.cariFilter.isEmpty());
    EXPECT_FALSE(state.dateRangeFilter.has_value());

    // Back walks the tabs down and closes the route from the first.
    ASSERT_TRUE(flow.tapBottomEntry(2));
    // Three steps back from the third tab: the index goes from 2 to 1, then to 0, and the next one
    // closes the route.
    AppErrorHandler::detach(h->onGoBack(screen), "test");
    settleWidgets();
    EXPECT_EQ(h->getMenuIndex(), 1);
    AppErrorHandler::detach(h->onGoBack(screen), "test");
    settleWidgets();
    EXPECT_EQ(h->getMenuIndex(), 0);
    // A search tab entered from the third makes a new field, which searches again.
    EXPECT_TRUE(waitFor(kSearch, 3));
    AppErrorHandler::detach(h->onGoBack(screen), "test");
    // The page may already be deleted or merely no longer on top. Either one counts as closed, and
    // the null test comes first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.isNull() || flow.top() != screen; }, 5000));
}

TEST_F(OrderShippingTest, TheDetailedFilterShowsWhatItSendsAfterAnotherTab)
{
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(flow.tapBottomEntry(1));
    auto *search = page<SayfaSiparisSevkArama>();
    ASSERT_NE(search, nullptr);
    ASSERT_NE(search->pageState().filterKey, nullptr);
    // Typed key by key into the widgets, not written to the state, so the test also covers the way
    // from the field to fisnoFilter and cariFilter.
    QTest::keyClicks(search->pageState().filterKey->siparisNoController(), "S7");
    QTest::keyClicks(search->pageState().filterKey->cariController(), "Kuzey");

    // The simple tab drops the filter with its frame; the detailed one builds it anew.
    ASSERT_TRUE(flow.tapBottomEntry(0));
    // Qt puts off a deleteLater until control returns to the event loop. Delivering those events
    // here removes the old frame at once, without which filterKey could still point at the old
    // widget.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(search->pageState().filterKey, nullptr);
    EXPECT_EQ(search->pageState().fisnoFilter, "S7");
    ASSERT_TRUE(flow.tapBottomEntry(1));
    settleWidgets();
    // Fetched again from the state, because the earlier filter widget is gone and a pointer kept
    // from before would dangle.
    FilterWidget *filter = search->pageState().filterKey;
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->siparisNoController()->text(), "S7");
    EXPECT_EQ(filter->cariController()->text(), "Kuzey");
}

TEST_F(OrderShippingTest, CardsCountTheLinesAndNameThePickerWhoseOrderIsRefused)
{
    // Both rows carry reference 101, so either card would read the same order, and only the picker
    // fields decide whether it opens. With 4 of 4 lines awaiting the card says "4 SATIR"; with 2
    // of 4 it says "2 SATIR / 4 SATIR". The second picker's full name is a single blank, which
    // must fall back to the username "ali".
    flow.documents.acikSiparisler = {{{"reference", 101},
                                      {"voucherNo", "S-101"},
                                      {"party_code", "C-21"},
                                      {"party_desc", "Kuzey Market"},
                                      {"line_count", 4},
                                      {"line_awaiting", 4},
                                      {"siparis_toplayan_reference", ""}},
                                     {{"reference", 101},
                                      {"voucherNo", "S-102"},
                                      {"party_code", "C-22"},
                                      {"party_desc", "Güney Gıda"},
                                      {"line_count", 4},
                                      {"line_awaiting", 2},
                                      {"siparis_toplayan_reference", 17},
                                      {"siparis_toplayan_adsoyad", " "},
                                      {"siparis_toplayan_username", "ali"},
                                      {"siparis_toplama_zamani", "2025-03-01 14:30"}}};
    H *h = open();
    ASSERT_NE(h, nullptr);
    const QStringList shown = texts();
    for (const char *text : {"1. Sipariş No : S-101",
                             "C-21",
                             "Kuzey Market",
                             "4 SATIR",
                             "2. Sipariş No : S-102",
                             "2 SATIR / 4 SATIR",
                             "Toplayan: ",
                             "ali @ 2025-03-01 14:30"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
    // The first order has an empty picker reference, so its card must leave out the label and not
    // show it without a name.
    EXPECT_EQ(shown.count("Toplayan: "), 1);
    shootTheCards("order_shipping_search");

    // The second order belongs to picker 17. User 9 is turned away with a message and no read is
    // sent; the same tap as user 17 opens the order.
    flow.app().loginData.userRef = 9;
    tap(orderCard(1));
    EXPECT_TRUE(said().contains("Bu Sipariş ali tarafından toplanıyor!! "));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf(kRead101), 0);
    EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));

    flow.app().loginData.userRef = 17;
    tap(orderCard(1));
    ASSERT_TRUE(waitForPage(H::kSiparisInfo));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf(kRead101), 1);
}

TEST_F(OrderShippingTest, TheDirectRoadChecksAndSavesAsTheServerOffers)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openOrder();
    const FakeErpRequest read = flow.erp.requestsTo(kRead101).front();
    EXPECT_EQ(read.field("fisToplanacak"), "true");
    EXPECT_EQ(read.field("template"), "lupradin");
    EXPECT_EQ(flow.app().subPage, "S-101");
    EXPECT_EQ(flow.app().objectReference, 101);
    for (const char *text : {"SİPARİŞ NO : S-101", "SİPARİŞ SEVK", "Sipariş Özeti"})
        EXPECT_TRUE(texts().contains(QString::fromUtf8(text))) << text;

    ASSERT_TRUE(flow.tapBottomEntry(2));
    ASSERT_TRUE(h->isPageNamed(H::kKontrol));
    letPost(kSevk, 1);
    const FakeErpRequest check = flow.erp.requestsTo(kSevk).back();
    // No button has been pressed yet, so the check asks with the waybill as its target by default.
    EXPECT_EQ(check.field("hedef_belge"), "irsaliye");
    EXPECT_EQ(check.field("dosave"), "false");
    EXPECT_NE(buttonNamed("İrsaliye Olarak Kaydet"), nullptr);
    EXPECT_NE(buttonNamed("Fatura Olarak Kaydet"), nullptr);
    EXPECT_TRUE(texts().contains("Satır Sayısı : 2"));

    // "Kayıt" is reached only through the check's buttons.
    ASSERT_NO_FATAL_FAILURE(expectEntryRefused(3, H::kKontrol));

    // Without either flag the check offers no save; with only the invoice, only that one.
    flow.documents.sevkIrsaliyeButonu = false;
    flow.documents.sevkFaturaButonu = false;
    h->refreshScreen();
    letPost(kSevk, 2);
    EXPECT_EQ(buttonNamed("İrsaliye Olarak Kaydet"), nullptr);
    EXPECT_EQ(buttonNamed("Fatura Olarak Kaydet"), nullptr);
    flow.documents.sevkFaturaButonu = true;
    h->refreshScreen();
    letPost(kSevk, 3);
    EXPECT_EQ(buttonNamed("İrsaliye Olarak Kaydet"), nullptr);
    tap(buttonNamed("Fatura Olarak Kaydet"));
    ASSERT_TRUE(h->isPageNamed(H::kKayit));
    EXPECT_EQ(h->getMenuIndex(), 3);
    letPost(kSevk, 4);
    // Once saved, a refresh must not post a second time. The clock is moved a full second and the
    // requests are settled so that a delayed post would show, and the count has to stay at 4.
    h->refreshScreen();
    flow.clock.advance(1000);
    ASSERT_TRUE(settleRequests());
    ASSERT_EQ(flow.erp.countOf(kSevk), 4);
    const FakeErpRequest save = flow.erp.requestsTo(kSevk).back();
    // The target follows the button that was tapped and no longer the default of the check.
    EXPECT_EQ(save.field("hedef_belge"), "fatura");
    EXPECT_EQ(save.field("dosave"), "true");

    // Leaving after a save gives nothing back.
    flow.grant({"pref.siparisi_birak"});
    flow.erp.clearRequests();
    tap(buttonNamed("Menüye Geri Dön"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.isNull() || flow.top() != screen; }, 5000));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf(kToplama), 0);
}

TEST_F(OrderShippingTest, ALineLinkAddsOneReadingOnlyWithTheRight)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    openOrder();
    ASSERT_TRUE(flow.tapBottomEntry(1));
    ASSERT_TRUE(h->isPageNamed(H::kSiparisListe));
    auto *view = screen->currentPage()->findChild<MyHtmlRenderWidget *>();
    ASSERT_NE(view, nullptr);
    // The handler is taken from the widget and called directly, so the test does not depend on
    // where the link is drawn.
    const auto link = view->options().onLinkClick;
    ASSERT_TRUE(link);
    // The line is fetched once and read again after each click, so it must remain the same object
    // in the order for the later quantities to be seen.
    const std::shared_ptr<FisSatiri> line = h->fis().getSatirFromReference(12);
    ASSERT_NE(line, nullptr);

    link(view, "satir_select://12", {});
    settleWidgets();
    EXPECT_TRUE(h->isPageNamed(H::kSiparisListe));
    EXPECT_EQ(line->getDoluKarsilamaSatirSayisi(), 0);

    flow.grant({"pref.tiklama_ile_secim"});
    link(view, "satir_select://12", {});
    settleWidgets();
    EXPECT_TRUE(h->isPageNamed(H::kKontrol));
    EXPECT_EQ(h->getMenuIndex(), 2);
    EXPECT_EQ(line->getKarsilananMiktar(), 1);
    EXPECT_TRUE(h->isSatirDuzenleniyor());
    // The first back only ends the editing.
    AppErrorHandler::detach(h->onGoBack(screen), "test");
    settleWidgets();
    EXPECT_TRUE(h->isPageNamed(H::kKontrol));
    EXPECT_FALSE(h->isSatirDuzenleniyor());
}

TEST_F(OrderShippingTest, ACheckedPickingIsTransferredToItsOwnCheckAndSave)
{
    // The first picking names order 55 and the second names none, so one list covers both the
    // transfer and the row that must be ignored.
    flow.documents.kontrolEdilenler = {checkedPicking(9, 55), checkedPicking(10, std::nullopt)};
    H *h = open();
    ASSERT_NE(h, nullptr);
    ASSERT_NE(checkedPicks(), nullptr);
    const FakeErpRequest list = flow.erp.requestsTo(kToplama).front();
    EXPECT_EQ(list.field("filter_template"), "sadece_kontrol_edilenler");
    // Zero means that nothing is to be deleted. A deletion uses the same endpoint with the
    // picking's reference in this field.
    EXPECT_EQ(list.field("delete_reference"), "0");
    EXPECT_TRUE(texts().contains("Sipariş No : S-55"));
    // Without the right a checked picking cannot be deleted.
    EXPECT_EQ(action(0, "Sil"), nullptr);
    QList<SlidableRow *> rows = slidableRows();
    ASSERT_EQ(rows.size(), 2);
    flow.clock.advance(300);
    QTest::qWait(600);
    rows.at(0)->open();
    shootTheCards("order_shipping_checked_picks");

    // A row that names no order does nothing.
    flow.erp.clearRequests();
    ASSERT_NE(action(1, "Aktar"), nullptr);
    action(1, "Aktar")->click();
    ASSERT_TRUE(settleRequests());
    // The whole record is checked and not one endpoint, so no request of any kind may follow from
    // the row without an order.
    EXPECT_TRUE(flow.erp.requests().empty());

    flow.clock.advance(1000);
    action(0, "Aktar")->click();
    ASSERT_TRUE(waitForPage(H::kToplamaAktar));
    ASSERT_TRUE(settleRequests());
    ASSERT_EQ(flow.erp.countOf(kRead55), 1);
    const FakeErpRequest read = flow.erp.requestsTo(kRead55).front();
    EXPECT_EQ(read.field("toplamaRef"), "9");
    EXPECT_EQ(read.field("fisToplanacak"), "true");
    for (const FakeErpRequest &r : flow.erp.requests())
        EXPECT_FALSE(r.endpoint.startsWith("BilgiHtml")) << r.endpoint.toStdString();
    EXPECT_EQ(h->secilenToplamaRef, 9);
    EXPECT_GT(h->fis().getSatirFromReference(12)->getKarsilananMiktar(), 0);
    EXPECT_EQ(flow.app().subPage, "S-55");

    // A transferred picking has its own endpoint for check and save. Both requests must name
    // picking 9, and again dosave alone separates them.
    letPost(kAktarim, 1);
    const FakeErpRequest check = flow.erp.requestsTo(kAktarim).back();
    EXPECT_EQ(check.field("toplama_reference"), "9");
    EXPECT_EQ(check.field("hedef_belge"), "irsaliye");
    EXPECT_EQ(check.field("dosave"), "false");
    EXPECT_TRUE(texts().contains("Sipariş Satır Sayısı : 2"));
    EXPECT_FALSE(texts().contains("SİPARİŞ SEVK"));
    shoot("order_shipping_check_answer");

    // The save entry cannot be opened from the bar. The refusal keeps the check page and tells the
    // user to work from the check screen.
    ASSERT_NO_FATAL_FAILURE(expectEntryRefused(
            1, H::kToplamaAktar, QStringLiteral("Lütfen kontrol ekranından işlem yapınız.")));

    tap(buttonNamed("İrsaliye Olarak Kaydet"));
    ASSERT_TRUE(h->isPageNamed(H::kToplamaAktarKayit));
    EXPECT_EQ(selectedEntry(), 1);
    letPost(kAktarim, 2);
    const FakeErpRequest save = flow.erp.requestsTo(kAktarim).back();
    EXPECT_EQ(save.field("dosave"), "true");
    EXPECT_EQ(save.field("toplama_reference"), "9");
    EXPECT_EQ(save.field("hedef_belge"), "irsaliye");
    // Tapping the entry that is already selected must leave the save page in place.
    ASSERT_TRUE(flow.tapBottomEntry(1));
    EXPECT_TRUE(h->isPageNamed(H::kToplamaAktarKayit));

    // Back: the save's check, then the search on its first tab.
    AppErrorHandler::detach(h->onGoBack(screen), "test");
    settleWidgets();
    EXPECT_TRUE(h->isPageNamed(H::kToplamaAktar));
    AppErrorHandler::detach(h->onGoBack(screen), "test");
    settleWidgets();
    EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
    EXPECT_EQ(h->getMenuIndex(), 0);
}

TEST_F(OrderShippingTest, DeletingACheckedPickingNeedsTheRightAndAYes)
{
    flow.documents.kontrolEdilenler = {checkedPicking(9, 55), checkedPicking(11, 56)};
    flow.grant({"pref.toplamayi_sil"});
    H *h = open();
    ASSERT_NE(h, nullptr);
    SayfaSiparisSevkArama *search = checkedPicks();
    ASSERT_NE(search, nullptr);

    ASSERT_NE(action(0, "Sil"), nullptr);
    action(0, "Sil")->click();
    settleWidgets();
    tap(buttonNamed("İptal"));
    ASSERT_TRUE(settleRequests());
    // The one request is the listing from checkedPicks, so cancelling has sent no deletion.
    EXPECT_EQ(flow.erp.countOf(kToplama), 1);

    action(0, "Sil")->click();
    settleWidgets();
    tap(buttonNamed("Devam"));
    ASSERT_TRUE(waitFor(kToplama, 2));
    EXPECT_EQ(flow.erp.requestsTo(kToplama).back().field("delete_reference"), "9");
    // The second request is the deletion itself. Its effect on the list comes later, so the state
    // is awaited first and the visible rows are counted after the widgets have settled.
    ASSERT_TRUE(QTest::qWaitFor(
            [search] { return search->pageState().activePicksResult->itemList.size() == 1; },
            5000));
    settleWidgets();
    EXPECT_EQ(slidableRows().size(), 1);
    EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
}

TEST_F(OrderShippingTest, LeavingTheSummaryWithTheRightReleasesTheOrderFirst)
{
    // Granted before the order is opened, so the right is already in force when the summary is
    // left.
    flow.grant({"pref.siparisi_birak"});
    H *h = leaveSummary();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(waitFor(kToplama, 1));
    EXPECT_EQ(flow.erp.requestsTo(kToplama).front().field("delete_siparis"), "101");
    // The search opens once the release has answered.
    EXPECT_TRUE(h->isPageNamed(H::kSiparisInfo));
    // Completes the 300 ms given to the scripted answer. Until then the summary has to stay, which
    // the check before this step holds.
    flow.clock.advance(300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h->isPageNamed(H::kSiparisArama); }, 5000));
    EXPECT_EQ(h->getMenuIndex(), 0);
    EXPECT_EQ(flow.app().currentStatus, "Satış Siparişi Sevki");
    EXPECT_TRUE(flow.app().subPage.isEmpty());
}

TEST_F(OrderShippingTest, LeavingTheSummaryWithoutTheRightReleasesNothing)
{
    H *h = leaveSummary();
    ASSERT_NE(h, nullptr);
    // Checked without any wait for an answer: with no release to send, the search is back at once.
    EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
    EXPECT_EQ(h->getMenuIndex(), 0);
    EXPECT_EQ(flow.app().currentStatus, "Satış Siparişi Sevki");
    // Passes the time a release would have needed and settles the requests, so that one sent late
    // would still be counted.
    flow.clock.advance(300);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf(kToplama), 0);
}

TEST_F(OrderShippingTest, AFailedLoadStaysAndStillReportsTheOrder)
{
    H *h = open();
    ASSERT_NE(h, nullptr);
    // The answer arrives as a normal envelope, but its value is an empty object. This tests an
    // order that cannot be read, not a failed connection.
    flow.erp.script(kRead101, FakeErpAnswer::envelope({{"value", boost::json::object()}}));
    flow.clock.advance(1000);
    tap(orderCard(0));
    ASSERT_TRUE(waitFor(kRead101, 1));
    // The request is counted when it reaches the server, before the page has dealt with the
    // answer, so the end of loading is awaited before the message and the page are checked.
    ASSERT_TRUE(QTest::qWaitFor([h] { return !h->isPageLoading(); }, 5000));
    settleWidgets();
    EXPECT_TRUE(said().contains("Fiş okunamadı.\n"));
    EXPECT_TRUE(h->isPageNamed(H::kSiparisArama));
    EXPECT_EQ(flow.app().currentStatus, "Satış Siparişi Sevki");
    // No order: every entry off the search finds none.
    EXPECT_EQ(h->getFisReference(), 0);
}

} // namespace
