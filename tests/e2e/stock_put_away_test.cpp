// The put-away page of the stock menu against the fake ERP server: shelf, product, placement,
// removal, the server's refusals and back.
#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/stok_islemleri/sayfa_raf_yerlestirme.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"
#include "tests/support/widget_probe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The handler paths below spell these two references out as 7 and 10, so a change here has to be
// made there as well.
constexpr qint64 kShelf = 7;
constexpr qint64 kProduct = 10;

// With singleSelect the page takes the row at once; without it the rows are shown as a list, even
// if there is only one.
FakeErpAnswer rows(boost::json::array lines, bool singleSelect)
{
    boost::json::object members{{"lines", std::move(lines)}};
    if (singleSelect)
        members["attributes"] = {{"single_select", true}};
    return FakeErpAnswer::envelope(members);
}

// The server's reply to a placement or a removal. The page compares the returned reference with
// the product it asked for, so placed(11) in reply to product 10 counts as a refusal although the
// answer itself is a success.
FakeErpAnswer placed(qint64 reference)
{
    return FakeErpAnswer::envelope(
            {{"value", {{"reference", reference}, {"code", "U10"}, {"desc", "Zeytin 1 kg"}}}});
}

// Finds a visible button by its own text or, for buttons that draw their text in a child label, by
// the label named "buttonCaption". The first match wins, and the result is null when there is
// none.
QPushButton *buttonWithText(QWidget *root, const QString &text)
{
    for (QPushButton *b : root->findChildren<QPushButton *>()) {
        if (b->isVisibleTo(root) && b->text() == text)
            return b;
        if (auto *caption = b->findChild<QLabel *>("buttonCaption");
            caption && b->isVisibleTo(root) && caption->text() == text)
            return b;
    }
    return nullptr;
}

// A test first chooses shelf 7 and then scans product 10, which the page places at once without
// asking. Placement and removal are both requests to "Oku/Urun/10", told apart by their template,
// and the members `placement` and `removal` hold what the server says to each. The shelf
// information is read again after each of these, so infoCalls serves as a sign that the page has
// finished a step.
class StockPutAwayTest : public ::testing::Test
{
protected:
    StockPutAwayTest()
    {
        // The running number goes into the HTML, so "bilgi 2" on the screen proves that the second
        // answer is shown and not the first one kept.
        flow.erp.setHandler("UrunRafAdresi/7/HtmlGenelBilgi", [this](const FakeErpRequest &) {
            ++infoCalls;
            return FakeErpAnswer::envelope({{"value",
                                             {{"html",
                                               QStringLiteral("<p><b>R-07</b> bilgi %1</p>")
                                                       .arg(infoCalls)
                                                       .toStdString()}}}});
        });
        flow.erp.setHandler("Oku/Urun/10", [this](const FakeErpRequest &r) {
            // The members are read when the request arrives, so a test can change the server's
            // reply between two scans without setting a new handler.
            return r.field("template") == "stokyeri_silme" ? removal : placement;
        });
    }

    SayfaRafYerlestirme *open()
    {
        EXPECT_TRUE(flow.openRoute("/Stok/RafYerlestirme"));
        return qobject_cast<SayfaRafYerlestirme *>(flow.top());
    }

    void scan(const QString &code)
    {
        flow.clock.advance(2000);
        flow.wedge(code);
    }

    // Step 2 on shelf place 7.
    bool chooseShelf(SayfaRafYerlestirme *page)
    {
        // Queued before the scan, because the scan sets off the search. The single row with
        // "single_select" takes the page to step 2 without showing a list.
        flow.erp.enqueue("Listele/RafAdresleri",
                         rows({{{"reference", kShelf}, {"code", "R-07"}}}, true));
        scan("R-07");
        return QTest::qWaitFor([page] { return page->stokYeriRef() == kShelf; }, 5000);
    }

    // A product scan that the server places (or refuses) on the chosen shelf.
    bool scanProduct(SayfaRafYerlestirme *page)
    {
        // The information from the previous step is still "loaded" when the scan starts, so the
        // state alone would end the wait too early. The count has to rise as well, which happens
        // after a refusal too; a true result therefore does not mean that the product was placed.
        const int before = infoCalls;
        flow.erp.enqueue("Listele/Urun", rows({{{"reference", kProduct}, {"code", "U10"}}}, true));
        scan("U10");
        return QTest::qWaitFor(
                [this, page, before] {
                    return infoCalls > before && page->rafBilgisi().loadingState == "loaded";
                },
                5000);
    }

    bool waitForCard(const QString &text)
    {
        // Looks for the text among all the cards collected so far, and moves the clock by 500 ms
        // per poll so that cards waiting behind others get their turn.
        return QTest::qWaitFor(
                [this, text] {
                    flow.clock.advance(500);
                    return flow.cards.contains(text);
                },
                5000);
    }

    void back(SayfaRafYerlestirme *page)
    {
        // Uses the page's own back button, which steps back through lists and steps before it
        // closes the page.
        QTest::mouseClick(page->page()->findChild<QToolButton *>("stokBackButton"), Qt::LeftButton);
        settleWidgets();
    }

    FlowFixture flow;
    int infoCalls = 0;
    // By default the server accepts both a placement and a removal of product 10.
    FakeErpAnswer placement = placed(kProduct);
    FakeErpAnswer removal = placed(kProduct);
};

TEST_F(StockPutAwayTest, AShelfAProductPlacedAtOnceAndTakenOffAgain)
{
    SayfaRafYerlestirme *page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(flow.app().currentStatus, QString::fromUtf8("Raf Yerleştirme"));
    EXPECT_TRUE(showsText(page, QString::fromUtf8("Adım 1 : Raf Seçimi")));
    EXPECT_EQ(page->barcodeReader()->options().hintText, "Raf Okutunuz");
    // Step 1 submits typed text after a pause of 1000 ms, while step 2 turns that off with 0.
    EXPECT_EQ(page->barcodeReader()->options().autoSubmitDelay, 1000);
    saveScreenshot(page->window(), "stock_put_away_step1");

    ASSERT_TRUE(chooseShelf(page));
    settleWidgets();
    EXPECT_TRUE(showsText(page, QString::fromUtf8("Adım 2 : Ürün Seçimi")));
    EXPECT_EQ(page->barcodeReader()->barcodeFocusNode()->placeholderText(),
              QString::fromUtf8("Ürün Okutunuz"));
    EXPECT_EQ(page->barcodeReader()->options().autoSubmitDelay, 0) << "no submit after a pause";
    EXPECT_TRUE(shownHtml(page).contains("bilgi 1"));
    saveScreenshot(page->window(), "stock_put_away_step2");

    ASSERT_TRUE(scanProduct(page));
    const auto reads = flow.erp.requestsTo("Oku/Urun/10");
    ASSERT_EQ(reads.size(), 1u);
    // The placement request carries the template of the update, the shelf chosen in step 1 and
    // "false" for varsayilan.
    EXPECT_EQ(reads[0].field("template"), "stokyeri_guncelleme");
    EXPECT_EQ(reads[0].field("stokyeri_reference"), "7");
    EXPECT_EQ(reads[0].field("varsayilan"), "false");
    EXPECT_EQ(flow.erp.requestsTo("Listele/Urun").at(0).field("smart"), "false");
    EXPECT_EQ(page->urunRef(), kProduct);
    settleWidgets();
    EXPECT_TRUE(showsText(page, QString::fromUtf8("Adım 3 : Raf Yerleştir")));
    EXPECT_TRUE(showsText(page, QString::fromUtf8("Ürün Kodu : U10")));
    EXPECT_TRUE(showsText(page, "Zeytin 1 kg"));
    EXPECT_TRUE(shownHtml(page).contains("bilgi 2")) << "the shelf information again";
    saveScreenshot(page->window(), "stock_put_away_step3");

    QPushButton *takeOff = buttonWithText(page, QString::fromUtf8("Raftan Çıkart"));
    ASSERT_NE(takeOff, nullptr);
    QTest::mouseClick(takeOff, Qt::LeftButton);
    // A removal clears the product but keeps the shelf, which puts the page back at step 2 and
    // ready for the next product.
    ASSERT_TRUE(QTest::qWaitFor(
            [page] { return page->urunRef() == 0 && page->rafBilgisi().loadingState == "loaded"; },
            5000));
    // Index 0 is the placement made earlier, so the removal is the second request to the same
    // path.
    EXPECT_EQ(flow.erp.requestsTo("Oku/Urun/10").at(1).field("template"), "stokyeri_silme");
    // One read for choosing the shelf, one after the placement and one after the removal.
    EXPECT_EQ(infoCalls, 3);
    settleWidgets();
    EXPECT_TRUE(showsText(page, QString::fromUtf8("Adım 2 : Ürün Seçimi")));

    // Step 3 goes back to step 1.
    ASSERT_TRUE(scanProduct(page));
    ASSERT_EQ(page->urunRef(), kProduct);
    // Going back from step 3 drops the shelf along with the product, so step 2 is passed over.
    back(page);
    EXPECT_EQ(page->stokYeriRef(), 0);
    EXPECT_TRUE(showsText(page, QString::fromUtf8("Adım 1 : Raf Seçimi")));
    EXPECT_EQ(page->barcodeReader()->options().hintText, "Raf Okutunuz");
}

TEST_F(StockPutAwayTest, ARefusedPlacementOrRemovalSaysSoAndTheStepStays)
{
    int errorSounds = 0;
    WidgetUtilForSnackBar::setSoundPlayer([&errorSounds](MessageTypes type, int) {
        if (type == MessageTypes::error)
            ++errorSounds;
    });
    struct Case
    {
        FakeErpAnswer answer;
        QString shown;
    };
    // Three ways to be refused: a success that names another product, a failure with the server's
    // own text, and a 502 whose body is no envelope. The empty text in the last case means that
    // some card must appear but its wording is not checked.
    const Case refusals[] = {
            {placed(11), QString::fromUtf8("Ürün rafa yerleştirilemedi.")},
            {FakeErpAnswer::failure(200, QString::fromUtf8("Raf dolu.")),
             QString::fromUtf8("Raf dolu.")},
            {FakeErpAnswer::raw(502, "bozuk"), QString()},
    };
    SayfaRafYerlestirme *page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(chooseShelf(page));
    for (const Case &c : refusals) {
        // Cards from the case before are dropped, so that first() below belongs to this one.
        flow.cards.clear();
        // The counter runs on through all the cases, so each compares against its own starting
        // value.
        const int sounds = errorSounds;
        placement = c.answer;
        ASSERT_TRUE(scanProduct(page));
        // A refused product is not kept, and the page waits in step 2 for another scan. That is
        // why the loop can go on without choosing the shelf again.
        EXPECT_EQ(page->urunRef(), 0);
        settleWidgets();
        EXPECT_TRUE(showsText(page, QString::fromUtf8("Adım 2 : Ürün Seçimi")));
        ASSERT_TRUE(QTest::qWaitFor(
                [this] {
                    flow.clock.advance(500);
                    return !flow.cards.isEmpty();
                },
                5000));
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(flow.cards.first(), c.shown);
        }
        EXPECT_GT(errorSounds, sounds);
    }

    // A refused removal keeps the product and its "Raftan Çıkart" for another try.
    placement = placed(kProduct);
    removal = FakeErpAnswer::failure(200, QString::fromUtf8("Üründe hareket var."));
    ASSERT_TRUE(scanProduct(page));
    ASSERT_EQ(page->urunRef(), kProduct);
    settleWidgets();
    // Cleared so that the wait below cannot be satisfied by a card from the refusals above.
    flow.cards.clear();
    tapWidget(buttonWithText(page, QString::fromUtf8("Raftan Çıkart")),
              QString::fromUtf8("Raftan Çıkart"));
    ASSERT_TRUE(waitForCard(QString::fromUtf8("Üründe hareket var.")));
    ASSERT_TRUE(
            QTest::qWaitFor([page] { return page->rafBilgisi().loadingState == "loaded"; }, 5000));
    settleWidgets();
    EXPECT_EQ(page->urunRef(), kProduct);
    EXPECT_TRUE(showsText(page, QString::fromUtf8("Adım 3 : Raf Yerleştir")));
    EXPECT_NE(buttonWithText(page, QString::fromUtf8("Raftan Çıkart")), nullptr);
    // The player refers to a local counter, so it is replaced before that counter goes out of
    // scope.
    WidgetUtilForSnackBar::setSoundPlayer({});
}

TEST_F(StockPutAwayTest, ListsNothingFoundAndBack)
{
    SayfaRafYerlestirme *page = open();
    ASSERT_NE(page, nullptr);

    // A shelf list of one goes with back; a second back closes the page.
    flow.erp.enqueue("Listele/RafAdresleri",
                     rows({{{"reference", kShelf}, {"code", "R-07"}}}, false));
    scan("R-0");
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->searchResult().hasItems(); }, 5000));
    settleWidgets();
    EXPECT_TRUE(showsText(page, "Bulunan Raf Listesi"));
    back(page);
    EXPECT_EQ(flow.top(), page);
    EXPECT_TRUE(showsText(page, QString::fromUtf8("Adım 1 : Raf Seçimi")));

    // Step 2: a product list goes with back; nothing found says so with sound.
    ASSERT_TRUE(chooseShelf(page));
    // Two rows without "single_select" give a list to choose from, and nothing is placed until a
    // row is chosen.
    flow.erp.enqueue(
            "Listele/Urun",
            rows({{{"reference", kProduct}, {"code", "U10"}}, {{"reference", 11}, {"code", "U11"}}},
                 false));
    scan("URUN");
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->urunSearchResult().hasItems(); }, 5000));
    settleWidgets();
    ASSERT_NE(page->findChild<ArananUrunListesi *>(), nullptr);
    // Lets any request under way finish, so that the zero count is not just an early look.
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Oku/Urun/10"), 0) << "a list asks before placing";
    back(page);
    EXPECT_EQ(flow.top(), page);
    // Back removes only the product list; the shelf stays chosen, as the next scan being taken for
    // a product shows.
    EXPECT_FALSE(page->urunSearchResult().hasItems());

    flow.erp.enqueue("Listele/Urun", rows(boost::json::array(), false));
    scan("YOK9");
    ASSERT_TRUE(waitForCard(QString::fromUtf8("Ürün Bulunamadı")));
    // A product that is not found does not cost the user the shelf.
    EXPECT_EQ(page->stokYeriRef(), kShelf);

    // Step 2 without a product list closes the page.
    back(page);
    EXPECT_NE(flow.top(), page);
}

} // namespace
