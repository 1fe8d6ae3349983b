// The stock count opened as "/Sayim/AnaSayfa" against the fake document world: the count search,
// the count's information, shelf and product reads into the working line with and without the
// automatic save, the line save and its answers, the user's list and the suggestions, and the
// back arrow on every page.
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/view/flow_bottom_bar.h"
#include "app/features/common/view/flow_root_screen.h"
#include "app/features/sayim/cubit_for_sayim.h"
#include "app/features/sayim/sayfa_sayim_arama.h"
#include "app/features/sayim/sayfa_sayim_info.h"
#include "app/features/sayim/sayfa_sayim_listem.h"
#include "app/features/sayim/sayfa_sayim_okutma.h"
#include "app/features/sayim/sayfa_sayim_onerileri.h"
#include "shared/api/memory_cache.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/flow_screen_finders.h"
#include "tests/support/log_capture.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Docs = FakeErpDocuments;
// The tests open this route, and the scanner handler is registered under the same string, which
// the back test looks up by name after the route has closed.
const QString kRoute = QStringLiteral("/Sayim/AnaSayfa");
// Reading kP puts the product Docs::urunP into the line and kQ puts Docs::urunQ there, while kR01
// sets the shelf place Docs::rafR01.
const QString kP = QString::fromUtf8(Docs::urunPBarcode);
const QString kQ = QString::fromUtf8(Docs::urunQBarcode);
const QString kR01 = QString::fromUtf8(Docs::rafR01Code);

// Each finder lets the redraw that is due land first.
QStringList shownTexts(QWidget *root)
{
    settleWidgets();
    return FlowScreenFinders::labelTexts(root);
}

// Every visible piece of server HTML, as handed to its view.
QString shownHtml(QWidget *root)
{
    settleWidgets();
    QString html;
    for (MyHtmlRenderWidget *view : root->findChildren<MyHtmlRenderWidget *>()) {
        // isVisibleTo(root) asks whether the view would show if root did, so views on hidden pages
        // stay out even though findChildren returns them.
        if (view->isVisibleTo(root))
            html += view->renderedHtml() + QLatin1Char('\n');
    }
    return html;
}

// A kit button's text is its caption label.
QString captionOf(const QAbstractButton *b)
{
    // A button without that label falls back to its own text, so plain Qt buttons can be found the
    // same way.
    const auto *caption = b->findChild<QLabel *>("buttonCaption");
    return caption ? caption->text() : b->text();
}

// Visible buttons whose caption begins with the text. The count rows have captions of several
// lines, so "SY-4" finds "SY-4\n07.05.2024\nAmbar : A1\nM" and "SY-" finds the rows of the list
// now shown. The match is a bare prefix, so "SY-4" would also take a row "SY-40".
QList<QAbstractButton *> buttons(QWidget *root, const QString &startsWith)
{
    settleWidgets();
    QList<QAbstractButton *> found;
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        if (b->isVisibleTo(root) && captionOf(b).startsWith(startsWith))
            found << b;
    }
    return found;
}

// First match of the prefix search, or null. Tests use the null to check that a button is absent.
QAbstractButton *button(QWidget *root, const QString &text)
{
    const QList<QAbstractButton *> found = buttons(root, text);
    return found.isEmpty() ? nullptr : found.first();
}

// The visible widget of that name, if any.
QWidget *shownWidget(QWidget *root, const QString &name)
{
    settleWidgets();
    for (QWidget *w : root->findChildren<QWidget *>(name)) {
        if (w->isVisibleTo(root))
            return w;
    }
    return nullptr;
}

// The document travels as JSON text in the form field "fis". Boost's parse and as_object throw on
// text that is not a JSON object, so a malformed request ends the test instead of reading as an
// empty document.
boost::json::object documentOf(const FakeErpRequest &request)
{
    return boost::json::parse(request.field("fis").toStdString()).as_object();
}

// The working line as the server received it.
boost::json::object lineOf(const FakeErpRequest &request)
{
    const boost::json::object fis = documentOf(request);
    // The lines may stand under either key, and "satirlar" wins if both are filled. A document
    // without lines gives an empty object, so callers read quantities with a default of -1 to tell
    // a missing value from 0.
    for (const char *key : {"satirlar", "lines"}) {
        if (const auto *lines = fis.if_contains(key);
            lines && lines->is_array() && !lines->as_array().empty())
            return lines->as_array().front().as_object();
    }
    return {};
}

// Fixture for one open flow. The helpers build on each other: open() sets screen and holder,
// chooseCount() needs the loaded search page, openScanning() does both, and scan() and
// scanProduct() need the scanning page. Time in the app moves when flow.clock is advanced, while
// qWaitFor runs the real event loop. The helpers return void because the ASSERT macros require it,
// and a failed one ends the helper, not the test that called it.
class SayimFlowTest : public ::testing::Test
{
protected:
    SayimFlowTest()
    {
        // The product reads of an earlier test are no answer for this one.
        MemoryCache::autoClean();
        // Message sounds are recorded in order, so a test can check how many came and of which
        // type.
        WidgetUtilForSnackBar::setSoundPlayer(
                [this](MessageTypes type, int) { sounds.push_back(type); });
        flow.root()->resize(450, 700);
    }
    // The player is static and its lambda holds this fixture, so it has to be taken out before the
    // fixture's members go. The destructor body runs before they are destroyed.
    ~SayimFlowTest() override { WidgetUtilForSnackBar::setSoundPlayer({}); }

    // Opens the route and waits for both count lists.
    void open()
    {
        ASSERT_TRUE(flow.openRoute(kRoute));
        screen = qobject_cast<FlowRootScreen *>(flow.top());
        ASSERT_NE(screen, nullptr);
        // static_cast checks nothing: it relies on this route creating a CubitForSayim as its
        // holder, and the assertion after it catches just a null.
        holder = static_cast<CubitForSayim *>(screen->holder());
        ASSERT_NE(holder, nullptr);
        // The list requests wait on the test clock. Without this step none would go out and the
        // wait below would run into its time-out.
        flow.clock.advance(200);
        settleWidgets();
        // Two requests, one with the template "guncel" and one with "arsiv". The count is exact
        // and runs since the last clearRequests(), so a test that opens the flow again has to
        // clear the requests first.
        ASSERT_TRUE(
                QTest::qWaitFor([this] { return flow.erp.countOf("Listele/Sayim") == 2; }, 5000));
        ASSERT_TRUE(QTest::qWaitFor(
                [this] {
                    // The request count says that the server was asked, not that the answers were
                    // taken in, so both results are waited for too. "loaded" also covers an empty
                    // or failed list, which lets the failure test use this helper.
                    auto *search = page<SayfaSayimArama>();
                    return search && search->guncelResult().loadingState == "loaded"
                           && search->arsivResult().loadingState == "loaded";
                },
                5000));
        settleWidgets();
    }
    // The current page if it is of the asked type, otherwise null, also when the screen has been
    // deleted. Tests therefore use it both to reach a page and to check which page is shown.
    template<typename Page>
    Page *page()
    {
        settleWidgets();
        return screen ? qobject_cast<Page *>(screen->currentPage()) : nullptr;
    }
    // The count chosen on the search page, a while after the route reported its own status.
    void chooseCount()
    {
        flow.clock.advance(1100);
        // The row's caption begins with the count number, so the number alone finds it.
        QAbstractButton *count = button(screen, QString::fromUtf8(Docs::sayimNo));
        ASSERT_NE(count, nullptr);
        QTest::mouseClick(count, Qt::LeftButton);
        ASSERT_NE(page<SayfaSayimInfo>(), nullptr);
    }
    // On the scanning page of count 4.
    void openScanning(const QStringList &rights = {})
    {
        // The rights are granted before the route opens, so the flow has them from its start.
        flow.grant(rights);
        open();
        chooseCount();
        // Goes straight to the page without the start button of the information page. The 1 is the
        // index of "Sayım İşlemi" in the bottom menu.
        holder->setPage(CubitForSayim::kOkutma, 1);
        ASSERT_NE(page<SayfaSayimOkutma>(), nullptr);
    }
    // A wedge scan on the scanning page, waited for until its search has answered.
    void scan(const QString &text)
    {
        // Earlier scans of the same test have been counted already, so the wait is for one more
        // than before. A fixed number would hold for one place in a test only.
        const int before = flow.erp.countOf("Listele/Urun");
        flow.wedge(text);
        ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    // The request is counted when the server gets it, before the answer is back,
                    // so the loading flag must have dropped as well.
                    return flow.erp.countOf("Listele/Urun") > before
                           && !holder->urunSearchResult->isLoading;
                },
                5000));
        settleWidgets();
    }
    // A product scan, waited for until the line holds the product at `miktar`.
    void scanProduct(const QString &text, qint64 urun, double miktar)
    {
        // The search answer is not the end of a product scan: the product itself is read
        // afterwards with its own request, and then enters the line. This is why scan() alone is
        // not enough before the line is checked.
        scan(text);
        ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    const auto line = holder->workingLine();
                    // Exact comparison of doubles is fine here, since the quantities are small
                    // whole numbers.
                    return line->getUrunRef() == urun && line->miktar == miktar;
                },
                5000))
                << "product " << urun << " at " << holder->workingLine()->miktar;
        settleWidgets();
    }
    // `count` is the running total since the last clearRequests(), not the number of new saves: a
    // test that saves three times waits for 1, 2 and 3.
    void waitForSaves(int count)
    {
        ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    // The second condition holds the test until the answer has been taken in. With
                    // the count alone, the checks could run while the save is still loading.
                    return flow.erp.countOf("Sayim/SatirKaydet") == count
                           && holder->satirKayitResult->loadingState != "loading";
                },
                5000));
        settleWidgets();
    }
    // The cards that come up within a few seconds.
    QStringList cardsShown()
    {
        // Moves the clock by at most 12 × 500 = 6000 ms and stops at the first card. If a card is
        // already listed it returns at once, so old cards must be cleared before the action under
        // test.
        for (int i = 0; i < 12 && flow.cards.isEmpty(); ++i) {
            flow.clock.advance(500);
            settleWidgets();
        }
        return flow.cards;
    }
    void cardsGone()
    {
        // Lets the cards on screen run out first, then empties the record, so the next
        // cardsShown() waits for a new card.
        flow.clock.advance(6000);
        settleWidgets();
        flow.cards.clear();
    }
    void back()
    {
        auto *arrow = screen->findChild<QToolButton *>("flowBackButton");
        QList<QToolButton *> arrows = screen->findChildren<QToolButton *>("flowBackButton");
        // More than one back arrow can exist under the screen. The last visible one is clicked,
        // and the first one found is kept if none is visible.
        for (QToolButton *candidate : arrows) {
            if (candidate->isVisible())
                arrow = candidate;
        }
        ASSERT_NE(arrow, nullptr);
        QTest::mouseClick(arrow, Qt::LeftButton);
        settleWidgets();
    }
    QStringList menuCaptions()
    {
        settleWidgets();
        QStringList captions;
        for (FlowBottomBar *bar : screen->findChildren<FlowBottomBar *>()) {
            if (!bar->isVisible())
                continue;
            // The bar has no count here: item(i) returning null marks the end.
            for (int i = 0; bar->item(i); ++i)
                captions << bar->item(i)->text();
        }
        return captions;
    }

    // Declared first and so destroyed last, after the pointers and the record below it.
    FlowFixture flow;
    // A QPointer turns null when its object is deleted, which is how the back test sees that the
    // route has closed.
    QPointer<FlowRootScreen> screen;
    QPointer<CubitForSayim> holder;
    // Types of the message sounds since the fixture was built or the test last cleared the list.
    std::vector<MessageTypes> sounds;
};

TEST_F(SayimFlowTest, SearchPageListsCurrentAndPastCounts)
{
    // Starts before the route opens, so that the log line of the refused scan further down is
    // caught.
    LogCapture log;
    ASSERT_TRUE(flow.openRoute(kRoute));
    screen = qobject_cast<FlowRootScreen *>(flow.top());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shownTexts(screen).contains("Bilgiler Yükleniyor"));
    ASSERT_TRUE(settleRequests());
    // With the clock standing still the page shows its loading text and has asked for nothing yet,
    // though the status is already reported.
    EXPECT_EQ(flow.erp.countOf("Listele/Sayim"), 0);
    EXPECT_EQ(flow.app().currentStatus, CubitForSayim::kStatus);
    // Opens the route once more and takes screen and holder anew. Two list requests are still
    // expected in total.
    open();
    auto *search = page<SayfaSayimArama>();
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
            [search] { return search->field()->barcodeFocusNode()->hasFocus(); }, 2000));
    EXPECT_EQ(search->field()->barcodeFocusNode()->placeholderText(), "Sayım Arama");
    QStringList templates;
    for (const FakeErpRequest &request : flow.erp.requestsTo("Listele/Sayim")) {
        // Checked apart from the value: the field must be sent even when the search text is empty.
        EXPECT_TRUE(request.hasField("searchtext"));
        EXPECT_EQ(request.field("searchtext"), "");
        templates << request.field("template");
    }
    // The two requests may arrive in either order, so the templates are sorted before they are
    // compared.
    templates.sort();
    EXPECT_EQ(templates, (QStringList{"arsiv", "guncel"}));
    EXPECT_EQ(menuCaptions(), (QStringList{"Sayım Seç", "Geçmiş Sayımlar"}));

    EXPECT_TRUE(shownTexts(screen).contains("Güncel Sayımlar"));
    EXPECT_TRUE(shownHtml(screen).contains("Güncel 1 adet sayım bulundu"))
            << qPrintable(shownHtml(screen));
    const QList<QAbstractButton *> rows = buttons(screen, "SY-");
    // The past count SY-3 is loaded by now as well, but its list is not on show, so a single row
    // is found.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(captionOf(rows.first()), "SY-4\n07.05.2024\nAmbar : A1\nM");
    saveScreenshot(flow.root(), "sayim_arama");

    // The past counts come from the answer already there; their buttons lead nowhere.
    ASSERT_TRUE(flow.tapBottomEntry(1));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Sayim"), 2);
    EXPECT_TRUE(shownTexts(screen).contains("Geçmiş Sayımlar"));
    EXPECT_TRUE(shownHtml(screen).contains("Kapanan 1 adet sayım bulundu"));
    QAbstractButton *past = button(screen, "SY-3");
    ASSERT_NE(past, nullptr);
    QTest::mouseClick(past, Qt::LeftButton);
    // Both lists belong to the same page, so the name stays kArama, and reference 0 means that no
    // count has been chosen.
    EXPECT_EQ(holder->getCurrentPageName(), CubitForSayim::kArama);
    EXPECT_EQ(holder->getFisReference(), 0);

    // A scan on the search page is not the field's.
    flow.wedge(kP);
    // Longer than the 1000 ms after which a scan on the information page sends its search, so a
    // delayed search would show up here.
    flow.clock.advance(1500);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0);
    // Proves that the scan reached the flow and was turned away. The zero above would also hold
    // for a scan that never arrived.
    EXPECT_TRUE(log.lines().contains("onBarcodeReaderSubmit exit since page is siparis_arama"));

    // Clearing the field reloads both lists with an empty text.
    ASSERT_TRUE(flow.tapBottomEntry(0));
    search = page<SayfaSayimArama>();
    // Some text has to be there first, otherwise the empty search text below would prove nothing
    // about clearing.
    search->field()->barcodeFocusNode()->setText("SY");
    flow.erp.clearRequests();
    search->field()->callOnClear();
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf("Listele/Sayim") == 2; }, 5000));
    for (const FakeErpRequest &request : flow.erp.requestsTo("Listele/Sayim"))
        EXPECT_EQ(request.field("searchtext"), "");
}

TEST_F(SayimFlowTest, EmptyOrFailedListsSayNoCountWasFound)
{
    // An empty list and a failed request must look the same to the user, so both go through the
    // same checks.
    for (const Docs::SayimListesi answer : {Docs::SayimListesi::bos, Docs::SayimListesi::hata}) {
        SCOPED_TRACE(int(answer));
        flow.documents.sayimListesi = answer;
        open();
        EXPECT_TRUE(shownHtml(screen).contains("Sayım kaydı bulunamadı."))
                << qPrintable(shownHtml(screen));
        EXPECT_TRUE(buttons(screen, "SY-").isEmpty());
        // The next round needs a new route, because the lists are asked for on opening, and a
        // request count back at zero, because open() waits for exactly two.
        flow.navigator()->pop();
        settleWidgets();
        flow.erp.clearRequests();
    }
}

TEST_F(SayimFlowTest, CancelledPastCountsKeepTheCurrentList)
{
    // The past counts answer late.
    const FakeErpServer::Handler lists = flow.erp.handlerOf("Listele/Sayim");
    // Wraps the normal handler, fetched before it is replaced, and delays the past counts by 5000
    // ms while the current ones answer at once.
    flow.erp.setHandler("Listele/Sayim", [lists](const FakeErpRequest &request) {
        FakeErpAnswer answer = lists(request);
        if (request.field("template") == QLatin1String("arsiv"))
            answer.after(5000);
        return answer;
    });
    // open() cannot be used here: it waits until both lists are loaded, and the past one is held
    // back.
    ASSERT_TRUE(flow.openRoute(kRoute));
    screen = qobject_cast<FlowRootScreen *>(flow.top());
    holder = static_cast<CubitForSayim *>(screen->holder());
    flow.clock.advance(200);
    ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                auto *search = page<SayfaSayimArama>();
                return search && search->guncelResult().loadingState == "loaded";
            },
            5000));
    ASSERT_TRUE(flow.tapBottomEntry(1));
    auto *cancel = screen->findChild<QToolButton *>("progressCancel");
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    settleWidgets();
    EXPECT_EQ(page<SayfaSayimArama>()->arsivResult().loadingState, "canceled");
    // The late answer stays out.
    flow.clock.advance(5000);
    QTest::qWait(200);
    settleWidgets();
    EXPECT_EQ(page<SayfaSayimArama>()->arsivResult().loadingState, "canceled");
    EXPECT_FALSE(shownHtml(screen).contains("Kapanan"));
    // Cancelling the one list must leave the other as it was, with its row and its summary.
    ASSERT_TRUE(flow.tapBottomEntry(0));
    EXPECT_TRUE(shownHtml(screen).contains("Güncel 1 adet sayım bulundu"));
    EXPECT_EQ(buttons(screen, "SY-4").size(), 1);
}

TEST_F(SayimFlowTest, InfoPageLoadsOnEveryVisitAndStartsTheCount)
{
    open();
    chooseCount();
    EXPECT_EQ(holder->getFisReference(), Docs::sayimRef);
    EXPECT_EQ(holder->getFisNo(), "SY-4");
    EXPECT_EQ(holder->fis().getFisTuruAsString(), "sayim");
    EXPECT_EQ(flow.app().currentStatus, CubitForSayim::kStatus);
    EXPECT_EQ(flow.app().objectReference, Docs::sayimRef);
    EXPECT_EQ(flow.app().subPage, "SY-4");
    // The information request waits 100 ms on the test clock, so none has gone out even after
    // pending requests have settled.
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("BilgiHtml/sayim"), 0);
    flow.clock.advance(100);
    ASSERT_TRUE(QTest::qWaitFor(
            [this] { return page<SayfaSayimInfo>()->result().loadingState == "loaded"; }, 5000));
    EXPECT_EQ(flow.erp.requestsTo("BilgiHtml/sayim").front().field("reference"), "4");
    EXPECT_TRUE(shownTexts(screen).contains("Sayım Ambarı : A1"));
    EXPECT_TRUE(shownTexts(screen).contains("SY-4"));
    EXPECT_TRUE(shownHtml(screen).contains("Ambar A1 sayımı"));
    // Choosing a count changes the menu from two entries to these four. Their indexes, 0 to 3, are
    // what tapBottomEntry() and getMenuIndex() use from here on.
    EXPECT_EQ(menuCaptions(), (QStringList{"Bilgi", "Sayım İşlemi", "Künye", "Öneri"}));
    saveScreenshot(flow.root(), "sayim_info");

    // Another page and back: a new visit posts again.
    ASSERT_TRUE(flow.tapBottomEntry(3));
    ASSERT_NE(page<SayfaSayimOnerileri>(), nullptr);
    ASSERT_TRUE(flow.tapBottomEntry(0));
    flow.clock.advance(100);
    // One request from the first visit and one from this return: the page does not reuse its
    // earlier answer.
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf("BilgiHtml/sayim") == 2; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
            [this] { return page<SayfaSayimInfo>()->result().loadingState == "loaded"; }, 5000));

    tapWidget(button(screen, "SAYIMA BAŞLA"), "SAYIMA BAŞLA");
    ASSERT_TRUE(QTest::qWaitFor([this] { return page<SayfaSayimOkutma>() != nullptr; }, 5000));
    EXPECT_EQ(holder->getMenuIndex(), 1);
}

TEST_F(SayimFlowTest, ScanningPageAsksForAShelfThenForAProduct)
{
    openScanning();
    EXPECT_TRUE(shownTexts(screen).contains("Lütfen raf bilgisi okutunuz."));
    saveScreenshot(flow.root(), "sayim_okutma_raf");

    // A code that finds nothing, before and after a shelf place.
    flow.cards.clear();
    scan("YOK-1");
    // The same unknown code gives a different message depending on the line: without a shelf place
    // it is the shelf that was not found, and with one, as further down, the product.
    EXPECT_EQ(cardsShown(), QStringList{CubitForSayim::kRafBulunamadi});
    cardsGone();

    // A product before any shelf stays in the line while the page asks for a shelf.
    scanProduct(kP, Docs::urunP, 0);
    EXPECT_TRUE(shownTexts(screen).contains("Lütfen raf bilgisi okutunuz."));
    EXPECT_EQ(page<SayfaSayimOkutma>()->editor(), nullptr);

    scan(kR01);
    const auto line = holder->workingLine();
    EXPECT_EQ(line->stokYeri->reference, Docs::rafR01);
    // The shelf read has dropped the product that was scanned before it, so the page now asks for
    // a product.
    EXPECT_EQ(line->getUrunRef(), 0);
    EXPECT_TRUE(shownTexts(screen).contains("SEÇİLEN RAF : R-01"));
    EXPECT_TRUE(shownTexts(screen).contains("Lütfen ürün bilgisi okutunuz."));

    scan("YOK-1");
    EXPECT_EQ(cardsShown(), QStringList{CubitForSayim::kUrunBulunamadi});
    cardsGone();

    scanProduct(kP, Docs::urunP, 0);
    auto *okutma = page<SayfaSayimOkutma>();
    ASSERT_NE(okutma->editor(), nullptr);
    EXPECT_TRUE(okutma->editor()->editMode());
    EXPECT_NE(button(screen, "SAYIM FİŞİNE KAYDET"), nullptr);
    EXPECT_TRUE(shownTexts(screen).contains("R-01"));
    ASSERT_TRUE(settleRequests());
    // Reading a shelf and a product does not save by itself without the right.
    EXPECT_EQ(flow.erp.countOf("Sayim/SatirKaydet"), 0);
    saveScreenshot(flow.root(), "sayim_okutma_editor");
}

TEST_F(SayimFlowTest, TokenOnTheInfoPageIsSearchedOnTheScanningPage)
{
    open();
    chooseCount();
    flow.wedge(kR01);
    // The page changes at once, but the search follows after 1000 ms on the clock: nothing after
    // 900, one request after 100 more.
    ASSERT_NE(page<SayfaSayimOkutma>(), nullptr);
    EXPECT_EQ(holder->getMenuIndex(), 1);
    flow.clock.advance(900);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Listele/Urun"), 0);
    flow.clock.advance(100);
    ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf("Listele/Urun") == 1; }, 5000));
    EXPECT_EQ(flow.erp.requestsTo("Listele/Urun").front().field("searchtext"), kR01);
    EXPECT_EQ(flow.erp.requestsTo("Listele/Urun").front().field("smart"), "true");
    ASSERT_TRUE(QTest::qWaitFor(
            [this] { return holder->workingLine()->stokYeri->reference == Docs::rafR01; }, 5000));
}

// The counted line's reads and saves, with and without the automatic save.
struct CountCase
{
    // Becomes the last part of the test's name, as in
    // Rights/SayimCountingTest.ReadsAndProductChanges/elle, so it may hold letters, digits and
    // underscores only.
    const char *name;
    // Whether the user has the right "sayim.otomatik_kaydet".
    bool otomatik;
    // Quantity after the first read of a product: 1 with the right, 0 without. Each further read
    // adds 1, so three reads give 1, 2, 3 or 0, 1, 2.
    double firstRead;
};

class SayimCountingTest
    : public SayimFlowTest
    , public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(SayimCountingTest, ReadsAndProductChanges)
{
    const CountCase c = GetParam();
    openScanning(c.otomatik ? QStringList{"sayim.otomatik_kaydet"} : QStringList{});
    scan(kR01);
    scanProduct(kP, Docs::urunP, c.firstRead);
    scanProduct(kP, Docs::urunP, c.firstRead + 1);
    scanProduct(kP, Docs::urunP, c.firstRead + 2);
    // What the automatic save has to carry: 3 with the right. Without it the line stands at 2 and
    // is replaced unsaved.
    const double counted = c.firstRead + 2;

    // Another product: saved first only with the right, and only then read.
    flow.documents.satirKayitDelayMs = 3000;
    // Not scanProduct(): with the right, Q does not enter the line until the save has been
    // answered, so waiting for it here would time out.
    scan(kQ);
    if (c.otomatik) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return flow.erp.countOf("Sayim/SatirKaydet") == 1; },
                                    5000));
        const FakeErpRequest save = flow.erp.requestsTo("Sayim/SatirKaydet").front();
        // Marks a save caused by a change of product. The save button sends "false".
        EXPECT_EQ(save.field("urun_degisimi"), "true");
        const boost::json::object saved = lineOf(save);
        EXPECT_EQ(UtilForMap::getAsInt(saved.at("urun").as_object(), "reference", 0), Docs::urunP);
        EXPECT_EQ(UtilForMap::getAsDouble(saved, "miktar", -1), counted);
        EXPECT_EQ(UtilForMap::getAsInt(documentOf(save), "reference", 0), Docs::sayimRef);
        // Q waits for the save's answer.
        QTest::qWait(100);
        ASSERT_TRUE(settleRequests());
        // Oku/Urun/42 is the read of Q itself. Its search has been answered, but the read is held
        // until the save is through, and P stays in the line meanwhile.
        EXPECT_EQ(flow.erp.countOf("Oku/Urun/42"), 0);
        EXPECT_EQ(holder->workingLine()->getUrunRef(), Docs::urunP);
        EXPECT_TRUE(shownTexts(screen).contains("Satır kayıt ediliyor ..."));
        // Releases the delayed answer, after which the read of Q goes ahead.
        flow.clock.advance(3000);
    }
    ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                const auto line = holder->workingLine();
                return line->getUrunRef() == Docs::urunQ;
            },
            5000));
    EXPECT_EQ(holder->workingLine()->miktar, c.otomatik ? 1 : 0);
    // A change of product keeps the shelf place, unlike a shelf read, which drops the product.
    EXPECT_EQ(holder->workingLine()->stokYeri->reference, Docs::rafR01);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Sayim/SatirKaydet"), c.otomatik ? 1 : 0);

    // Set to 0 in the editor, Q is replaced by P without a save.
    flow.erp.clearRequests();
    auto *editor = page<SayfaSayimOkutma>()->editor();
    ASSERT_NE(editor, nullptr);
    // With the right, Q stands at 1 and would be saved on the next change. At 0 there is nothing
    // counted, so the change to P must pass without a save.
    editor->changeValueToZero();
    EXPECT_EQ(holder->workingLine()->miktar, 0);
    scanProduct(kP, Docs::urunP, c.firstRead);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Sayim/SatirKaydet"), 0);

    // A shelf read drops the counted product unsaved.
    scanProduct(kP, Docs::urunP, c.firstRead + 1);
    scan(kR01);
    EXPECT_EQ(holder->workingLine()->getUrunRef(), 0);
    EXPECT_EQ(holder->workingLine()->miktar, 0);
    EXPECT_EQ(holder->workingLine()->stokYeri->code, kR01);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Sayim/SatirKaydet"), 0);
}

INSTANTIATE_TEST_SUITE_P(Rights,
                         SayimCountingTest,
                         ::testing::Values(CountCase{"otomatik", true, 1},
                                           CountCase{"elle", false, 0}),
                         [](const auto &p) { return std::string(p.param.name); });

// An automatic save that did not go through keeps the counted product for another try.
struct FailedSave
{
    const char *name;
    // How the fake server treats the save, set after the counting is done.
    Docs::SatirKayit answer;
    // Text that must appear in the answer shown on the page.
    QString shown;
};

class SayimFailedAutoSaveTest
    : public SayimFlowTest
    , public ::testing::WithParamInterface<FailedSave>
{
};

TEST_P(SayimFailedAutoSaveTest, KeepsTheCountedProduct)
{
    const FailedSave c = GetParam();
    openScanning({"sayim.otomatik_kaydet"});
    scan(kR01);
    scanProduct(kP, Docs::urunP, 1);
    scanProduct(kP, Docs::urunP, 2);
    scanProduct(kP, Docs::urunP, 3);
    flow.documents.satirKayit = c.answer;
    // Leaves just the sound of the failed save to be compared.
    sounds.clear();
    scan(kQ);
    ASSERT_TRUE(
            QTest::qWaitFor([this] { return flow.erp.countOf("Sayim/SatirKaydet") == 1; }, 5000));
    // No answer at all: the client gives up after its receive time-out. An answer that has
    // been sent may not have been read yet, so only the silent server's case moves the clock.
    if (c.answer == Docs::SatirKayit::cevapsiz)
        flow.clock.advance(31'000);
    // "loaded" means that the attempt is over, not that it worked: refusal, unreadable answer and
    // time-out all end in it.
    ASSERT_TRUE(QTest::qWaitFor(
            [this] { return holder->satirKayitResult->loadingState == "loaded"; }, 5000));
    // Time for a wrongly started read of Q to reach the server before its absence is checked.
    QTest::qWait(100);
    settleWidgets();
    EXPECT_EQ(holder->workingLine()->getUrunRef(), Docs::urunP);
    // Three reads with the right give 3, and the failed save must not change or reset it.
    EXPECT_EQ(holder->workingLine()->miktar, 3);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Oku/Urun/42"), 0);
    EXPECT_EQ(sounds, std::vector<MessageTypes>{MessageTypes::error});
    ASSERT_NE(shownWidget(screen, "satirKayitCevabi"), nullptr);
    EXPECT_TRUE(shownHtml(screen).contains(c.shown)) << qPrintable(shownHtml(screen));
    ASSERT_NE(page<SayfaSayimOkutma>()->editor(), nullptr);
    // The editor and the button remain, so the user can try the same line again.
    EXPECT_NE(button(screen, "SAYIM FİŞİNE KAYDET"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
        Answers,
        SayimFailedAutoSaveTest,
        ::testing::Values(
                FailedSave{"refused", Docs::SatirKayit::red, CubitForSayim::kKayitBasarisiz},
                FailedSave{"noEnvelope",
                           Docs::SatirKayit::zarfsiz,
                           "JSON cevabı sunucudan okunamadı."},
                FailedSave{"noAnswer",
                           Docs::SatirKayit::cevapsiz,
                           "Sunucu zamanında cevap vermedi (zaman aşımı)."}),
        [](const auto &p) { return std::string(p.param.name); });

TEST_F(SayimFlowTest, SaveButtonSavesTheLineAsItIs)
{
    openScanning();
    scan(kR01);
    scanProduct(kP, Docs::urunP, 0);
    // Keeps the save running long enough to see the progress text and its cancel button.
    flow.documents.satirKayitDelayMs = 2000;
    tapWidget(button(screen, "SAYIM FİŞİNE KAYDET"), "SAYIM FİŞİNE KAYDET");
    settleWidgets();
    EXPECT_TRUE(shownTexts(screen).contains("Satır kayıt ediliyor ..."));
    EXPECT_NE(screen->findChild<QWidget *>("progressCancel"), nullptr);
    ASSERT_TRUE(
            QTest::qWaitFor([this] { return flow.erp.countOf("Sayim/SatirKaydet") == 1; }, 5000));
    const FakeErpRequest save = flow.erp.requestsTo("Sayim/SatirKaydet").front();
    EXPECT_EQ(save.field("urun_degisimi"), "false");
    const boost::json::object line = lineOf(save);
    // The button saves a line at 0 as well, which a product change does not. The default of -1
    // keeps a missing quantity from passing as 0.
    EXPECT_EQ(UtilForMap::getAsDouble(line, "miktar", -1), 0);
    EXPECT_EQ(UtilForMap::getAsString(documentOf(save), "fis_turu", {}), "sayim");
    EXPECT_EQ(UtilForMap::getAsString(documentOf(save), "voucherNo", {}), "SY-4");
    flow.clock.advance(2000);
    waitForSaves(1);
    // One info sound for each accepted save. The comparison at the end expects three, so the
    // answer without messages sounds too.
    EXPECT_EQ(sounds, std::vector<MessageTypes>{MessageTypes::info});
    EXPECT_TRUE(shownHtml(screen).contains("U-41 sayıldı"));
    EXPECT_TRUE(shownHtml(screen).contains(Docs::satirKayitMesaji));
    saveScreenshot(flow.root(), "sayim_okutma_kayit");
    // The line stays as it was saved.
    EXPECT_EQ(holder->workingLine()->getUrunRef(), Docs::urunP);
    EXPECT_EQ(holder->workingLine()->stokYeri->code, kR01);

    // The clear button hides the answer.
    auto *answer = shownWidget(screen, "satirKayitCevabi");
    ASSERT_NE(answer, nullptr);
    tapWidget(answer->findChild<QToolButton *>("clearButton"), "clearButton");
    settleWidgets();
    EXPECT_EQ(shownWidget(screen, "satirKayitCevabi"), nullptr);

    // An answer without messages shows nothing.
    flow.documents.satirKayitDelayMs = 0;
    flow.documents.satirKayit = Docs::SatirKayit::kabulMesajsiz;
    tapWidget(button(screen, "SAYIM FİŞİNE KAYDET"), "SAYIM FİŞİNE KAYDET");
    // No clock step is needed now, since the delay was set back to 0.
    waitForSaves(2);
    EXPECT_EQ(shownWidget(screen, "satirKayitCevabi"), nullptr);

    // The next read hides an answer and goes on from the saved quantity.
    flow.documents.satirKayit = Docs::SatirKayit::kabulMesajli;
    tapWidget(button(screen, "SAYIM FİŞİNE KAYDET"), "SAYIM FİŞİNE KAYDET");
    waitForSaves(3);
    ASSERT_NE(shownWidget(screen, "satirKayitCevabi"), nullptr);
    // The line was saved at 0 and the save did not reset it, so one more read makes it 1.
    scanProduct(kP, Docs::urunP, 1);
    EXPECT_EQ(shownWidget(screen, "satirKayitCevabi"), nullptr);
    EXPECT_EQ(sounds, std::vector<MessageTypes>(3, MessageTypes::info));
}

TEST_F(SayimFlowTest, MyListAndSuggestions)
{
    openScanning();
    // Without a shelf place there is nothing to clear.
    ASSERT_TRUE(flow.tapBottomEntry(2));
    ASSERT_NE(page<SayfaSayimListem>(), nullptr);
    // The list, like the information and the suggestions, is asked for 100 ms after the page
    // opens.
    flow.clock.advance(100);
    ASSERT_TRUE(QTest::qWaitFor(
            [this] { return page<SayfaSayimListem>()->result().loadingState == "loaded"; }, 5000));
    EXPECT_EQ(button(screen, "RAF ADRESİNİ TEMİZLE"), nullptr);
    ASSERT_TRUE(flow.tapBottomEntry(1));

    scan(kR01);
    scanProduct(kP, Docs::urunP, 0);
    // The first visit has already asked for the list, and front() below must be the request that
    // carries the shelf and the product.
    flow.erp.clearRequests();
    ASSERT_TRUE(flow.tapBottomEntry(2));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Sayim/HtmlListem"), 0);
    flow.clock.advance(100);
    ASSERT_TRUE(QTest::qWaitFor(
            [this] { return page<SayfaSayimListem>()->result().loadingState == "loaded"; }, 5000));
    const FakeErpRequest list = flow.erp.requestsTo("Sayim/HtmlListem").front();
    EXPECT_EQ(list.field("reference"), "4");
    // Shelf and product go as references, not codes, next to the whole document in "fis".
    EXPECT_EQ(list.field("stok_yeri"), QString::number(Docs::rafR01));
    EXPECT_EQ(list.field("urun"), QString::number(Docs::urunP));
    EXPECT_EQ(UtilForMap::getAsInt(documentOf(list), "reference", 0), Docs::sayimRef);
    EXPECT_TRUE(shownTexts(screen).contains("Saydığım Ürünler"));
    EXPECT_TRUE(shownHtml(screen).contains("Saydığım ürünler: U-41"));
    EXPECT_NE(button(screen, "SAYIMA GERİ DÖN"), nullptr);
    saveScreenshot(flow.root(), "sayim_kunye");

    // Clearing the shelf place: back to the scanning page asking for a shelf, P kept.
    tapWidget(button(screen, "RAF ADRESİNİ TEMİZLE"), "RAF ADRESİNİ TEMİZLE");
    ASSERT_NE(page<SayfaSayimOkutma>(), nullptr);
    // Clearing the shelf here keeps the product, whereas scanning a shelf drops it.
    EXPECT_EQ(holder->workingLine()->getUrunRef(), Docs::urunP);
    EXPECT_EQ(holder->workingLine()->stokYeri->reference, 0);
    EXPECT_TRUE(shownTexts(screen).contains("Lütfen raf bilgisi okutunuz."));

    ASSERT_TRUE(flow.tapBottomEntry(3));
    ASSERT_NE(page<SayfaSayimOnerileri>(), nullptr);
    flow.clock.advance(100);
    ASSERT_TRUE(
            QTest::qWaitFor([this] { return flow.erp.countOf("Sayim/HtmlOneriler") == 1; }, 5000));
    const FakeErpRequest oneri = flow.erp.requestsTo("Sayim/HtmlOneriler").front();
    // The exact field list shows that neither the document nor the shelf and product are sent with
    // this request.
    EXPECT_EQ(oneri.fieldNames(), (QStringList{"reference", "bearer"}));
    EXPECT_EQ(oneri.field("reference"), "4");
    ASSERT_TRUE(QTest::qWaitFor(
            [this] { return page<SayfaSayimOnerileri>()->result().loadingState == "loaded"; },
            5000));
    EXPECT_TRUE(shownTexts(screen).contains("Sayım Önerileri"));
    EXPECT_TRUE(shownHtml(screen).contains("R-02 rafını sayınız"));
}

TEST_F(SayimFlowTest, MenuNeedsAChosenCountAndAnUnknownPageShowsTheErrorPage)
{
    open();
    // Reaches the information page without a row being clicked, so the menu is there but no count
    // has been chosen.
    holder->setPage(CubitForSayim::kInfo, 0);
    flow.cards.clear();
    ASSERT_TRUE(flow.tapBottomEntry(1));
    EXPECT_EQ(cardsShown(), QStringList{CubitForSayim::kFisYok});
    // The refused entry leaves both the page and the menu index where they were.
    EXPECT_EQ(holder->getCurrentPageName(), CubitForSayim::kInfo);
    EXPECT_EQ(holder->getMenuIndex(), 0);

    // A page name the count does not know shows the error page with the name and the index.
    holder->setPage(QStringLiteral("sayim_yok"), 2);
    const QStringList texts = shownTexts(screen);
    EXPECT_TRUE(texts.contains("Bir şeyler ters gitti!"));
    EXPECT_TRUE(texts.contains("Sayfa Durumu : sayim_yok"));
    EXPECT_TRUE(texts.contains("Menu Index : 2"));
}

TEST_F(SayimFlowTest, BackOnEveryPage)
{
    openScanning({"sayim.otomatik_kaydet"});
    scan(kR01);
    scanProduct(kP, Docs::urunP, 1);
    // Leaves P at 2, so the later read can show whether counting went on (3) or started again (1).
    scanProduct(kP, Docs::urunP, 2);

    // From "Künye" with a line under edit: the editing ends, the page stays, and the next read
    // of P starts again without an automatic save.
    ASSERT_TRUE(flow.tapBottomEntry(2));
    back();
    EXPECT_EQ(holder->getCurrentPageName(), CubitForSayim::kListe);
    // The first back from this page ends the editing and nothing else. Leaving the page takes
    // another one.
    EXPECT_FALSE(holder->isSatirDuzenleniyor());
    ASSERT_TRUE(flow.tapBottomEntry(1));
    scanProduct(kP, Docs::urunP, 1);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(flow.erp.countOf("Sayim/SatirKaydet"), 0);

    // "Öneri" → "Künye" → the scanning page.
    ASSERT_TRUE(flow.tapBottomEntry(3));
    back();
    EXPECT_EQ(holder->getCurrentPageName(), CubitForSayim::kListe);
    // P is under edit again after the last read. Ending that by hand lets the next back leave the
    // page.
    holder->clearSatirDuzenleme();
    back();
    EXPECT_EQ(holder->getCurrentPageName(), CubitForSayim::kOkutma);

    // The scanning page drops the working line and shows the information.
    back();
    EXPECT_EQ(holder->getCurrentPageName(), CubitForSayim::kInfo);
    // The line is gone but the count itself stays chosen, so scanning can be started again from
    // the information page.
    EXPECT_EQ(holder->getSatirSayisi(), 0);
    EXPECT_EQ(holder->getFisReference(), Docs::sayimRef);

    // The information page leads to the search and reports the flow's status.
    flow.clock.advance(1100);
    // Emptied by hand, so the check below shows that going back to the search does not write the
    // count number there again.
    flow.app().subPage.clear();
    back();
    EXPECT_EQ(holder->getCurrentPageName(), CubitForSayim::kArama);
    EXPECT_EQ(holder->getMenuIndex(), 0);
    EXPECT_EQ(flow.app().currentStatus, CubitForSayim::kStatus);
    EXPECT_EQ(flow.app().subPage, "");

    // The search page closes the route, and its scanner handler with it.
    back();
    // The screen is not deleted within the click, so the pointer is waited for until it turns
    // null.
    ASSERT_TRUE(QTest::qWaitFor([this] { return screen.isNull(); }, 5000));
    EXPECT_FALSE(flow.app().keyboardListener.handlerNames().contains(kRoute));
}

} // namespace
