// The three product update pages of the stock menu against the fake ERP server: the lookup
// around the embedded editor, the found list, nothing found and back.
#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/view/urun_agirlik_guncelle_page.h"
#include "app/features/common/view/urun_barkod_guncelle_page.h"
#include "app/features/common/view/urun_resmi_guncelle_page.h"
#include "app/features/stok_islemleri/sayfa_urun_guncelleme.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"
#include "tests/support/widget_probe.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One row per stock page; the suite runs its tests once for every row. The route opens the page,
// the status is the text the app must show for it, and the editor kind picks the widget class
// expected after a scan. An empty readTemplate makes the scan test skip its checks on a second
// product read.
struct Case
{
    QString route;
    QString status;
    SayfaUrunGuncelleme::Editor editor;
    QString readTemplate; // the editor's own read; "" for none
};

// The table is a function-local static, built on the first call, so it is ready when the suite
// registration at the end asks for it, whatever the order in which globals are initialised.
const std::vector<Case> &cases()
{
    static const std::vector<Case> all = {
            {"/Stok/Agirlik",
             QString::fromUtf8("Ürün Ağırlık Güncelleme"),
             SayfaUrunGuncelleme::Editor::agirlik,
             "agirlik"},
            {"/Stok/Barkod",
             QString::fromUtf8("Ürün Barkod Güncelleme"),
             SayfaUrunGuncelleme::Editor::barkod,
             "barkod"},
            {"/Stok/Resim",
             QString::fromUtf8("Ürün Resim Güncelleme"),
             SayfaUrunGuncelleme::Editor::resim,
             ""},
    };
    return all;
}

// qobject_cast gives null both for a null editor and for one of another class, so a page without
// an editor counts as a mismatch instead of crashing.
bool editorIsOf(QWidget *editor, SayfaUrunGuncelleme::Editor kind)
{
    switch (kind) {
    case SayfaUrunGuncelleme::Editor::agirlik:
        return qobject_cast<UrunAgirlikGuncellePage *>(editor) != nullptr;
    case SayfaUrunGuncelleme::Editor::barkod:
        return qobject_cast<UrunBarkodGuncellePage *>(editor) != nullptr;
    case SayfaUrunGuncelleme::Editor::resim:
        return qobject_cast<UrunResmiGuncellePage *>(editor) != nullptr;
    }
    return false;
}

class StockUpdatePagesTest : public ::testing::TestWithParam<Case>
{
protected:
    // The check is EXPECT because gtest's fatal ASSERT macros work only in functions that return
    // void. The cast gives null when another page is on top, so a test has to check the result
    // before using it.
    SayfaUrunGuncelleme *open()
    {
        EXPECT_TRUE(flow.openRoute(GetParam().route));
        return qobject_cast<SayfaUrunGuncelleme *>(flow.top());
    }

    // gtest builds a new fixture object for every test and parameter, so the exact request counts
    // below start from this run's own server.
    FlowFixture flow;
};

TEST_P(StockUpdatePagesTest, ScanShowsTheEditorForTheProductAndBackClosesThePage)
{
    const Case &c = GetParam();
    SayfaUrunGuncelleme *page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(flow.app().currentStatus, c.status);
    EXPECT_TRUE(showsText(page, QString::fromUtf8("Lütfen Ürün Seçiniz")));
    EXPECT_EQ(page->barcodeReader()->barcodeFocusNode()->placeholderText(),
              QString::fromUtf8("Ürün Arayınız"));

    flow.wedge(FakeErpDocuments::urun7Barcode);
    // The wait runs the event loop so that the answers to the search and to the product read can
    // arrive; the editor exists only after both.
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->editor() != nullptr; }, 5000));
    const auto search = flow.erp.requestsTo("Listele/Urun");
    ASSERT_EQ(search.size(), 1u);
    EXPECT_EQ(search[0].field("searchtext"), FakeErpDocuments::urun7Barcode);
    EXPECT_EQ(search[0].field("smart"), "false");
    EXPECT_EQ(search[0].field("ambar"), "4");
    EXPECT_TRUE(editorIsOf(page->editor(), c.editor));
    EXPECT_EQ(page->urunRef(), FakeErpDocuments::urun7);
    EXPECT_FALSE(showsText(page, QString::fromUtf8("Lütfen Ürün Seçiniz")));
    if (!c.readTemplate.isEmpty()) {
        // Waiting for at least two lets a surplus read pass this point; the exact count after the
        // short pause below then reports it.
        ASSERT_TRUE(QTest::qWaitFor(
                [this] { return flow.erp.requestsTo("Oku/Urun/7").size() >= 2; }, 5000));
        // The page's plain read, then the editor's own, once.
        const auto reads = flow.erp.requestsTo("Oku/Urun/7");
        EXPECT_EQ(reads[0].field("template"), "");
        EXPECT_EQ(reads[1].field("template"), c.readTemplate);
        // A third read would need time to reach the server, so the count is not taken at once.
        QTest::qWait(100);
        EXPECT_EQ(flow.erp.countOf("Oku/Urun/7"), 2);
    }
    if (c.editor == SayfaUrunGuncelleme::Editor::agirlik) {
        settleWidgets();
        QTest::qWait(100);
        saveScreenshot(page->window(), "stock_weight_page");
    }

    // Escape counts as back. With the editor shown it closes the page, while with a found list it
    // only empties that list, as a later test shows.
    QTest::keyClick(page->page(), Qt::Key_Escape);
    settleWidgets();
    // Only the pointer's value is compared, because the page may already have been destroyed.
    EXPECT_NE(flow.top(), page) << "back with the editor closes the page";
}

TEST_P(StockUpdatePagesTest, WithoutTheWedgeTypingNeverSearchesUntilEnter)
{
    // Cleared before open(), so that the page is built with the flag already off.
    flow.app().rawKeboardListener = false;
    SayfaUrunGuncelleme *page = open();
    ASSERT_NE(page, nullptr);
    QLineEdit *field = page->barcodeReader()->barcodeFocusNode();
    ASSERT_FALSE(page->barcodeReader()->isTokenMode());
    QTest::keyClicks(field, "U-8");
    // The test's clock jumps five seconds, enough for a submit after a pause to fall due. The real
    // wait and settleRequests() then let such a request reach the server, so the zero below is not
    // just read too early.
    flow.clock.advance(5000);
    QTest::qWait(50);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0) << "no submit after a pause";
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->searchResult().hasItems(); }, 5000));
    // This is the first search the server received, so finding the whole "U-8" in it shows that no
    // shorter prefix went out while typing.
    EXPECT_EQ(flow.erp.requestsTo("Listele/Urun").at(0).field("searchtext"), "U-8");
}

// Unlike the barcode scan in the first test, a search that finds one product here does not open
// the editor by itself: the page shows a list with a single card.
TEST_P(StockUpdatePagesTest, OneRowWithoutSingleSelectIsAListThatBackEmpties)
{
    SayfaUrunGuncelleme *page = open();
    ASSERT_NE(page, nullptr);
    flow.wedge("U-8");
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->searchResult().hasItems(); }, 5000));
    settleWidgets();
    auto *list = page->findChild<ArananUrunListesi *>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->cards().size(), 1);
    EXPECT_EQ(page->editor(), nullptr);
    QTest::keyClick(page->page(), Qt::Key_Escape);
    settleWidgets();
    EXPECT_EQ(flow.top(), page);
    EXPECT_FALSE(page->searchResult().hasItems());
    EXPECT_TRUE(showsText(page, QString::fromUtf8("Lütfen Ürün Seçiniz")));

    // A tap on a row of a new list reads that product and shows its editor.
    // (A one-letter burst is no scan: the two-row search "U" goes out as a longer text.)
    flow.erp.enqueue(
            "Listele/Urun",
            FakeErpAnswer::envelope({{"lines",
                                      {FakeErpDocuments::urun(FakeErpDocuments::urun7),
                                       FakeErpDocuments::urun(FakeErpDocuments::urun8)}}}));
    // The two-row answer has to be queued before this scan, because the next search request takes
    // it.
    flow.wedge("URUN");
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->searchResult().hasItems(); }, 5000));
    settleWidgets();
    // Looked up again, since the widget found before Escape may be gone.
    list = page->findChild<ArananUrunListesi *>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->cards().size(), 2);
    // Card 0 is urun7 because the queued answer lists it first. Selecting it starts the product
    // read, and the editor replaces the list.
    list->select(0);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->editor() != nullptr; }, 5000));
    EXPECT_EQ(page->urunRef(), FakeErpDocuments::urun7);
    EXPECT_FALSE(page->searchResult().hasItems());
}

TEST_P(StockUpdatePagesTest, LateProductReadOfAnEarlierSearchIsDropped)
{
    SayfaUrunGuncelleme *page = open();
    ASSERT_NE(page, nullptr);
    FakeErpAnswer late
            = FakeErpAnswer::envelope({{"value", FakeErpDocuments::urun(FakeErpDocuments::urun7)}});
    flow.erp.enqueue("Oku/Urun/7", late.after(10000));
    flow.wedge(FakeErpDocuments::urun7Barcode);
    // The first read must be on its way before the second scan starts; otherwise there would be no
    // late answer to drop.
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf("Oku/Urun/7") == 1; }, 5000));
    flow.clock.advance(500);
    flow.wedge("U-8");
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->searchResult().hasItems(); }, 5000));
    // The clock has now moved 500 + 10000 = 10500 ms since the read was seen, past the answer's
    // delay of 10000, so the old answer is due.
    flow.clock.advance(10000);
    // Gives the late answer real time to be handled; without it the checks could pass before it
    // arrives.
    QTest::qWait(200);
    settleWidgets();
    EXPECT_EQ(page->urunRef(), 0);
    EXPECT_EQ(page->editor(), nullptr);
    EXPECT_TRUE(page->searchResult().hasItems()) << "the list of the newer search stays";
}

TEST_P(StockUpdatePagesTest, NothingFoundSaysSoWithTheAnswersMessagesOnThePicturePage)
{
    const Case &c = GetParam();
    SayfaUrunGuncelleme *page = open();
    ASSERT_NE(page, nullptr);
    flow.erp.enqueue(
            "Listele/Urun",
            FakeErpAnswer::envelope(
                    {{"lines", boost::json::array()},
                     {"messages", {{"0", {{"text", "Pasif ürün"}, {"type", "warning"}}}}}}));
    flow.wedge("YOK-1");
    // Top cards keep their spacing on the test's clock.
    ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                // The clock moves only when the test moves it, so every poll pushes it on by 100
                // ms; a plain wait would never let a card fall due.
                flow.clock.advance(100);
                return !flow.cards.isEmpty();
            },
            5000));
    EXPECT_EQ(flow.cards.first(), QString::fromUtf8("Ürün Bulunamadı !"));
    // Two long steps, each followed by a run of the event loop, give a second card waiting behind
    // the first the chance to show.
    flow.clock.advance(4000);
    QTest::qWait(50);
    flow.clock.advance(4000);
    QTest::qWait(50);
    const bool picture = c.editor == SayfaUrunGuncelleme::Editor::resim;
    // Comparing with the flag tests both directions: the picture page must show the answer's
    // message and the other two must not.
    EXPECT_EQ(flow.cards.contains("Pasif ürün"), picture);
    EXPECT_EQ(page->urunRef(), 0);
    EXPECT_TRUE(showsText(page, QString::fromUtf8("Lütfen Ürün Seçiniz")));
}

INSTANTIATE_TEST_SUITE_P(Pages,
                         StockUpdatePagesTest,
                         ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &param) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so just the last part of the route is kept: "/Stok/Agirlik" becomes
                             // "Agirlik". These parts must stay unique among the rows.
                             return param.param.route.section('/', -1).toStdString();
                         });

} // namespace
