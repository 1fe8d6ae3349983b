#pragma once

// The start of an order flow's screen test: the flow's screen on the real application against
// the fake server, its state holder with the messages it tells recorded, and the waits and
// finders the order flows' tests share. `Screen` is the flow's route page, `Holder` the state
// holder it builds.
#include "app/features/common/view/flow_bottom_bar.h"
#include "shared/ui/controls/date_range_picker.h"
#include "shared/ui/feedback/custom_alert_dialog.h"
#include "shared/ui/lists/slidable_row.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/flow_screen_finders.h"
#include "tests/support/recording_flow_message_sink.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <source_location>

template<typename Screen, typename Holder>
class OrderFlowTest : public ::testing::Test
{
protected:
    OrderFlowTest() { flow.fixture->root->resize(450, 700); }

    // Pushes the route and takes its screen.
    bool showScreen(const QString &route)
    {
        EXPECT_TRUE(flow.openRoute(route));
        screen = qobject_cast<Screen *>(flow.top());
        EXPECT_NE(screen, nullptr);
        if (!screen)
            return false;
        settleWidgets();
        return true;
    }
    // From here on what the holder tells the user is recorded instead of shown.
    void recordMessages()
    {
        sink = std::make_shared<RecordingFlowMessageSink>();
        holder()->setMessageSink(sink);
    }
    // The loading page leads on after 200 ms.
    void leadOn()
    {
        flow.clock.advance(200);
        settleWidgets();
    }
    // Opens the route, lets the loading page lead on and waits for the first answer of `list`.
    Holder *openOn(const QString &route, const QString &list)
    {
        if (!showScreen(route))
            return nullptr;
        leadOn();
        EXPECT_TRUE(waitFor(list, 1)) << qPrintable(list);
        EXPECT_TRUE(idle());
        recordMessages();
        return holder();
    }
    // The home menu reads a smart barcode whose server answer opens this flow's screen.
    bool openByScan(const QString &right, FakeErpAnswer answer, const QString &code)
    {
        flow.grant({right});
        EXPECT_TRUE(flow.openRoute("/HomePageScreen"));
        // Earlier top cards go, so that the test sees only the ones the scan brings.
        flow.clock.advance(2000);
        flow.cards.clear();
        flow.erp.clearRequests();
        flow.erp.enqueue("SmartSearch", std::move(answer));
        flow.wedge(code);
        EXPECT_TRUE(QTest::qWaitFor(
                [this] { return qobject_cast<Screen *>(flow.top()) != nullptr; }, 5000));
        screen = qobject_cast<Screen *>(flow.top());
        settleWidgets();
        return screen;
    }

    Holder *holder() const { return screen ? static_cast<Holder *>(screen->holder()) : nullptr; }
    template<typename Page>
    Page *page() const
    {
        return screen ? qobject_cast<Page *>(screen->currentPage()) : nullptr;
    }

    // Waits for the count-th request to the endpoint and lets the widgets settle.
    bool waitFor(const QString &endpoint, int count)
    {
        const bool ok = QTest::qWaitFor([&] { return flow.erp.countOf(endpoint) >= count; }, 5000);
        settleWidgets();
        return ok;
    }
    // Waits until the holder's page is no longer loading.
    bool idle()
    {
        const bool ok = QTest::qWaitFor([this] { return !holder()->isPageLoading(); }, 5000);
        settleWidgets();
        return ok;
    }
    // Waits until the holder shows the named page, loaded.
    bool waitForPage(const QString &name)
    {
        const bool ok = QTest::qWaitFor(
                [&] { return holder()->isPageNamed(name) && !holder()->isPageLoading(); }, 5000);
        settleWidgets();
        return ok;
    }
    // Lets a check or save container of page `SavePage` post (500 ms after it starts) and waits
    // for the post and the container's answer.
    template<typename SavePage>
    void letSavePagePost(const QString &endpoint, int count)
    {
        settleWidgets();
        flow.clock.advance(500);
        ASSERT_TRUE(waitFor(endpoint, count));
        ASSERT_TRUE(QTest::qWaitFor(
                [this] {
                    auto *p = page<SavePage>();
                    return p && p->container() && p->container()->kayitSonucu()
                           && p->container()->kayitSonucu()->loadingState
                                      == QLatin1String("loaded");
                },
                5000));
        settleWidgets();
    }

    // The scanning page, bottom-bar entry 2, of the document the flow holds; none when the
    // entry cannot be tapped.
    template<typename Page>
    Page *scanningPage()
    {
        if (!flow.tapBottomEntry(2)) {
            ADD_FAILURE() << "no scanning entry";
            return nullptr;
        }
        return page<Page>();
    }
    // A product scan moves to the scanning page at once and is searched a second later; it is
    // the `searches`-th product search.
    void scanIsSearchedASecondLater(const QString &code, int searches = 1)
    {
        flow.wedge(code);
        EXPECT_TRUE(holder()->isPageNamed(Holder::kUrunOkutma));
        EXPECT_EQ(holder()->getMenuIndex(), 2);
        ASSERT_TRUE(settleRequests());
        EXPECT_EQ(flow.erp.countOf("Listele/Urun"), searches - 1);
        flow.clock.advance(1000);
        ASSERT_TRUE(waitFor("Listele/Urun", searches));
        const FakeErpRequest search = flow.erp.requestsTo("Listele/Urun").at(searches - 1);
        EXPECT_EQ(search.field("smart"), "true");
        EXPECT_EQ(search.field("searchtext"), code);
    }
    // A tap on bottom-bar entry `entry` is refused with `message` and keeps page `stays`.
    void expectEntryRefused(int entry,
                            const QString &stays,
                            const QString &message = QStringLiteral(
                                    "Bu sayfaya sadece kontrol sayfasından geçiş yapılabilir"))
    {
        ASSERT_TRUE(flow.tapBottomEntry(entry));
        EXPECT_TRUE(said().contains(message)) << qPrintable(said().join(" | "));
        EXPECT_TRUE(holder()->isPageNamed(stays)) << qPrintable(holder()->getCurrentPageName());
    }
    // The check's entry: its container asks the server for the first time 500 ms later.
    void openTheFirstCheck(const QString &endpoint, int entry = 3)
    {
        ASSERT_TRUE(flow.tapBottomEntry(entry));
        ASSERT_TRUE(settleRequests());
        EXPECT_EQ(flow.erp.countOf(endpoint), 0);
        flow.clock.advance(500);
        ASSERT_TRUE(waitFor(endpoint, 1));
    }
    bool waitForButton(const QString &caption)
    {
        return QTest::qWaitFor([&] { return buttonNamed(caption) != nullptr; }, 5000);
    }
    // A save button of the check opens the save page, whose container posts 500 ms later:
    // the endpoint's `posts`-th post.
    void saveWith(const QString &caption, const QString &endpoint, int posts)
    {
        ASSERT_TRUE(waitForButton(caption)) << qPrintable(caption);
        tap(buttonNamed(caption));
        EXPECT_TRUE(holder()->isPageNamed(Holder::kKayit));
        EXPECT_EQ(holder()->getMenuIndex(), 4);
        flow.clock.advance(500);
        ASSERT_TRUE(waitFor(endpoint, posts));
    }
    // A second on, the endpoint has had `posts` posts all told.
    void expectPostsAfterASecond(const QString &endpoint, int posts)
    {
        flow.clock.advance(1000);
        ASSERT_TRUE(settleRequests());
        EXPECT_EQ(flow.erp.countOf(endpoint), posts);
    }

    // The detailed search's filter: a date range, a voucher number and a customer.
    template<typename State>
    static void setTheDetailedFilter(State &state)
    {
        state.dateRangeFilter = DateTimeRange{QDateTime(QDate(2025, 3, 1), QTime(0, 0)),
                                              QDateTime(QDate(2025, 3, 5), QTime(23, 59))};
        state.fisnoFilter = "S12";
        state.cariFilter = "ABC";
    }
    // A search request sends the filter setTheDetailedFilter set.
    static void expectTheDetailedFilter(const FakeErpRequest &request)
    {
        EXPECT_EQ(request.field("fisno"), "S12");
        EXPECT_EQ(request.field("cari"), "ABC");
        EXPECT_EQ(request.field("date_start"), "2025-03-01");
        EXPECT_EQ(request.field("date_end"), "2025-03-05");
    }
    // The first request of `endpoint` lists the open orders for `source`, by no voucher number.
    void expectTheOpenOrdersAsked(const QString &endpoint, const char *source)
    {
        ASSERT_GE(flow.erp.countOf(endpoint), 1);
        const FakeErpRequest list = flow.erp.requestsTo(endpoint).front();
        EXPECT_EQ(list.field("filter_template"), "acik_siparisler");
        EXPECT_EQ(list.field("template"), "lupradin");
        EXPECT_EQ(list.field("source"), source);
        EXPECT_FALSE(list.hasField("fisno"));
    }
    // Ends the editing of a line and lets the screen redraw.
    void endTheEdit()
    {
        holder()->clearSatirDuzenleme();
        holder()->refreshScreen();
        settleWidgets();
    }

    void shoot(const char *name) { saveScreenshot(flow.root()->window(), name); }
    // The cards slide in one after another: their delays run on the test's clock.
    void shootTheCards(const char *name)
    {
        flow.clock.advance(300);
        QTest::qWait(600);
        shoot(name);
    }

    QStringList texts() const { return FlowScreenFinders::shownTexts(screen->window()); }
    // A visible button of any window with this text or caption.
    QAbstractButton *buttonNamed(const QString &text) const
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            for (auto *b : top->findChildren<QAbstractButton *>()) {
                if (!b->isVisible())
                    continue;
                if (b->text().trimmed() == text)
                    return b;
                for (auto *label : b->findChildren<QLabel *>())
                    if (label->text().trimmed() == text)
                        return b;
            }
        }
        return nullptr;
    }
    // The cards of the current page that carry `property`, in the page's order; `shownOnly`
    // leaves out those of an old frame that waits for its deletion.
    QList<QWidget *> cards(const char *property, bool shownOnly = false) const
    {
        QList<QWidget *> all;
        if (screen && screen->currentPage())
            for (QWidget *w : screen->currentPage()->template findChildren<QWidget *>())
                if (w->property(property).isValid() && (!shownOnly || w->isVisible()))
                    all << w;
        return all;
    }
    // The shown card whose `property` is `reference`.
    QWidget *cardOf(const char *property, qint64 reference) const
    {
        for (QWidget *w : cards(property, true))
            if (w->property(property).toLongLong() == reference)
                return w;
        return nullptr;
    }
    // The action button of row `row` of the current page's sliding rows with this caption.
    QPushButton *rowAction(int row, const QString &caption, bool shownOnly = false) const
    {
        QList<SlidableRow *> rows;
        for (SlidableRow *r : screen->currentPage()->template findChildren<SlidableRow *>())
            if (!shownOnly || r->isVisible())
                rows << r;
        if (row >= rows.size())
            return nullptr;
        for (QPushButton *b : rows.at(row)->actionButtons())
            if (b->text().trimmed() == caption)
                return b;
        return nullptr;
    }
    int selectedEntry() const
    {
        FlowBottomBar *bar = FlowScreenFinders::visibleBottomBar(screen);
        return bar ? bar->selectedIndex() : -1;
    }
    void tap(QWidget *w, std::source_location where = std::source_location::current())
    {
        flow.tap(w, QPoint(10, 10), where);
    }
    // The question dialog on screen.
    CustomAlertDialog *question() const
    {
        for (auto *w : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<CustomAlertDialog *>(w); d && d->isVisible())
                return d;
            for (auto *d : w->findChildren<CustomAlertDialog *>())
                if (d->isVisible())
                    return d;
        }
        return nullptr;
    }
    // What the flow told the user, single messages and lists.
    QStringList said() const
    {
        QStringList all = sink ? sink->texts() : QStringList();
        if (sink)
            for (const auto &list : sink->lists)
                for (const auto &m : list.messages)
                    all << m.first;
        return all;
    }
    QStringList endpoints() const
    {
        QStringList all;
        for (const FakeErpRequest &r : flow.erp.requests())
            all << r.endpoint;
        return all;
    }
    // The route's screen closes; a wedge scan after it goes to the application's own handler.
    void expectCloseFreesTheScanner()
    {
        EXPECT_TRUE(screen->hasScannerHandler());
        screen->closeRoute();
        settleWidgets();
        EXPECT_TRUE(QTest::qWaitFor([this] { return screen.isNull(); }, 5000));
        flow.erp.clearRequests();
        flow.wedge(R"({"t":"fis","ref":7})");
        EXPECT_TRUE(flow.erp.waitForRequests(1));
        EXPECT_EQ(flow.erp.requests().front().endpoint, "SmartSearch");
    }

    FlowFixture flow;
    QPointer<Screen> screen;
    std::shared_ptr<RecordingFlowMessageSink> sink;
};
