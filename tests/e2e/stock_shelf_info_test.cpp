// The shelf information page of the stock menu against the fake ERP server.
#include "app/features/stok_islemleri/sayfa_raf_bilgisi.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"
#include "tests/support/widget_probe.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// One row of a shelf search, with just the reference and code that these tests need.
boost::json::object place(qint64 reference, const char *code)
{
    return {{"reference", reference}, {"code", code}};
}

// The tests queue the answer to each shelf search themselves, while the information of shelf 7 is
// answered by a handler that counts its calls. The count shows up in the HTML and in infoCalls, so
// a test can check both that a reload was shown and that a mere list asked for nothing.
class StockShelfInfoTest : public ::testing::Test
{
protected:
    StockShelfInfoTest()
    {
        flow.erp.setHandler("UrunRafAdresi/7/HtmlGenelBilgi", [this](const FakeErpRequest &) {
            ++infoCalls;
            // The number in brackets changes with every call, so "(2)" can only come from the
            // second answer. The rest of the text stays the same and could not show a reload.
            return FakeErpAnswer::envelope({{"value",
                                             {{"html",
                                               QStringLiteral("<p><b>R-07</b> U-7: 12 AD (%1)</p>")
                                                       .arg(infoCalls)
                                                       .toStdString()}}}});
        });
    }

    SayfaRafBilgisi *open()
    {
        EXPECT_TRUE(flow.openRoute("/Stok/RafBilgisi"));
        // Null when a different page is on top, which the tests check before going on.
        return qobject_cast<SayfaRafBilgisi *>(flow.top());
    }

    // Top cards keep their spacing on the test's clock.
    bool waitForCard()
    {
        return QTest::qWaitFor(
                [this] {
                    // Without this step the test's clock would stand still and a card waiting on
                    // it would not come; the 5000 ms limit is counted in real time.
                    flow.clock.advance(100);
                    return !flow.cards.isEmpty();
                },
                5000);
    }

    FlowFixture flow;
    int infoCalls = 0;
};

TEST_F(StockShelfInfoTest, ScannedPlaceShowsItsInformationAndTheReloadAsksAgain)
{
    SayfaRafBilgisi *page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(flow.app().currentStatus, "Raf Bilgisi");
    EXPECT_TRUE(showsText(page, "Lütfen Raf Okutunuz"));
    EXPECT_EQ(page->barcodeReader()->options().hintText, "Raf Okutunuz");

    // The "single_select" attribute lets the page open shelf 7 directly, without a list in
    // between.
    flow.erp.enqueue("Listele/RafAdresleri",
                     FakeErpAnswer::envelope({{"lines", {place(7, "R-07")}},
                                              {"attributes", {{"single_select", true}}}}));
    flow.wedge("R-07");
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->stokYeriRef() == 7; }, 5000));
    // Besides the scanned text the search carries the donem and ambar values, so the result
    // depends on more than the code.
    const FakeErpRequest search = flow.erp.requestsTo("Listele/RafAdresleri").at(0);
    EXPECT_EQ(search.field("searchtext"), "R-07");
    EXPECT_EQ(search.field("donem"), "2025");
    EXPECT_EQ(search.field("ambar"), "4");
    settleWidgets();
    EXPECT_TRUE(shownHtml(page).contains("U-7: 12 AD (1)"));
    saveScreenshot(page->window(), "stock_shelf_info");

    auto *reload = page->findChild<QWidget *>("reloadButton");
    ASSERT_NE(reload, nullptr);
    // The tap goes to the icon inside the reload button, which is the widget that takes the click.
    tapWidget(reload->findChild<QToolButton *>("reloadIcon"), "reloadIcon");
    ASSERT_TRUE(QTest::qWaitFor([page] { return shownHtml(page).contains("(2)"); }, 5000));

    QTest::keyClick(page->page(), Qt::Key_Escape);
    settleWidgets();
    EXPECT_NE(flow.top(), page) << "back without a list closes the page";
}

TEST_F(StockShelfInfoTest, OneRowWithoutSingleSelectIsAListAndBackEmptiesItThenCloses)
{
    SayfaRafBilgisi *page = open();
    ASSERT_NE(page, nullptr);
    flow.erp.enqueue("Listele/RafAdresleri",
                     FakeErpAnswer::envelope({{"lines", {place(7, "R-07")}}}));
    flow.wedge("R-0");
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->searchResult().hasItems(); }, 5000));
    settleWidgets();
    EXPECT_TRUE(showsText(page, "Bulunan Raf Listesi"));
    saveScreenshot(page->window(), "stock_shelf_list");
    // Showing the list must not read any shelf's information yet; that waits for a choice.
    EXPECT_EQ(infoCalls, 0);
    // The first Escape is used up by the list: it empties the result and the page stays open with
    // its opening text.
    QTest::keyClick(page->page(), Qt::Key_Escape);
    settleWidgets();
    EXPECT_EQ(flow.top(), page);
    EXPECT_FALSE(page->searchResult().hasItems());
    EXPECT_TRUE(showsText(page, "Lütfen Raf Okutunuz"));

    // A tap on a found place shows its information.
    flow.erp.enqueue("Listele/RafAdresleri",
                     FakeErpAnswer::envelope({{"lines", {place(7, "R-07")}}}));
    flow.clock.advance(500);
    flow.wedge("R-0");
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->searchResult().hasItems(); }, 5000));
    settleWidgets();
    auto *card = page->findChild<QFrame *>("listableItemCard");
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->stokYeriRef() == 7; }, 5000));
    // Exactly one read, and it comes from the tap, since neither of the two lists caused one.
    EXPECT_EQ(infoCalls, 1);
    // Searches once more while a shelf is already chosen, to show that back still takes the list
    // away first and closes the page only on the next press.
    flow.erp.enqueue("Listele/RafAdresleri",
                     FakeErpAnswer::envelope({{"lines", {place(7, "R-07")}}}));
    flow.clock.advance(500);
    flow.wedge("R-0");
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->searchResult().hasItems(); }, 5000));
    QTest::keyClick(page->page(), Qt::Key_Escape);
    settleWidgets();
    EXPECT_EQ(flow.top(), page);
    QTest::keyClick(page->page(), Qt::Key_Escape);
    settleWidgets();
    EXPECT_NE(flow.top(), page);
}

TEST_F(StockShelfInfoTest, NothingFoundSaysSoWithSound)
{
    int sounds = 0;
    // Counts error sounds only; other message types pass without a trace.
    WidgetUtilForSnackBar::setSoundPlayer([&sounds](MessageTypes type, int) {
        if (type == MessageTypes::error)
            ++sounds;
    });
    SayfaRafBilgisi *page = open();
    ASSERT_NE(page, nullptr);
    // An empty "lines" array and no message, so the card that appears can only be the page's own.
    flow.erp.enqueue("Listele/RafAdresleri",
                     FakeErpAnswer::envelope({{"lines", boost::json::array()}}));
    flow.wedge("YOK-9");
    ASSERT_TRUE(waitForCard());
    EXPECT_EQ(flow.cards.first(), "Raf Adresi Bulunamadı");
    // One failed search gives one sound, not one for each poll or card update.
    EXPECT_EQ(sounds, 1);
    settleWidgets();
    EXPECT_TRUE(showsText(page, "Lütfen Raf Okutunuz"));
    // Drops the player, whose lambda refers to the local counter, before the test ends.
    WidgetUtilForSnackBar::setSoundPlayer({});
}

} // namespace
