// The document-flow frame over the test flow opened as "/Debug": the bottom bar, the back rules,
// the busy veil, the loading and error pages, the pick pages and the flow's scanner handler.
#include "app/core/lupradin_theme.h"
#include "app/features/common/view/custom_page_util.h"
#include "app/features/common/view/flow_bottom_bar.h"
#include "app/features/common/view/flow_root_screen.h"
#include "app/lupradin_route_table.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/lists/listable_item_list_model.h"
#include "shared/ui/lists/object_selection_list_page.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/flow_screen_finders.h"
#include "tests/support/recording_flow_message_sink.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"
#include "tests/support/test_flow.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Drives the flow frame through a screen built by makeTestFlowScreen, which open() registers for
// the route with the config a test wants and the fixture's destructor replaces with an empty
// factory. The tests move the flow through its holder or through clicks, let the widgets settle,
// and then read the result from the visible page, from what the holder recorded and from the
// requests at the fake server. Time passes for the flow only when a test advances the clock. The
// finders look their widgets up anew on each call, so a result should not be kept across a page
// change.
const QString kRoute = QStringLiteral("/Debug");

// Searches the widgets of the whole application, so the dialog need not be a child of the flow's
// screen. A dialog that is closing may still be visible and is passed over; null therefore means
// that no question is waiting for an answer.
KitDialog *openDialog()
{
    for (QWidget *w : QApplication::allWidgets()) {
        auto *d = qobject_cast<KitDialog *>(w);
        if (d && d->isVisible() && !d->isClosing())
            return d;
    }
    return nullptr;
}

using FlowScreenFinders::labelTexts;

class FlowFrameTest : public ::testing::Test
{
protected:
    // The route table is reached through static calls and outlives the fixture, so a factory left
    // there would still serve the next test.
    ~FlowFrameTest() override { LupradinRouteTable::setScreenFor(kRoute, {}); }

    // Opens the test flow with `config` and walks past its loading page.
    TestFlowHolder *open(TestFlowConfig config = {}, bool pastLoading = true)
    {
        // The factory holds its own copy of the config, because it stays in the table after open()
        // has returned.
        LupradinRouteTable::setScreenFor(kRoute, [config](const MyRouteSettings &settings) {
            return makeTestFlowScreen(settings, config);
        });
        EXPECT_TRUE(flow.openRoute(kRoute));
        screen = qobject_cast<FlowRootScreen *>(flow.top());
        // GoogleTest's ASSERT macros need a function that returns void, so the failure is recorded
        // here and the null is handed back for the caller to check.
        EXPECT_NE(screen, nullptr);
        if (!screen)
            return nullptr;
        settleWidgets();
        if (pastLoading) {
            // 200 ms is exactly how long the loading page stands; a test that wants to see that
            // page passes false for `pastLoading`.
            flow.clock.advance(200);
            settleWidgets();
        }
        // The cast is unchecked and rests on the screen having come from makeTestFlowScreen.
        return static_cast<TestFlowHolder *>(screen->holder());
    }

    // Pops only while the flow is on top, so it may also be called after a test has left the flow
    // by another way.
    void close()
    {
        if (flow.navigator()->topRoute()->name() == kRoute)
            flow.navigator()->pop();
        // Objects given to deleteLater() are destroyed here and now, so a following check can tell
        // whether the screen and its holder are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settleWidgets();
    }

    // Needs a living screen. Pages that are hidden are passed over, and null means that none is
    // visible.
    CustomPage *frame() const
    {
        for (CustomPage *page : screen->findChildren<CustomPage *>()) {
            if (page->isVisible())
                return page;
        }
        return nullptr;
    }
    // Null can mean no visible page as well as a page without a bar, so a test that expects no bar
    // has to check frame() first.
    FlowBottomBar *bar() const
    {
        CustomPage *page = frame();
        return page ? page->findChild<FlowBottomBar *>() : nullptr;
    }
    QToolButton *backArrow() const
    {
        CustomPage *page = frame();
        return page ? page->findChild<QToolButton *>(QStringLiteral("flowBackButton")) : nullptr;
    }
    // Unlike bar() and backArrow(), this one needs a visible frame.
    QPushButton *bodyButton() const
    {
        for (QPushButton *b : frame()->findChildren<QPushButton *>())
            if (b->property("bodyButton").toBool())
                return b;
        return nullptr;
    }

    FlowFixture flow;
    // Turns null by itself when the screen is destroyed, which lets a test ask after close()
    // whether it is gone.
    QPointer<FlowRootScreen> screen;
};

// Each row opens a flow of its own. A filled menu wins over the page names; with an empty menu the
// page names make the entries, drawn with warning icons, and the captions replace names from the
// front: three pages with two captions give "Bir", "İki", "sayfa3". A menu of one entry shows no
// bar and is no error, while having neither menu nor page names is one.
TEST_F(FlowFrameTest, BottomBarFromTheMenuOrThePageNames)
{
    const QIcon icon = KitIcons::icon("info", Qt::black);
    const auto items = [&icon](int n) {
        QList<SimpleMenuItem> list;
        for (int i = 0; i < n; ++i)
            list.push_back({QString("Giriş %1").arg(i + 1), icon});
        return list;
    };
    struct Case
    {
        const char *name;
        QList<SimpleMenuItem> menu;
        QStringList pageNames;
        QStringList captions;
        std::optional<int> index; // the stored index set before the look
        QStringList shown;        // empty: no bar
        int marked;
        bool warningIcons;
        bool menuError;
    };
    const QStringList three{"sayfa1", "sayfa2", "sayfa3"};
    const Case cases[] = {
            {"one entry", items(1), three, {}, {}, {}, 0, false, false},
            {"two entries", items(2), three, {}, {}, {"Giriş 1", "Giriş 2"}, 0, false, false},
            {"page names", {}, three, {"Bir", "İki"}, {}, {"Bir", "İki", "sayfa3"}, 0, true, false},
            {"index past the end",
             items(5),
             three,
             {},
             7,
             {"Giriş 1", "Giriş 2", "Giriş 3", "Giriş 4", "Giriş 5"},
             4,
             false,
             false},
            {"index -1", items(2), three, {}, -1, {"Giriş 1", "Giriş 2"}, 0, false, false},
            {"no entries at all", {}, {}, {}, 2, {}, 0, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestFlowConfig config;
        config.menu = c.menu;
        config.pageNames = c.pageNames;
        config.captions = c.captions;
        config.firstPage = "sayfa1";
        TestFlowHolder *holder = open(config);
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(frame(), nullptr);
        auto sink = std::make_shared<RecordingFlowMessageSink>();
        // The sink sees only what is sent from here on. The last row therefore sets an index,
        // whose refresh builds the page again and brings the single error counted below.
        holder->setMessageSink(sink);
        if (c.index) {
            holder->pageState().forcedMenuIndex = *c.index;
            holder->refreshScreen();
            settleWidgets();
        }
        // The index is limited for marking only: with five entries a stored 7 stays 7 while entry
        // 4 is marked, and a stored -1 stays -1 while entry 0 is marked.
        EXPECT_EQ(holder->pageState().forcedMenuIndex, c.index.value_or(0));
        FlowBottomBar *shown = bar();
        if (c.shown.isEmpty()) {
            EXPECT_EQ(shown, nullptr);
        } else {
            ASSERT_NE(shown, nullptr);
            QStringList captions;
            for (const auto &entry : shown->entries()) {
                captions << entry.caption;
                EXPECT_EQ(entry.warningIcon, c.warningIcons) << qPrintable(entry.caption);
            }
            EXPECT_EQ(captions, c.shown);
            EXPECT_EQ(shown->selectedIndex(), c.marked);
            EXPECT_TRUE(shown->item(c.marked)->isChecked());
        }
        const auto menuErrors = [&sink] {
            int n = 0;
            for (const auto &message : sink->shown)
                n += message.text == CustomPageUtil::menuError
                     && message.type == MessageTypes::error;
            return n;
        };
        if (c.menuError) {
            EXPECT_EQ(menuErrors(), 1);
            // A second refresh without any change must report again, taking the count from 1 to 2.
            holder->refreshScreen();
            settleWidgets();
            EXPECT_EQ(menuErrors(), 2) << "on every build";
        } else {
            EXPECT_EQ(menuErrors(), 0);
        }
        if (QString(c.name) == "page names")
            saveScreenshot(flow.root(), "flow_test_page");
        close();
    }
}

// Share of the icon's visible pixels drawn in `ink`.
double inkShare(const QIcon &icon, const QColor &ink)
{
    const QImage image = icon.pixmap(24).toImage();
    int shown = 0;
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Nearly transparent pixels are background or soft edges and would blur the share.
            if (c.alpha() < 20)
                continue;
            ++shown;
            // Sums the distances of the three colour channels and leaves alpha out, so a faded
            // icon still counts as drawn in its ink. Against black, a pixel of (13, 13, 13) is 39
            // away and counts, while (14, 14, 14) is 42 away and does not.
            inked += std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green())
                             + std::abs(c.blue() - ink.blue())
                     < 40;
        }
    // An icon without visible pixels gives 0, which fails the check for more than 0.9 and avoids a
    // division by zero.
    return shown ? double(inked) / shown : 0;
}

TEST_F(FlowFrameTest, BottomBarIconsTakeTheThemesColourWhateverTheFlowDrewThemIn)
{
    // The current theme is shared by the whole process, so it is kept here and set back after the
    // loop.
    const ThemeData before = ThemeData::current();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ThemeData data = before;
        data.colorScheme = LupradinTheme::colorScheme(dark);
        // Set before the flow is opened, so that the bar is built under this scheme.
        ThemeData::setCurrent(data);
        const ColorScheme &scheme = data.colorScheme;
        TestFlowConfig config;
        // White and black cannot both lie close to the same ink, so icons passed through in their
        // own colours would fail for at least one entry.
        for (const QColor &drawn : {QColor(Qt::white), scheme.surface, QColor(Qt::black)})
            config.menu.push_back({drawn.name(), KitIcons::icon("info", drawn)});
        config.pageNames = {"sayfa1"};
        config.firstPage = "sayfa1";
        ASSERT_NE(open(config), nullptr);
        ASSERT_NE(bar(), nullptr);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(bar()->item(i)->text().toStdString());
            // The chosen entry in the on-surface colour, the others faded in it.
            EXPECT_GT(inkShare(bar()->item(i)->icon(), scheme.onSurface), 0.9);
        }
        saveScreenshot(flow.root(), dark ? "flow_bar_icons_dark" : "flow_bar_icons_light");
        close();
    }
    ThemeData::setCurrent(before);
}

TEST_F(FlowFrameTest, ATapReachesTheFlowsMenuHook)
{
    TestFlowHolder *holder = open();
    // Entries count from 0, so this is the third one. The holder keeps the taps in order, and
    // comparing the whole list also shows that no extra call was made.
    ASSERT_TRUE(flow.tapBottomEntry(2));
    ASSERT_EQ(holder->menuTaps, std::vector<int>{2});
    EXPECT_EQ(holder->getCurrentPageName(), "sayfa3");
    EXPECT_EQ(bar()->selectedIndex(), 2);
    ASSERT_TRUE(flow.tapBottomEntry(1));
    EXPECT_EQ(holder->menuTaps, (std::vector<int>{2, 1}));
    EXPECT_EQ(bar()->selectedIndex(), 1);
}

// The arrow goes through the holder, which counts it in goBacks, and what follows depends on the
// menu index. The key brings up the question whatever the flow would do.
TEST_F(FlowFrameTest, BackArrowAsksTheFlowAndTheBackKeyAsksTheUser)
{
    TestFlowHolder *holder = open();
    // Above index 0 the base goes one entry back.
    holder->setMenuIndex(2);
    settleWidgets();
    QTest::mouseClick(backArrow(), Qt::LeftButton);
    settleWidgets();
    EXPECT_EQ(holder->goBacks, 1);
    // The step from 2 to 1 runs through the same hook as a tap, whereas the setMenuIndex() call
    // above left no entry in the list.
    EXPECT_EQ(holder->menuTaps, std::vector<int>{1});
    EXPECT_EQ(openDialog(), nullptr);

    // At index 0 the base asks, without callonOkey.
    holder->setMenuIndex(0);
    settleWidgets();
    QTest::mouseClick(backArrow(), Qt::LeftButton);
    settleWidgets();
    KitDialog *question = openDialog();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title(), "Yapılan Değişiklikler Kaybolacak!");
    EXPECT_EQ(question->message(), "Geriye gitmek istiyor musunuz?");
    tapWidget(question->button("İptal"), "İptal");
    settleWidgets();
    EXPECT_EQ(flow.navigator()->topRoute()->name(), kRoute);

    // The system back key: "İptal" changes nothing, "Tamam" runs callonOkey and leaves.
    QTest::keyClick(frame(), Qt::Key_Escape);
    question = openDialog();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title(), "Yapılan Değişiklikler Kaybolacak!");
    saveScreenshotWithDialog(flow.root(), question, "flow_back_question");
    tapWidget(question->button("İptal"), "İptal");
    settleWidgets();
    EXPECT_EQ(flow.navigator()->topRoute()->name(), kRoute);
    EXPECT_EQ(holder->okeys, 0);
    // Taken before the second try, so that leaving is measured as exactly one route.
    const int depth = flow.navigator()->depth();
    QTest::keyClick(frame(), Qt::Key_Escape);
    question = openDialog();
    ASSERT_NE(question, nullptr);
    tapWidget(question->button("Tamam"), "Tamam");
    // Read before the widgets settle, because the holder may be destroyed along with its route
    // after that.
    EXPECT_EQ(holder->okeys, 1);
    settleWidgets();
    EXPECT_EQ(flow.navigator()->depth(), depth - 1);
    // The screen may be gone already or still be waiting for its deletion; both are fine as long
    // as the flow is no longer the top route.
    EXPECT_TRUE(screen.isNull() || flow.navigator()->topRoute()->name() != kRoute);
}

TEST_F(FlowFrameTest, BusyVeilCoversTheBodyOnly)
{
    TestFlowHolder *holder = open();
    {
        QPushButton *button = bodyButton();
        const QPoint at = button->mapTo(flow.root()->window(), button->rect().center());
        // The click goes to the native window, so Qt itself picks the widget under the point. Sent
        // straight to the button, it would pass by the veil. This first click, without a veil,
        // proves that the point does hit the button.
        QTest::mouseClick(flow.root()->window()->windowHandle(), Qt::LeftButton, {}, at);
    }
    EXPECT_EQ(holder->bodyTaps, 1);
    holder->setAsLoading();
    settleWidgets();
    CustomPage *page = frame();
    ASSERT_TRUE(page->isBusyOverlayShown());
    const QRect veil(page->busyLayer()->mapTo(page, QPoint(0, 0)), page->busyLayer()->size());
    // QRect::bottom() is the last row inside the rectangle: a title bar of height 56 at y 0 has
    // bottom 55, and a veil right beneath it starts at 56.
    EXPECT_GE(veil.top(), page->titleBar()->geometry().bottom());
    EXPECT_LE(veil.bottom(), page->bottomBar()->geometry().top());
    saveScreenshot(flow.root(), "flow_busy");
    // A tap where the button shows lands on the veil.
    QPushButton *button = bodyButton();
    // Looked up again, since the redraw for the busy state may have replaced the button found
    // earlier.
    ASSERT_NE(button, nullptr);
    const QPoint at = button->mapTo(flow.root()->window(), button->rect().center());
    EXPECT_EQ(flow.root()->window()->childAt(at), page->busyLayer());
    QTest::mouseClick(flow.root()->window()->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(holder->bodyTaps, 1) << "the veil takes the taps";
    // The arrow and the bottom entries lie outside the veil and still reach the flow while it is
    // busy.
    QTest::mouseClick(backArrow(), Qt::LeftButton);
    EXPECT_EQ(holder->goBacks, 1);
    ASSERT_TRUE(flow.tapBottomEntry(1));
    EXPECT_EQ(holder->menuTaps, std::vector<int>{1});
    holder->setAsReady();
    settleWidgets();
    EXPECT_FALSE(frame()->isBusyOverlayShown());
}

TEST_F(FlowFrameTest, LoadingPageStandsTwoHundredMillisecondsAndTheBackKeyLeavesIt)
{
    TestFlowHolder *holder = open({}, false);
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->isInitPage());
    EXPECT_TRUE(labelTexts(screen).contains("Bilgiler Yükleniyor"));
    saveScreenshot(flow.root(), "flow_loading");
    // 199 and then 1 more pin the limit: the loading page still stands at 199 ms and is gone at
    // 200.
    flow.clock.advance(199);
    settleWidgets();
    EXPECT_TRUE(holder->isInitPage());
    flow.clock.advance(1);
    settleWidgets();
    EXPECT_EQ(holder->getCurrentPageName(), "sayfa1");
    EXPECT_TRUE(labelTexts(screen).contains("Test sayfası: sayfa1"));
    close();

    open({}, false);
    const int depth = flow.navigator()->depth();
    // There is nothing to lose on the loading page yet, so the key leaves at once and no question
    // appears.
    QTest::keyClick(screen->findChild<CustomPage *>(), Qt::Key_Escape);
    settleWidgets();
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(flow.navigator()->depth(), depth - 1);
    // 500 ms is well past the 200 ms limit, so a timer left behind by the closed screen would fire
    // here.
    flow.clock.advance(500); // the first page no longer comes
}

TEST_F(FlowFrameTest, UnknownPageNameShowsTheErrorPage)
{
    TestFlowConfig config;
    // A name that belongs to none of the flow's pages; the error page repeats it in its status
    // line.
    config.firstPage = "yok_boyle_sayfa";
    TestFlowHolder *holder = open(config);
    ASSERT_NE(holder, nullptr);
    const QStringList texts = labelTexts(screen);
    for (const char *line : {"Üzgünüz",
                             "Bir şeyler ters gitti!",
                             "Lütfen önceki sayfaya dönün",
                             "Sayfa Durumu : yok_boyle_sayfa",
                             "Menu Index : -1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(line))) << line;
    saveScreenshot(flow.root(), "flow_error_page");
    // The error page reads the stored index when it is built, so the new value shows only after
    // the refresh.
    holder->pageState().forcedMenuIndex = 4;
    holder->refreshScreen();
    settleWidgets();
    EXPECT_TRUE(labelTexts(screen).contains("Menu Index : 4"));
    const int depth = flow.navigator()->depth();
    // The error page has a back button of its own, under another object name than the frame's
    // arrow, and it leaves the route without asking.
    tapWidget(screen->findChild<QToolButton *>("backButton"), "backButton");
    settleWidgets();
    EXPECT_EQ(flow.navigator()->depth(), depth - 1);
}

TEST_F(FlowFrameTest, WarehousePickSetsTheWarehouseAndReturnsWithItsIndex)
{
    // The first run leaves the config's index unset and expects 0 after the pick, the second sets
    // 2 and expects 2.
    for (std::optional<int> forced : {std::optional<int>(), std::optional<int>(2)}) {
        SCOPED_TRACE(forced.value_or(-1));
        TestFlowConfig config;
        config.ambarForcedMenuIndex = forced;
        config.ambarParams = {{"ambar_turu", "sevk"}};
        TestFlowHolder *holder = open(config);
        // Index 1 differs from both expected results, so the later check cannot pass by the index
        // merely being left alone.
        holder->setMenuIndex(1);
        holder->setPage("ambar_secim");
        settleWidgets();
        auto *page = qobject_cast<ObjectSelectionListPage *>(screen->currentPage());
        ASSERT_NE(page, nullptr);
        // Clears what opening the flow has sent, so that the search is the first request counted.
        flow.erp.clearRequests();
        page->barcodeReader()->callOnSubmit("depo");
        ASSERT_TRUE(flow.erp.waitForRequests(1));
        const FakeErpRequest search = flow.erp.requestsTo("Listele/Ambar").at(0);
        EXPECT_EQ(search.field("searchtext"), "depo");
        EXPECT_EQ(search.field("source"), "irsaliye_satis");
        // This field comes from the config's ambarParams and travels beside the fields that the
        // pick sends by itself.
        EXPECT_EQ(search.field("ambar_turu"), "sevk");
        EXPECT_EQ(search.field("donem"), "2025");
        // The rows must be in the model before the click, since a missing row has an empty
        // rectangle.
        ASSERT_TRUE(QTest::qWaitFor([page] { return page->model()->rowCount() == 2; }, 5000));
        EXPECT_EQ(screen->currentPage(), page) << "the pick page stays over the redraws";
        if (!forced)
            saveScreenshot(flow.root(), "flow_warehouse_pick");
        QListView *list = page->listView();
        // visualRect() gives viewport coordinates, so the click has to go to the viewport and not
        // to the list view.
        const QRect row = list->visualRect(page->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        settleWidgets();
        const Ambar &chosen = *holder->fis().nereden->ambar;
        EXPECT_EQ(chosen.reference, 4);
        EXPECT_EQ(chosen.code, "D-04");
        // Compared as an optional, so a value that was never set fails just as false would.
        EXPECT_EQ(chosen.requiredRafYeriSelection, std::optional<bool>(true));
        EXPECT_EQ(holder->getCurrentPageName(), "sayfa1");
        EXPECT_EQ(holder->pageState().forcedMenuIndex, forced.value_or(0));
        if (!forced) {
            ASSERT_TRUE(QTest::qWaitFor(
                    [this] { return labelTexts(screen).contains("Raflı Depo"); }, 2000));
        }
        close();
    }
}

TEST_F(FlowFrameTest, CarrierPickSetsTheCarrierNotTheCustomer)
{
    TestFlowHolder *holder = open();
    // A customer is set beforehand, so that a carrier written to the wrong field would show as a
    // changed customer reference.
    holder->fis().cari = CariHesap::fromMap({{"reference", 21}, {"code", "C-21"}});
    holder->setMenuIndex(2);
    holder->setPage("tasiyici_secim");
    settleWidgets();
    auto *page = qobject_cast<ObjectSelectionListPage *>(screen->currentPage());
    ASSERT_NE(page, nullptr);
    flow.erp.clearRequests();
    page->barcodeReader()->callOnSubmit("K-3");
    ASSERT_TRUE(flow.erp.waitForRequests(1));
    const FakeErpRequest search = flow.erp.requestsTo("Listele/Cari").at(0);
    // Carriers and customers come from the same endpoint, and this field tells the two searches
    // apart.
    EXPECT_EQ(search.field("tip"), "kargo");
    EXPECT_EQ(search.field("searchtext"), "K-3");
    EXPECT_EQ(search.field("source"), "irsaliye_satis");
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->model()->rowCount() == 2; }, 5000));
    QListView *list = page->listView();
    // Picks the second of the two rows, the one with reference 32.
    QTest::mouseClick(list->viewport(),
                      Qt::LeftButton,
                      {},
                      list->visualRect(page->model()->index(1, 0)).center());
    settleWidgets();
    EXPECT_EQ(holder->fis().tasiyici->reference, 32);
    EXPECT_EQ(holder->fis().tasiyici->code, "K-32");
    EXPECT_EQ(holder->getCariRef(), 21);
    EXPECT_EQ(holder->getCurrentPageName(), "sayfa2");
    EXPECT_EQ(holder->pageState().forcedMenuIndex, 0);

    // The customer pick sends no "tip" and sets the customer.
    holder->setPage("cari_secim");
    settleWidgets();
    // The pick page is fetched again because the earlier pointer belongs to the finished carrier
    // pick.
    page = qobject_cast<ObjectSelectionListPage *>(screen->currentPage());
    ASSERT_NE(page, nullptr);
    flow.erp.clearRequests();
    page->barcodeReader()->callOnSubmit("Güney");
    ASSERT_TRUE(flow.erp.waitForRequests(1));
    EXPECT_FALSE(flow.erp.requestsTo("Listele/Cari").at(0).hasField("tip"));
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->model()->rowCount() == 1; }, 5000));
    QTest::mouseClick(page->listView()->viewport(),
                      Qt::LeftButton,
                      {},
                      page->listView()->visualRect(page->model()->index(0, 0)).center());
    settleWidgets();
    EXPECT_EQ(holder->getCariRef(), 22);
    // The carrier chosen before must survive the customer pick.
    EXPECT_EQ(holder->fis().tasiyici->reference, 32);
}

TEST_F(FlowFrameTest, ScannerHandlerGoesWithItsRouteAndTheNextScanReachesTheMainHandler)
{
    // Three routes below the flow, so that closing it moves the current route name on.
    ASSERT_TRUE(flow.openRoute("/Ik/AnaSayfa"));
    ASSERT_TRUE(flow.openRoute("/Satinalma/SiparisKontrol"));
    ASSERT_GE(flow.navigator()->depth(), 3);
    TestFlowHolder *holder = open();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(screen->hasScannerHandler());
    // The handler is listed under the flow's own route name and must be taken off under that name,
    // even though another route is current by then.
    EXPECT_TRUE(flow.app().keyboardListener.handlerNames().contains(kRoute));
    flow.wedge("8690001");
    // The scan reaches the holder through the event loop, so it is waited for.
    ASSERT_TRUE(QTest::qWaitFor([holder] { return !holder->tokens.isEmpty(); }, 2000));
    EXPECT_EQ(holder->tokens, QStringList{"8690001"});

    // Made while the holder still lives; the plain pointer could not tell afterwards whether the
    // object is gone.
    QPointer<TestFlowHolder> gone(holder);
    close();
    EXPECT_TRUE(screen.isNull());
    EXPECT_TRUE(gone.isNull());
    EXPECT_FALSE(flow.app().keyboardListener.handlerNames().contains(kRoute));
    // The next scan: a smart barcode goes to the main handler, nothing reaches a gone holder.
    flow.erp.clearRequests();
    flow.wedge(R"({"t":"fis","ref":7})");
    ASSERT_TRUE(flow.erp.waitForRequests(1));
    EXPECT_EQ(flow.erp.requests().at(0).endpoint, "SmartSearch");
}

} // namespace
