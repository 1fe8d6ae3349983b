// The order transfer "/Satis/SiparisAktarim" against the fake ERP server: the search and its
// cards, reading an order, the warehouse page with its one transfer request at a time, and the
// way back to a fresh search.
#include "app/features/common/view/filter_widget.h"
#include "app/features/common/view/flow_bottom_bar.h"
#include "app/features/common/view/flow_root_screen.h"
#include "app/features/satis/siparis_aktar/cubit_for_siparis_aktarma.h"
#include "app/features/satis/siparis_aktar/sayfa_siparis_arama.h"
#include "app/features/satis/siparis_aktar/sayfa_siparis_liste.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/lists/listable_item_list_model.h"
#include "shared/ui/lists/object_selection_list_page.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/flow_screen_finders.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <source_location>

using siparis_aktar::CubitForSiparisAktarma;
using siparis_aktar::SayfaSiparisArama;

namespace {

const QString kRoute = QStringLiteral("/Satis/SiparisAktarim");
const QString kAktarim = QStringLiteral("FisKayit/siparis_aktarim");

// Builds one row of the list answer; "voucherNo" and "party_code" follow from the reference, so
// 101 gives "S-101" and "C-21". The picker keys are left out on purpose: a missing key and a
// picker of 0 are different cases, and callers add the keys they need.
boost::json::object order(qint64 reference, int awaiting, int count)
{
    const std::string no = "S-" + std::to_string(reference);
    return {{"reference", reference},
            {"voucherNo", no},
            {"party_code", "C-" + std::to_string(reference - 80)},
            {"party_desc", "Kuzey Market"},
            {"line_awaiting", awaiting},
            {"line_count", count}};
}

// Six open orders: 101 with 3 of 5 lines waiting and no picker; 102 "picked" by nobody (0);
// 103 picked by another user; 104 picked by the signed-in user; 105 and 106 plain.
boost::json::array openOrders()
{
    // All 5 lines wait here, and the picker keys are present but hold 0 and blank texts. That sets
    // this row apart from 101, which has no picker keys at all.
    boost::json::object nobody = order(102, 5, 5);
    nobody["siparis_toplayan_reference"] = 0;
    nobody["siparis_toplayan_adsoyad"] = " ";
    nobody["siparis_toplayan_username"] = "";
    boost::json::object other = order(103, 2, 4);
    other["siparis_toplayan_reference"] = 77;
    other["siparis_toplayan_adsoyad"] = "Ayşe Kaya";
    other["siparis_toplama_zamani"] = "10:42";
    boost::json::object own = order(104, 1, 1);
    // The picker is the signed-in user, so a tap on this order must go through. The name is a
    // single blank, which makes the card fall back to the user name.
    own["siparis_toplayan_reference"] = FakeErpSession::userRef;
    own["siparis_toplayan_adsoyad"] = " ";
    own["siparis_toplayan_username"] = "depo51";
    // The tests address cards by their position in this array: index 0 is 101, 1 is 102, 2 is 103
    // and 3 is 104. A new row belongs at the end, and the waits for six cards must then change
    // too.
    return {order(101, 3, 5), nobody, other, own, order(105, 1, 2), order(106, 4, 4)};
}

using FlowScreenFinders::labelTexts;

// Runs the route inside the test process. Every test gets a new fixture object, so the choices,
// filters and recorded requests of one test do not reach the next.
class SiparisAktarmaTest : public ::testing::Test
{
protected:
    SiparisAktarmaTest()
    {
        // The answer is the same six rows whatever the request asks for. Filters are therefore
        // checked on the recorded request fields and not on the cards that come back.
        flow.erp.setHandler(QStringLiteral("Listele/siparis_satis"), [](const FakeErpRequest &) {
            return FakeErpAnswer::envelope({{"lines", openOrders()}});
        });
        // The right has to be in place before open() asks for the route.
        flow.grant({QStringLiteral("satis.siparis_aktar")});
    }

    // Opens the route and lets the loading page lead to the search with its first list.
    void open()
    {
        ASSERT_TRUE(flow.openRoute(kRoute));
        settleWidgets();
        // The fixture's clock is moved by hand, so timed steps of the loading page come due here.
        // Settling before it lets that page come up; settling after it lets the change take
        // effect.
        flow.clock.advance(200);
        settleWidgets();
        // Six cards stand for the six rows of openOrders(). The wait is needed because the list
        // arrives as the answer to a request.
        ASSERT_TRUE(QTest::qWaitFor([this] { return cards().size() == 6; }, 5000));
    }

    // Looked up again on each call, because the top route can change between two steps. Gives null
    // when the top is not a FlowRootScreen or its holder is of another type.
    CubitForSiparisAktarma *holder() const
    {
        auto *screen = qobject_cast<FlowRootScreen *>(flow.top());
        return screen ? qobject_cast<CubitForSiparisAktarma *>(screen->holder()) : nullptr;
    }
    // The page on show at this moment. Navigation changes it, so tests call this again after a
    // step instead of keeping the pointer.
    QWidget *page() const
    {
        auto *screen = qobject_cast<FlowRootScreen *>(flow.top());
        return screen ? screen->currentPage() : nullptr;
    }
    // Looks once, without waiting, and takes the first match that is not hidden within the page.
    // Use it to check that something is absent; shown() would spend its full 2 seconds waiting for
    // it to appear.
    template<typename T>
    T *shownNow(const QString &name) const
    {
        if (!page())
            return nullptr;
        for (T *w : page()->findChildren<T *>(name)) {
            if (w->isVisibleTo(page()))
                return w;
        }
        return nullptr;
    }
    // Once the page's pending redraws are done.
    template<typename T>
    T *shown(const QString &name) const
    {
        (void)QTest::qWaitFor([&] { return shownNow<T>(name) != nullptr; }, 2000);
        // The lookup is repeated because the wait only reports whether a match came up. After a
        // timeout this gives null, which callers have to check before use.
        return shownNow<T>(name);
    }
    // Hidden cards are skipped, so an index into the result counts the cards on show. The list is
    // a snapshot and its pointers last only as long as the page keeps those cards.
    QList<QFrame *> cards() const
    {
        QList<QFrame *> list;
        if (page()) {
            for (QFrame *card : page()->findChildren<QFrame *>("siparisKarti"))
                if (card->isVisibleTo(page()))
                    list << card;
        }
        return list;
    }
    // The default argument is evaluated where tap() is called, so the location handed on is the
    // test's own line. The point is centred across the width but only 10 pixels from the top; a
    // null widget is passed on with an empty point.
    void tap(QWidget *widget, std::source_location where = std::source_location::current())
    {
        flow.tap(widget, widget ? QPoint(widget->width() / 2, 10) : QPoint(), where);
    }
    // The shown button with this caption, on its face or in a label on it.
    QPushButton *button(const QString &caption) const
    {
        // Searches the current page anew on each poll, so a button created by a late redraw is
        // found as well. The caption must match in full: the button's own text is compared first,
        // then the labels inside it.
        const auto find = [&]() -> QPushButton * {
            for (QPushButton *b : page()->findChildren<QPushButton *>()) {
                if (!b->isVisibleTo(page()))
                    continue;
                if (b->text() == caption)
                    return b;
                for (QLabel *label : b->findChildren<QLabel *>())
                    if (label->text() == caption)
                        return b;
            }
            return nullptr;
        };
        (void)QTest::qWaitFor([&] { return find() != nullptr; }, 2000);
        return find();
    }
    // Null on any page but the search, so it may be dereferenced only while the search is showing.
    SayfaSiparisArama *arama() const { return qobject_cast<SayfaSiparisArama *>(page()); }
    // Opens order 101 from its card and waits for the summary.
    void openOrder101()
    {
        // Card 0 is order 101, the first row of openOrders().
        tap(cards().at(0));
        ASSERT_TRUE(QTest::qWaitFor(
                [this] { return holder()->isPageNamed(CubitForSiparisAktarma::kInfoPage); }, 5000));
        // The page name changes before its content is there, so the wait goes on until both views,
        // summary and line list, were requested and loading has ended. The count runs from the
        // last clearRequests(), so earlier requests to this path would spoil the match with 2.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            return flow.erp.countOf("BilgiHtml/siparis_satis") == 2 && !holder()->isPageLoading();
        }));
        settleWidgets();
    }
    // The visible message boxes in the order findChildren gives them, which is what the colour
    // check by index relies on.
    QList<QFrame *> messageBoxes() const
    {
        QList<QFrame *> list;
        for (QFrame *box : page()->findChildren<QFrame *>("myMessage"))
            if (box->isVisibleTo(page()))
                list << box;
        return list;
    }
    // The page shows the text, once its pending redraws are done.
    bool showsText(const QString &text) const
    {
        return QTest::qWaitFor([&] { return labelTexts(page()).contains(text); }, 2000);
    }
    // Searches the widgets of the whole application instead of page(), so a dialog is found
    // wherever its parent is. One that is already closing is skipped; otherwise a dialog just
    // dismissed could be taken for the next one.
    KitDialog *openDialog() const
    {
        for (QWidget *w : QApplication::allWidgets()) {
            auto *d = qobject_cast<KitDialog *>(w);
            if (d && d->isVisible() && !d->isClosing())
                return d;
        }
        return nullptr;
    }
    void pressBackArrow()
    {
        QToolButton *arrow = shown<QToolButton>("flowBackButton");
        // A fatal check, because the arrow is used on the next line and shown() gives null after
        // its timeout.
        ASSERT_NE(arrow, nullptr);
        arrow->click();
        settleWidgets();
    }

    FlowFixture flow;
};

TEST_F(SiparisAktarmaTest, OpeningListsTheOpenOrdersAsCards)
{
    open();
    // A copy of what was recorded so far; the size is asserted before at(0) reads it.
    const std::vector<FakeErpRequest> searches = flow.erp.requestsTo("Listele/siparis_satis");
    ASSERT_EQ(searches.size(), 1u) << "one list as the page first shows";
    const FakeErpRequest &first = searches.at(0);
    EXPECT_EQ(first.field("donem"), "2025");
    EXPECT_EQ(first.field("ambar"), "4");
    EXPECT_EQ(first.field("filter_template"), "acik_siparisler");
    EXPECT_EQ(first.field("template"), "lupradin");
    // Asks whether the field was sent at all, because an empty value would be a different request
    // from a missing field.
    for (const char *absent : {"searchtext", "source", "fisno", "cari", "date_start", "date_end"})
        EXPECT_FALSE(first.hasField(absent)) << absent;
    EXPECT_EQ(holder()->getMenuIndex(), 0);
    EXPECT_TRUE(showsText("Sipariş Arama"));

    const QList<QFrame *> shownCards = cards();
    const auto texts = [&](int i) {
        return labelTexts(shownCards.at(i));
    };
    EXPECT_TRUE(texts(0).contains("1. Sipariş No : S-101"));
    // Order 101 has 3 of 5 lines waiting, so both numbers are expected. For 102 the two are equal,
    // 5 of 5, and "5 SATIR" is looked for.
    EXPECT_TRUE(texts(0).contains("3 SATIR / 5 SATIR"));
    EXPECT_TRUE(texts(1).contains("5 SATIR"));
    // A picker reference of 0 still shows the line; a row without the key shows none.
    EXPECT_TRUE(texts(1).contains("Toplayan: "));
    EXPECT_FALSE(texts(0).contains("Toplayan: "));
    EXPECT_TRUE(texts(2).contains("Ayşe Kaya @ 10:42"));
    // Order 104 carries no picking time, so nothing follows the "@ ".
    EXPECT_TRUE(texts(3).contains("depo51 @ ")) << "a single blank name gives the user name";
    // Orders 101 and 106 differ in their line counts (3 of 5 and 4 of 4) but share a colour, as
    // neither has a picker. Order 102 has a picker of 0 and is coloured differently.
    EXPECT_EQ(shownCards.at(5)->property("cardColor"), shownCards.at(0)->property("cardColor"));
    EXPECT_NE(shownCards.at(1)->property("cardColor"), shownCards.at(0)->property("cardColor"));
    saveScreenshot(flow.root(), "siparis_aktar_arama");
}

TEST_F(SiparisAktarmaTest, TheSimpleSearchCarriesNoneOfTheDetailedFilter)
{
    open();
    ASSERT_TRUE(flow.tapBottomEntry(1));
    EXPECT_EQ(holder()->getMenuIndex(), 1);
    EXPECT_TRUE(showsText("Detaylı Sipariş Arama"));
    auto *filter = shown<FilterWidget>("siparisFilter");
    ASSERT_NE(filter, nullptr);
    // Typed key by key, so the field goes through the same edits as with a user at the keyboard.
    QTest::keyClicks(filter->siparisNoController(), "S-10");
    QTest::keyClicks(filter->cariController(), "Kuzey");
    // Drops the opening list request, so that at(0) below is the search under test.
    flow.erp.clearRequests();
    // The search icon keeps the text and the filter.
    MyBarcodeReader *reader = arama()->reader();
    QTest::keyClicks(reader->barcodeFocusNode(), "market");
    reader->searchButton()->click();
    ASSERT_TRUE(flow.erp.waitForRequests(1));
    FakeErpRequest detailed = flow.erp.requestsTo("Listele/siparis_satis").at(0);
    EXPECT_EQ(detailed.field("searchtext"), "market");
    EXPECT_EQ(detailed.field("fisno"), "S-10");
    EXPECT_EQ(detailed.field("cari"), "Kuzey");
    // No date was typed, yet both fields are expected: the detailed search sends its date range
    // along with the texts.
    EXPECT_TRUE(detailed.hasField("date_start"));
    EXPECT_TRUE(detailed.hasField("date_end"));
    settleWidgets();
    // The reader is fetched again instead of using the pointer from above, because the redraw
    // after the answer may have replaced it.
    EXPECT_EQ(arama()->reader()->getCurrentTextValue(), "market") << "the field outlives a redraw";
    EXPECT_EQ(shown<FilterWidget>("siparisFilter")->siparisNoController()->text(), "S-10");
    saveScreenshot(flow.root(), "siparis_aktar_detayli_arama");

    // Back in the simple search the typed "market" must still be sent, while the filter texts stay
    // stored but are left out of the request.
    ASSERT_TRUE(flow.tapBottomEntry(0));
    flow.erp.clearRequests();
    arama()->reader()->searchButton()->click();
    ASSERT_TRUE(flow.erp.waitForRequests(1));
    const FakeErpRequest simple = flow.erp.requestsTo("Listele/siparis_satis").at(0);
    for (const char *absent : {"fisno", "cari", "date_start", "date_end"})
        EXPECT_FALSE(simple.hasField(absent)) << absent;
    EXPECT_EQ(simple.field("searchtext"), "market");
    // A count of 0 means something only once all pending requests have come through.
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Oku/siparis_satis/101"), 0) << "the bottom bar never loads";

    // Enter in the detailed search sends the filter, then empties it.
    ASSERT_TRUE(flow.tapBottomEntry(1));
    // The filter of the earlier visit may be gone after the page change, so the pointer is taken
    // anew.
    filter = shown<FilterWidget>("siparisFilter");
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->cariController()->text(), "Kuzey") << "a new filter shows the kept texts";
    flow.erp.clearRequests();
    QTest::keyClick(arama()->reader()->barcodeFocusNode(), Qt::Key_Return);
    ASSERT_TRUE(flow.erp.waitForRequests(1));
    // The request still carries "Kuzey" although the filter ends up empty, so the values have to
    // be read before they are cleared. The checks below cover the stored state, the filter field
    // and the search text separately.
    EXPECT_EQ(flow.erp.requestsTo("Listele/siparis_satis").at(0).field("cari"), "Kuzey");
    settleWidgets();
    EXPECT_EQ(arama()->pageState().cariFilter, "");
    EXPECT_EQ(shown<FilterWidget>("siparisFilter")->cariController()->text(), "");
    EXPECT_EQ(arama()->reader()->getCurrentTextValue(), "");
}

TEST_F(SiparisAktarmaTest, AnOrderAnotherUserPicksIsRefused)
{
    open();
    // The list collects the notice texts; emptying it lets the comparison below demand exactly one
    // notice.
    flow.cards.clear();
    // Index 2 is order 103, whose picker 77 is another user.
    tap(cards().at(2));
    EXPECT_EQ(flow.cards, QStringList{"Bu Sipariş Ayşe Kaya tarafından toplanıyor!! "});
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Oku/siparis_satis/103"), 0);
    EXPECT_TRUE(holder()->isPageNamed(CubitForSiparisAktarma::kAramaPage));

    // The signed-in user's own picking and a picker of 0 are read.
    tap(cards().at(3));
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf("Oku/siparis_satis/104") == 1; }));
    // The request is counted before its answer is handled, so the loading state has to end before
    // the next card can be tapped.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !holder()->isPageLoading(); }));
    settleWidgets();
    // cards() reads the current page, so this step relies on the search cards being on show after
    // order 104 was read.
    tap(cards().at(1));
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf("Oku/siparis_satis/102") == 1; }));
}

TEST_F(SiparisAktarmaTest, AnOrderIsReadMovedToTheChosenWarehouseAndShowsTheAnswer)
{
    open();
    flow.erp.clearRequests();
    openOrder101();
    const FakeErpRequest read = flow.erp.requestsTo("Oku/siparis_satis/101").at(0);
    EXPECT_EQ(read.field("fisToplanacak"), "false");
    EXPECT_EQ(read.field("toplamaRef"), "0");
    EXPECT_EQ(read.field("template"), "lupradin");
    // The order matters: the summary view is requested first and the line list second.
    const std::vector<FakeErpRequest> views = flow.erp.requestsTo("BilgiHtml/siparis_satis");
    EXPECT_EQ(views.at(0).field("template"), "lupradin_bilgi");
    EXPECT_EQ(views.at(1).field("template"), "lupradin_list");
    EXPECT_EQ(holder()->getMenuIndex(), 0);
    EXPECT_TRUE(showsText("SİPARİŞ AKTAR"));
    EXPECT_TRUE(showsText("SİPARİŞ NO : S-101"));
    EXPECT_TRUE(showsText("Sipariş Özeti"));
    saveScreenshot(flow.root(), "siparis_aktar_ozet");

    // The line list follows "sort" links only.
    ASSERT_TRUE(flow.tapBottomEntry(1));
    // With an order loaded, entry 1 leads to the line list; on the search pages the same entry
    // leads to the detailed search.
    EXPECT_TRUE(holder()->isPageNamed(CubitForSiparisAktarma::kListePage));
    flow.erp.clearRequests();
    siparis_aktar::SayfaSiparisListe::onHtmlLinkClick(holder(), "satir_select://12/1", {});
    siparis_aktar::SayfaSiparisListe::onHtmlLinkClick(holder(), "sort://miktar/desc", {});
    ASSERT_TRUE(flow.erp.waitForRequests(1));
    const FakeErpRequest sorted = flow.erp.requestsTo("BilgiHtml/siparis_satis").at(0);
    EXPECT_EQ(sorted.field("sortColumn"), "miktar");
    EXPECT_EQ(sorted.field("sortType"), "desc");
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.requests().size(), 1u) << "satir_select sends nothing";

    // The warehouse page before a choice, for an order without a target.
    ASSERT_TRUE(flow.tapBottomEntry(2));
    EXPECT_EQ(holder()->getMenuIndex(), 2);
    EXPECT_TRUE(showsText("AMBAR  SEÇİMİ"));
    EXPECT_NE(button("Menüye Dön"), nullptr);
    EXPECT_NE(button("Ambar Seçimi"), nullptr);
    flow.erp.clearRequests();
    button("Aktar")->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !messageBoxes().isEmpty(); }));
    // The page does not hold the request back when no warehouse is chosen: it goes out with "0",
    // and a message box tells the user.
    EXPECT_EQ(flow.erp.requestsTo(kAktarim).at(0).field("yeni_ambar"), "0");
    EXPECT_TRUE(showsText("Hedef ambar seçilmedi."));

    // The warehouse choice lists the targets of a transfer.
    button("Ambar Seçimi")->click();
    settleWidgets();
    auto *pick = qobject_cast<ObjectSelectionListPage *>(page());
    ASSERT_NE(pick, nullptr);
    flow.erp.clearRequests();
    // Submitting without a search text asks for the whole list of targets.
    pick->barcodeReader()->callOnSubmit("");
    ASSERT_TRUE(flow.erp.waitForRequests(1));
    const FakeErpRequest list = flow.erp.requestsTo("Listele/Ambar").at(0);
    EXPECT_EQ(list.field("source"), "siparis_satis");
    EXPECT_EQ(list.field("islem"), "siparis_aktarim");
    ASSERT_TRUE(QTest::qWaitFor([pick] { return pick->model()->rowCount() == 2; }));
    QListView *view = pick->listView();
    // An item view takes its mouse events on the viewport, and visualRect() is in viewport
    // coordinates, so the click has to go there. Row 0 is the warehouse that the checks below
    // expect.
    QTest::mouseClick(view->viewport(),
                      Qt::LeftButton,
                      {},
                      view->visualRect(pick->model()->index(0, 0)).center());
    settleWidgets();
    EXPECT_TRUE(holder()->isPageNamed(CubitForSiparisAktarma::kAmbarSecPage));
    EXPECT_EQ(holder()->getMenuIndex(), 2);
    EXPECT_EQ(holder()->getAmbarRef(false), FakeErpDocuments::ambar4);
    EXPECT_TRUE(showsText("D-04"));
    EXPECT_TRUE(showsText("Raflı Depo"));
    // A null name matches every object name in findChildren, so the bar is found by its type
    // alone.
    FlowBottomBar *bar = shown<FlowBottomBar>(QString());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->selectedIndex(), 2) << "\"Ambar Seç\" is marked";

    // Two quick taps send one request; a progress indicator shows while it runs.
    flow.documents.aktarimDelayMs = 1000;
    flow.erp.clearRequests();
    button("Aktar")->click();
    button("Aktar")->click();
    ASSERT_TRUE(flow.erp.waitForRequests(1));
    settleWidgets();
    EXPECT_NE(shown<QWidget>("aktarimProgress"), nullptr);
    EXPECT_TRUE(messageBoxes().isEmpty()) << "the old messages give way to the indicator";
    flow.clock.advance(1000);
    // Waits for all four messages of the answer; only then is the count of sent requests final
    // enough to show that the second tap was dropped.
    ASSERT_TRUE(QTest::qWaitFor([this] { return messageBoxes().size() == 4; }));
    const std::vector<FakeErpRequest> sent = flow.erp.requestsTo(kAktarim);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.at(0).field("siparis_reference"), "101");
    EXPECT_EQ(sent.at(0).field("yeni_ambar"), "4");
    // Uses shownNow() because the indicator is expected to be gone and there is nothing to wait
    // for.
    EXPECT_EQ(shownNow<QWidget>("aktarimProgress"), nullptr);
    const QList<QFrame *> boxes = messageBoxes();
    // Expected borders in message order: red, green, orange, blue. The values are 0xAARRGGBB, so
    // 0xFFF44336 is red 244, green 67, blue 54.
    const QList<QColor> borders{
            QColor(0xFFF44336), QColor(0xFF4CAF50), QColor(0xFFFF9800), QColor(0xFF2196F3)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(boxes.at(i)->property("border").value<QColor>(), borders.at(i)) << i;
    EXPECT_TRUE(holder()->isPageNamed(CubitForSiparisAktarma::kAmbarSecPage)) << "it stays";
    saveScreenshot(flow.root(), "siparis_aktar_ambar");

    // A tap after the answer sends again.
    flow.documents.aktarimDelayMs = 0;
    button("Aktar")->click();
    // Counted since the last clearRequests(): one request from the double tap and one from this
    // tap.
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf(kAktarim) == 2; }));
}

TEST_F(SiparisAktarmaTest, ARefusedConnectionShowsARedBox)
{
    open();
    openOrder101();
    ASSERT_TRUE(flow.tapBottomEntry(2));
    // Changed only after the order is loaded, so the transfer is the first request to fail.
    // Nothing is expected to listen on port 1, so the connection is refused at once instead of
    // running into a timeout.
    flow.app().apiClient.setApiUrl(QStringLiteral("http://127.0.0.1:1/api/"));
    button("Aktar")->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !messageBoxes().isEmpty(); }));
    EXPECT_TRUE(showsText("Sunucudan cevap okunamadı."));
    EXPECT_EQ(messageBoxes().at(0)->property("border").value<QColor>(), QColor(0xFFF44336));
}

TEST_F(SiparisAktarmaTest, AnAnswerWithoutTextsShowsNothingUnderTheButton)
{
    open();
    openOrder101();
    // Puts the warehouse straight into the holder and skips the selection page, which another test
    // walks through.
    holder()->setAmbarFromListableItem(SimpleListableItem::fromMap({{"reference", 4}}), false);
    ASSERT_TRUE(flow.tapBottomEntry(2));
    // An answer with no messages and one whose messages have empty texts must look the same: no
    // box at all, whatever the type says.
    const std::vector<std::pair<const char *, boost::json::object>> cases{
            {"no messages", {}},
            {"empty texts",
             {{"0", {{"text", ""}, {"type", "error"}}}, {"1", {{"text", ""}, {"type", "info"}}}}}};
    for (const auto &[name, messages] : cases) {
        SCOPED_TRACE(name);
        flow.documents.aktarimMessages = messages;
        // The recorded requests are not cleared between the cases, so each case is measured
        // against its own starting count.
        const int before = flow.erp.countOf(kAktarim);
        button("Aktar")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return flow.erp.countOf(kAktarim) == before + 1; }));
        // The count rises when the request reaches the server, before the page has the answer.
        // Checking for missing boxes is meaningful only once the result is loaded.
        ASSERT_TRUE(QTest::qWaitFor(
                [this] { return holder()->aktarimSonucu->loadingState == "loaded"; }));
        settleWidgets();
        EXPECT_TRUE(messageBoxes().isEmpty());
        EXPECT_EQ(shownNow<QWidget>("aktarimProgress"), nullptr);
    }
}

TEST_F(SiparisAktarmaTest, BackOnTheSummaryAsksAndTamamShowsAFreshSearch)
{
    open();
    ASSERT_TRUE(flow.tapBottomEntry(1));
    // Leaves a text in the filter, so that the empty filter at the end proves a fresh page and not
    // one that was never filled.
    QTest::keyClicks(shown<FilterWidget>("siparisFilter")->cariController(), "Kuzey");
    ASSERT_TRUE(flow.tapBottomEntry(0));
    openOrder101();

    pressBackArrow();
    KitDialog *question = openDialog();
    ASSERT_NE(question, nullptr);
    QPushButton *iptal = nullptr;
    QPushButton *tamam = nullptr;
    for (QPushButton *b : question->findChildren<QPushButton *>()) {
        if (b->text() == "İptal")
            iptal = b;
        if (b->text() == "Tamam")
            tamam = b;
    }
    ASSERT_TRUE(iptal && tamam);
    // Declining comes first: the summary must stay and the order must remain open for the second
    // round.
    iptal->click();
    settleWidgets();
    EXPECT_TRUE(holder()->isPageNamed(CubitForSiparisAktarma::kInfoPage));

    pressBackArrow();
    // The first dialog was dismissed, so the question is looked up again, and its buttons with it.
    question = openDialog();
    ASSERT_NE(question, nullptr);
    // From here on only requests caused by "Tamam" are counted.
    flow.erp.clearRequests();
    for (QPushButton *b : question->findChildren<QPushButton *>())
        if (b->text() == "Tamam")
            b->click();
    settleWidgets();
    EXPECT_TRUE(holder()->isPageNamed(CubitForSiparisAktarma::kAramaPage));
    EXPECT_EQ(holder()->getMenuIndex(), 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return cards().size() == 6; }));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/siparis_satis"), 1) << "the fresh page lists again";
    EXPECT_EQ(arama()->pageState().cariFilter, "");
    EXPECT_EQ(holder()->getFisReference(), FakeErpDocuments::siparisRef) << "the order stays";
    EXPECT_EQ(flow.app().currentStatus, "Sipariş Aktar");
    EXPECT_EQ(flow.top()->objectName(), "sayfaSiparisAktarma");

    // From the simple search the back arrow leaves the route.
    pressBackArrow();
    // Compared by route name, because the holder and page helpers no longer apply once another
    // route is on top.
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.navigator()->topRoute()->name() != kRoute; }));
}

TEST_F(SiparisAktarmaTest, TheBackArrowStepsBackOneMenuEntry)
{
    open();
    ASSERT_TRUE(flow.tapBottomEntry(1));
    pressBackArrow();
    EXPECT_TRUE(holder()->isPageNamed(CubitForSiparisAktarma::kAramaPage));
    EXPECT_EQ(holder()->getMenuIndex(), 0) << "detailed to simple search";
    openOrder101();
    ASSERT_TRUE(flow.tapBottomEntry(2));
    // Starting from the warehouse page at index 2, each press lowers the index by one: 2 to 1 is
    // the line list, 1 to 0 the summary.
    const std::vector<std::pair<QString, int>> steps{{CubitForSiparisAktarma::kListePage, 1},
                                                     {CubitForSiparisAktarma::kInfoPage, 0}};
    for (const auto &[name, index] : steps) {
        pressBackArrow();
        EXPECT_TRUE(holder()->isPageNamed(name)) << qPrintable(holder()->getCurrentPageName());
        EXPECT_EQ(holder()->getMenuIndex(), index);
    }
    // The question belongs to a back press on the summary itself; arriving there must not raise
    // it.
    EXPECT_EQ(openDialog(), nullptr);
}

TEST_F(SiparisAktarmaTest, OffTheSearchTheBottomBarNeedsALoadedOrder)
{
    open();
    flow.cards.clear();
    // Goes to the warehouse page directly, a state without a loaded order that tapping through the
    // menu would not reach.
    holder()->setPage(CubitForSiparisAktarma::kAmbarSecPage, 2);
    settleWidgets();
    ASSERT_TRUE(flow.tapBottomEntry(0));
    // A card shortly after another waits its turn on the clock.
    flow.clock.advance(4000);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !flow.cards.isEmpty(); }, 2000));
    EXPECT_EQ(flow.cards, QStringList{"Sipariş bulunamadı."});
    // The refused tap leaves the page where it was.
    EXPECT_TRUE(holder()->isPageNamed(CubitForSiparisAktarma::kAmbarSecPage));
}

} // namespace
