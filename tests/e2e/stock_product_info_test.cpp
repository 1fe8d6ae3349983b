// The product information page of the stock menu against the fake ERP server: the lookup, the
// three answers loading side by side, the tabs and back.
#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/view/raf_bilgisi_guncelle_page.h"
#include "app/features/common/view/urun_info_ekrani.h"
#include "app/features/common/view/urun_resmi_guncelle_page.h"
#include "app/features/stok_islemleri/sayfa_urun_bilgisi.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/flow_screen_finders.h"
#include "tests/support/gallery_pick.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"
#include "tests/support/widget_probe.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

namespace {

// The code follows from the reference, so 10 gives "U10" and a description that ends in "U10". The
// search row and the later product read are both built here, which keeps them in agreement about
// one product.
boost::json::object product(qint64 reference)
{
    const std::string code = "U" + std::to_string(reference);
    return {{"reference", reference}, {"code", code}, {"desc", "Deneme ürünü " + code}};
}

// Answers a product search with exactly one row. With "single_select" the page goes straight on to
// that product; without the attribute the same row stays a list of one that waits for a choice.
FakeErpAnswer found(qint64 reference, bool singleSelect = true)
{
    boost::json::array lines;
    lines.push_back(product(reference));
    boost::json::object members{{"lines", std::move(lines)}};
    if (singleSelect)
        members["attributes"] = {{"single_select", true}};
    return FakeErpAnswer::envelope(members);
}

// The fixture answers the reads of products 10 and 11 by itself, but not the search, so a test
// queues a found() answer before each scan that should find something. The scan leads to the
// search, and the search to the product read and the three HTML requests. Those three answers are
// held back by the times in `delays`, so a test decides which of them is still out by setting the
// delays first and advancing flow.clock afterwards.
class StockProductInfoTest : public ::testing::Test
{
protected:
    StockProductInfoTest()
    {
        for (const qint64 reference : {10, 11}) {
            const QString prefix = QStringLiteral("Urun/%1/").arg(reference);
            flow.erp.setHandler(QStringLiteral("Oku/Urun/%1").arg(reference),
                                [reference](const FakeErpRequest &) {
                                    return FakeErpAnswer::envelope({{"value", product(reference)}});
                                });
            for (const char *part : {"HtmlGenelBilgi", "HtmlStok", "HtmlResim"}) {
                // The loop variables are captured by value because the handler runs after the loop
                // has ended. `part` is a pointer, but to a string literal, which lives as long as
                // the program.
                flow.erp.setHandler(prefix + part, [this, reference, part](const FakeErpRequest &) {
                    // The body names both the part and the product, as in "HtmlStok 10", so a test
                    // can tell whose answer is on the screen.
                    const std::string html
                            = std::string("<p>") + part + " " + std::to_string(reference) + "</p>";
                    FakeErpAnswer answer = FakeErpAnswer::envelope({{"value", {{"html", html}}}});
                    // The delay is looked up when a request arrives, not when the handler is set.
                    // Changing `delays` in the middle of a test therefore affects later requests
                    // and leaves answers already on their way as they were.
                    answer.after(delays[part]);
                    return answer;
                });
            }
        }
    }

    SayfaUrunBilgisi *open()
    {
        EXPECT_TRUE(flow.openRoute("/Stok/Bilgi"));
        // The cast gives null when some other page is on top, so each test asserts on the result
        // before using it.
        return qobject_cast<SayfaUrunBilgisi *>(flow.top());
    }

    // Looks product `reference` up with a scan and waits for its general information.
    bool lookUp(SayfaUrunBilgisi *page, qint64 reference)
    {
        flow.erp.enqueue("Listele/Urun", found(reference));
        // This step also counts towards answers still held back for an earlier product: one
        // delayed by 3000 ms has 1000 ms left after it.
        flow.clock.advance(2000);
        flow.wedge(QStringLiteral("U%1").arg(reference));
        // Only the page's reference is compared, so the stock and picture answers may still be out
        // when this returns true. The reference must differ from the one already shown, or the
        // wait ends at once without proving anything.
        return QTest::qWaitFor([page, reference] { return page->urunRef() == reference; }, 5000);
    }

    bool waitForCard()
    {
        // Each poll moves the test's clock by 100 ms, since a card that waits on that clock would
        // otherwise not appear. The 5000 ms limit is real time.
        return QTest::qWaitFor(
                [this] {
                    flow.clock.advance(100);
                    return !flow.cards.isEmpty();
                },
                5000);
    }

    // Milliseconds per HTML part, shared by both products. With the zeros an answer is not held
    // back.
    std::map<std::string, qint64> delays{{"HtmlGenelBilgi", 0}, {"HtmlStok", 0}, {"HtmlResim", 0}};
    FlowFixture flow;
};

TEST_F(StockProductInfoTest, AScanReadsTheProductAndAsksForItsThreeAnswersTogether)
{
    SayfaUrunBilgisi *page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(flow.app().currentStatus, QString::fromUtf8("Ürün Bilgisi"));
    EXPECT_TRUE(showsText(page, QString::fromUtf8("Lütfen Ürün Seçiniz")));
    EXPECT_EQ(page->barcodeReader()->barcodeFocusNode()->placeholderText(),
              QString::fromUtf8("Ürün Arayınız"));
    saveScreenshot(page->window(), "stock_product_info_empty");

    // Set before the scan, because the handlers read the delays as the requests come in. The
    // general answer is due at 100 ms and the other two at 1000 ms, so one advance can release the
    // first alone.
    delays = {{"HtmlGenelBilgi", 100}, {"HtmlStok", 1000}, {"HtmlResim", 1000}};
    flow.erp.enqueue("Listele/Urun", found(10));
    flow.wedge("U10");
    // With the clock standing still none of the answers can arrive, so seeing the picture request
    // here shows that it did not wait for the general or stock answer.
    ASSERT_TRUE(
            QTest::qWaitFor([this] { return flow.erp.countOf("Urun/10/HtmlResim") == 1; }, 5000));
    const auto search = flow.erp.requestsTo("Listele/Urun");
    ASSERT_EQ(search.size(), 1u);
    EXPECT_EQ(search[0].field("smart"), "false");
    EXPECT_EQ(search[0].field("searchtext"), "U10");
    EXPECT_EQ(flow.erp.countOf("Oku/Urun/10"), 1);
    EXPECT_EQ(flow.erp.countOf("Urun/10/HtmlGenelBilgi"), 1);
    EXPECT_EQ(flow.erp.countOf("Urun/10/HtmlStok"), 1);
    // None of the three has answered, and the field and tabs still answer.
    EXPECT_EQ(page->generalInfoResult().loadingState, "loading");
    EXPECT_EQ(page->stockInfoResult().loadingState, "loading");
    EXPECT_TRUE(page->page()->isBusyOverlayShown());
    // The overlay is limited to the body, which is what leaves the scan field and the tabs usable
    // during loading.
    EXPECT_TRUE(page->page()->options().busyOverBodyOnly);

    // The general answer ends the busy state before the search's own 200 ms have passed.
    flow.clock.advance(100);
    // At 100 ms only the general answer is due; the stock and picture answers have 900 ms to go.
    ASSERT_TRUE(QTest::qWaitFor(
            [page] { return page->generalInfoResult().loadingState == "loaded"; }, 5000));
    EXPECT_FALSE(page->isBusy());
    EXPECT_EQ(page->stockInfoResult().loadingState, "loading");
    settleWidgets();
    EXPECT_TRUE(showsText(page, QString::fromUtf8("Ürün Bilgisi")));
    EXPECT_TRUE(shownHtml(page).contains("HtmlGenelBilgi 10"));
    saveScreenshot(page->window(), "stock_product_info_genel");
}

TEST_F(StockProductInfoTest, TabsShowTheirOwnAnswersAndBackWalksThemDown)
{
    // The rights are granted before the page is opened, so that it is built with them in place.
    flow.grant({"stok.raf", "stok.resim"});
    delays["HtmlStok"] = 5000; // the stock answer is still out when the picture tab is shown
    SayfaUrunBilgisi *page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(lookUp(page, 10));
    settleWidgets();
    auto *buttons = page->findChild<UrunInfoEkrani *>();
    ASSERT_NE(buttons, nullptr);
    QStringList rights;
    // The update buttons carry the right they need in a dynamic property named "right". Widgets
    // without it are skipped, and the comparison below checks the order as well as the content.
    for (QWidget *w : buttons->findChildren<QWidget *>()) {
        if (w->property("right").isValid())
            rights << w->property("right").toString();
    }
    EXPECT_EQ(rights, (QStringList{"stok.raf", "stok.resim"}));

    ASSERT_TRUE(flow.tapBottomEntry(SayfaUrunBilgisi::stok));
    EXPECT_EQ(shownHtml(page), QString()) << "the stock answer is still loading";
    ASSERT_TRUE(flow.tapBottomEntry(SayfaUrunBilgisi::rafAdresleri));
    auto *places = qobject_cast<RafBilgisiGuncellePage *>(page->editor());
    ASSERT_NE(places, nullptr);
    saveScreenshot(page->window(), "stock_product_info_raf");
    // The shelf-place editor has the scanner now: no product search.
    const int searches = flow.erp.countOf("Listele/Urun");
    flow.clock.advance(2000);
    flow.wedge("U11");
    settleWidgets();
    // That no request was sent can only be shown after giving one time to arrive, hence the short
    // real wait before the count is compared.
    QTest::qWait(50);
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), searches);
    EXPECT_EQ(page->urunRef(), 10);

    ASSERT_TRUE(flow.tapBottomEntry(SayfaUrunBilgisi::resim));
    EXPECT_NE(qobject_cast<UrunResmiGuncellePage *>(page->editor()), nullptr);
    EXPECT_TRUE(shownHtml(page).contains("HtmlResim 10"));
    // Only 2000 of the stock answer's 5000 ms have passed since product 10 was looked up, so the
    // picture is shown while the stock is still loading.
    EXPECT_EQ(page->stockInfoResult().loadingState, "loading");
    saveScreenshot(page->window(), "stock_product_info_resim");

    // Another product keeps the tab; the scanner answers again away from the shelf places.
    ASSERT_TRUE(lookUp(page, 11));
    EXPECT_EQ(page->tabIndex(), SayfaUrunBilgisi::resim);
    ASSERT_TRUE(QTest::qWaitFor([page] { return shownHtml(page).contains("HtmlResim 11"); }, 5000));

    // Each Escape lowers the tab index by one and keeps the page on top. Only the Escape pressed
    // on tab 0 leaves the page.
    for (int expected : {2, 1, 0}) {
        QTest::keyClick(page->page(), Qt::Key_Escape);
        settleWidgets();
        EXPECT_EQ(page->tabIndex(), expected);
        EXPECT_EQ(flow.top(), page);
    }
    QTest::keyClick(page->page(), Qt::Key_Escape);
    settleWidgets();
    EXPECT_NE(flow.top(), page);
}

// The picture tab uploads as "/Stok/Resim" does: once picked, the picture and its save button
// show on the page, and the button uploads it.
TEST_F(StockProductInfoTest, ThePictureTabShowsThePickedPictureAndUploadsIt)
{
    // The directory is deleted with its contents when this object goes out of scope, so it has to
    // live until the upload has been sent.
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const QString picture = files.filePath("urun10.png");
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(0xFF2855AE));
    ASSERT_TRUE(image.save(picture));
    flow.grant({"stok.resim"});
    SayfaUrunBilgisi *page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(lookUp(page, 10));
    ASSERT_TRUE(flow.tapBottomEntry(SayfaUrunBilgisi::resim));
    auto *editor = qobject_cast<UrunResmiGuncellePage *>(page->editor());
    ASSERT_NE(editor, nullptr);
    // The picture answer for the product has to be in before a file is picked, so that its arrival
    // does not fall in the middle of the steps below.
    ASSERT_TRUE(QTest::qWaitFor([page] { return shownHtml(page).contains("HtmlResim 10"); }, 5000));

    QAbstractButton *gallery = FlowScreenFinders::buttonWith(editor, "Galeriden Resim Seç");
    ASSERT_NE(gallery, nullptr);
    gallery->click();
    ASSERT_TRUE(pickFromGallery(picture));
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->pickedFile().has_value(); }, 5000));
    settleWidgets();
    // The leading space belongs to the button's caption and has to be kept for the search to
    // match.
    QAbstractButton *save = FlowScreenFinders::buttonWith(editor, " Resimi Kaydet");
    ASSERT_NE(save, nullptr);
    // Seen on the page, not hidden below the fold of a box that kept its first height.
    EXPECT_FALSE(save->visibleRegion().isEmpty());
    EXPECT_FALSE(editor->preview()->visibleRegion().isEmpty());
    EXPECT_FALSE(editor->preview()->pixmap().isNull());
    saveScreenshot(page->window(), "stock_product_info_resim_picked");

    save->click();
    // The upload goes to a path with a lower-case "urun", unlike the product read's "Oku/Urun/10".
    // Its template field marks it as the picture update.
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf("Oku/urun/10") == 1; }, 5000));
    EXPECT_EQ(flow.erp.requestsTo("Oku/urun/10").front().field("template"), "resim_guncelleme");
}

TEST_F(StockProductInfoTest, AStockAnswerForTheEarlierProductDoesNotShowUnderTheNewOne)
{
    delays["HtmlStok"] = 3000;
    SayfaUrunBilgisi *page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(lookUp(page, 10));
    ASSERT_TRUE(flow.tapBottomEntry(SayfaUrunBilgisi::stok));
    // Applies to product 11's request. Product 10's stock answer was asked for under the 3000 ms
    // delay and keeps it.
    delays["HtmlStok"] = 5000;
    ASSERT_TRUE(lookUp(page, 11));
    ASSERT_TRUE(
            QTest::qWaitFor([this] { return flow.erp.countOf("Urun/11/HtmlStok") == 1; }, 5000));
    // Product 10's stock answer is released; 11's is still out.
    flow.clock.advance(1200);
    // The late answer gets real time to pass through the event loop; checking at once could
    // succeed merely because it had not been delivered yet.
    QTest::qWait(100);
    settleWidgets();
    EXPECT_EQ(page->stockInfoResult().loadingState, "loading");
    EXPECT_FALSE(shownHtml(page).contains("HtmlStok 10"));
    flow.clock.advance(5000);
    ASSERT_TRUE(QTest::qWaitFor([page] { return shownHtml(page).contains("HtmlStok 11"); }, 5000));
}

TEST_F(StockProductInfoTest, AOneRowListAndNothingFound)
{
    int sounds = 0;
    // Only error sounds are counted. The lambda refers to a local variable, so the player is
    // cleared again at the end of the test.
    WidgetUtilForSnackBar::setSoundPlayer([&sounds](MessageTypes type, int) {
        if (type == MessageTypes::error)
            ++sounds;
    });
    SayfaUrunBilgisi *page = open();
    ASSERT_NE(page, nullptr);

    // One row without "single_select" is a list of one; back empties it.
    flow.erp.enqueue("Listele/Urun", found(10, false));
    flow.wedge("U10");
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->searchResult().hasItems(); }, 5000));
    settleWidgets();
    auto *list = page->findChild<ArananUrunListesi *>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->cards().size(), 1);
    // Requests already under way are finished first, so that the zero below means the product was
    // not read rather than not read yet.
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Oku/Urun/10"), 0);
    // The clock has not moved since the scan, so the search's 200 ms are still running in full.
    EXPECT_TRUE(page->isBusy());
    flow.clock.advance(200);
    EXPECT_FALSE(page->isBusy()) << "a search ends its busy state 200 ms later";
    QTest::keyClick(page->page(), Qt::Key_Escape);
    settleWidgets();
    EXPECT_EQ(flow.top(), page);
    EXPECT_FALSE(page->searchResult().hasItems());
    EXPECT_TRUE(showsText(page, QString::fromUtf8("Lütfen Ürün Seçiniz")));

    // Nothing found: the page's message with sound, then the server's.
    flow.erp.enqueue(
            "Listele/Urun",
            FakeErpAnswer::envelope(
                    {{"lines", boost::json::array()},
                     {"messages", {{"0", {{"text", "Aranan kod pasif."}, {"type", "warning"}}}}}}));
    flow.clock.advance(2000);
    flow.wedge("YOK9");
    ASSERT_TRUE(waitForCard());
    EXPECT_EQ(flow.cards.first(), QString::fromUtf8("Ürün Bulunamadı !"));
    EXPECT_GE(sounds, 1);
    ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                // The second card comes later on the test's clock, so every poll moves it on by
                // 500 ms.
                flow.clock.advance(500);
                return flow.cards.contains("Aranan kod pasif.");
            },
            5000));

    WidgetUtilForSnackBar::setSoundPlayer({});
}

TEST_F(StockProductInfoTest, ACodeTypedAndSentKeepsTheProductWhenThePageEmptiesTheField)
{
    SayfaUrunBilgisi *page = open();
    ASSERT_NE(page, nullptr);
    // Out of token mode, as with the wedge off: the field's own text is searched.
    if (page->barcodeReader()->isTokenMode())
        page->barcodeReader()->onClearDoubleTapped();
    ASSERT_FALSE(page->barcodeReader()->isTokenMode());
    flow.erp.enqueue("Listele/Urun", found(10));
    QLineEdit *field = page->barcodeReader()->barcodeFocusNode();
    field->setText("U10");
    page->barcodeReader()->callOnSubmit(field->text());
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->urunRef() == 10; }, 5000));
    settleWidgets();
    // The page empties the field once the product is read. That change of text must not be taken
    // for a new search or reset the product, which the next two checks cover.
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(page->urunRef(), 10);
    EXPECT_EQ(page->urun().reference, 10);
    ASSERT_TRUE(QTest::qWaitFor([page] { return shownHtml(page).contains("HtmlGenelBilgi 10"); },
                                5000));
}

TEST_F(StockProductInfoTest, TheShelfPageOfTheUpdateButtonsKeepsTheScannerWhileOpen)
{
    flow.grant({"stok.raf"});
    SayfaUrunBilgisi *page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(lookUp(page, 10));
    settleWidgets();
    QPushButton *button = nullptr;
    // The button is found by its "right" property rather than by its caption. It exists here
    // because "stok.raf" was granted before the page was opened.
    for (QPushButton *b : page->findChildren<QPushButton *>()) {
        if (b->property("right").toString() == "stok.raf")
            button = b;
    }
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this, page] { return flow.top() != page; }, 5000));
    const int searches = flow.erp.countOf("Listele/Urun");
    flow.clock.advance(2000);
    flow.wedge("U11");
    // Gives a search sent by mistake time to reach the server. No answer is queued for this scan,
    // because none should be asked for.
    QTest::qWait(50);
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), searches);

    // Closed again, the page's scanner answers.
    QTest::mouseClick(flow.top()->findChild<CustomPage *>()->backButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this, page] { return flow.top() == page; }, 5000));
    // A full lookup of another product shows that the scanner was handed back, not just that the
    // page is on top again.
    ASSERT_TRUE(lookUp(page, 11));
}

} // namespace
