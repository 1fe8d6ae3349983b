#pragma once

// The start of an order flow's screen test: the flow's screen on the real application against
// the fake server, its state holder with the messages it tells recorded, and the waits and
// finders the order flows' tests share. `Screen` is the flow's route page, `Holder` the state
// holder it builds.
#include "app/features/common/view/flow_bottom_bar.h"
#include "shared/ui/custom_alert_dialog.h"
#include "shared/ui/slidable_row.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/flow_screen_finders.h"
#include "tests/support/recording_flow_message_sink.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"

#include <QAbstractButton>
#include <QApplication>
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
