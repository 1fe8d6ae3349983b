// The document flow state holder's page model: what each operation publishes, with which
// counter, and what it leaves alone.
#include "shared/objects/erp/temel_fis_satir_karsilama.h"
#include "shared/ui/feedback/custom_alert_dialog.h"
#include "tests/support/fake_navigator.h"
#include "tests/support/log_capture.h"
#include "tests/support/probe_flow_holder.h"
#include "tests/support/tap.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Works on a flow state holder alone, with no server behind it, and reads its effects from the
// list published, which gets the refresh counter of each state sent out. The exact lists therefore
// prove both how often an operation publishes and with which counter. A state equal to the current
// one is normally dropped, while operations that raise the counter always get through. Page model
// and document are shared between the states, so changes to them are seen without a new state.
TEST(FlowStatePublishing, SetPageChoosesTheMenuIndex)
{
    struct Case
    {
        const char *name;
        std::optional<int> forced;
        int menuIndex;
    };
    const Case cases[] = {
            {"kontrol", std::nullopt, 3},    // its position in the page names
            {"kontrol", 0, 0},               // the forced index wins
            {"bilinmeyen", std::nullopt, 2}, // not a page name: the index stays
            {"bilinmeyen", 4, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.forced.value_or(-1)));
        ProbeFlowHolder holder;
        holder.pageState().pageNames = {"bilgi", "liste", "okuma", "kontrol", "kayit"};
        holder.setMenuIndex(2);
        // Setting the index has published counter 1. Dropping it leaves only setPage's publish, so
        // the expected {2} also proves that setPage publishes just once.
        holder.published.clear();

        holder.setPage(QString::fromUtf8(c.name), c.forced);
        EXPECT_EQ(holder.getCurrentPageName(), QString::fromUtf8(c.name));
        EXPECT_TRUE(holder.isPageNamed(QString::fromUtf8(c.name)));
        EXPECT_EQ(holder.pageState().forcedMenuIndex, c.menuIndex);
        EXPECT_EQ(holder.published, (std::vector<int>{2}));
    }
}

TEST(FlowStatePublishing, MenuIndexAfterConstructionAndNegativeIndex)
{
    ProbeFlowHolder holder;
    EXPECT_TRUE(holder.isInitPage());
    // The stored index starts at -1, but getMenuIndex gives 0 for it. The two differ, so
    // isMenuIndexEquals is false until a real index is set.
    EXPECT_EQ(holder.pageState().forcedMenuIndex, -1);
    EXPECT_EQ(holder.getMenuIndex(), 0);
    EXPECT_FALSE(holder.isMenuIndexEquals());

    // A negative index is ignored altogether: it is not stored, and neither the counter nor the
    // publish list moves.
    holder.setMenuIndex(-1);
    EXPECT_TRUE(holder.published.empty());
    EXPECT_EQ(holder.pageState().forcedMenuIndex, -1);
    EXPECT_EQ(holder.state().refreshCounter, 0);

    holder.setMenuIndex(1);
    EXPECT_EQ(holder.getMenuIndex(), 1);
    EXPECT_TRUE(holder.isMenuIndexEquals());
    EXPECT_EQ(holder.published, (std::vector<int>{1}));
}

TEST(FlowStatePublishing, EachRefreshRaisesTheCounterAndLogsIt)
{
    ProbeFlowHolder holder;
    holder.setPage(QStringLiteral("bilgi"));
    // setPage has already published once, so n is 1 and the full list after two refreshes is {1,
    // 2, 3}.
    const int n = holder.state().refreshCounter;
    // Capturing starts after setPage, so that only the two refreshes below can add lines.
    LogCapture log;
    holder.refreshScreen();
    holder.refreshScreen();
    EXPECT_EQ(holder.published, (std::vector<int>{n, n + 1, n + 2}));
    QStringList refreshLines;
    for (const QString &line : log.lines()) {
        if (line.contains(QStringLiteral("refreshScreen called # ")))
            refreshLines.append(line);
    }
    ASSERT_EQ(refreshLines.size(), 2);
    // The logged number is the raised counter, n + 1 for the first refresh, so the counter goes up
    // before the line is written.
    EXPECT_TRUE(refreshLines[0].endsWith(QStringLiteral("refreshScreen called # ")
                                         + QString::number(n + 1)));
    EXPECT_TRUE(refreshLines[1].endsWith(QStringLiteral("refreshScreen called # ")
                                         + QString::number(n + 2)));
    // Every state shares the one page model, document and message list.
    EXPECT_EQ(holder.state().refreshCounter, n + 2);
}

TEST(FlowStatePublishing, EmptyingTheFoundItemsPublishesOnlyAsTheFirstState)
{
    ProbeFlowHolder fresh;
    // Copies of the shared pointers. Comparing them afterwards shows that the emptied state
    // carries on the same document and page objects instead of new ones.
    const auto fis = fresh.state().fis;
    const auto page = fresh.state().pageState;
    // The new state equals the current one and keeps counter 0. It is still published, because
    // this holder has not published anything yet; the second call finds the same equality and is
    // dropped.
    fresh.clearSearchProductList();
    EXPECT_EQ(fresh.published, (std::vector<int>{0}));
    EXPECT_EQ(fresh.state().fis, fis);
    EXPECT_EQ(fresh.state().pageState, page);
    fresh.clearSearchProductList();
    EXPECT_EQ(fresh.published, (std::vector<int>{0}));

    ProbeFlowHolder used;
    // This refresh uses up the exception for the first state, so the emptying after it adds
    // nothing to {1}.
    used.refreshScreen();
    used.clearSearchProductList();
    EXPECT_EQ(used.published, (std::vector<int>{1}));
}

TEST(FlowStatePublishing, BusyFlagPublishesOnlyWhenItChanges)
{
    ProbeFlowHolder holder;
    // A new holder is not busy, so this call changes nothing and stays silent. The same holds for
    // the second of the two calls at the end.
    holder.setAsReady();
    EXPECT_TRUE(holder.published.empty());
    holder.setAsLoading();
    EXPECT_TRUE(holder.isPageLoading());
    holder.setAsReady();
    EXPECT_FALSE(holder.isPageLoading());
    holder.setAsReady();
    EXPECT_EQ(holder.published, (std::vector<int>{1, 2}));
}

TEST(FlowStatePublishing, RemovingLinesByGuidPublishesEvenWhenNoneMatches)
{
    ProbeFlowHolder holder;
    auto kept = std::make_shared<FisSatiri>(FisSatiri::Params{.reference = 12});
    auto removed = std::make_shared<FisSatiri>();
    auto twin = std::make_shared<FisSatiri>();
    // Two lines with one guid: a single removal must take both, which brings the count from 3 to
    // 1.
    twin->guid = removed->getGuid();
    holder.fis().satirlar = {kept, removed, twin};

    holder.removefisSatiriWithGuid(QStringLiteral("yok"));
    EXPECT_EQ(holder.getSatirSayisi(), 3);
    EXPECT_EQ(holder.published, (std::vector<int>{1}));

    holder.removefisSatiriWithGuid(removed->getGuid());
    ASSERT_EQ(holder.getSatirSayisi(), 1);
    EXPECT_EQ(holder.fis().satirlar.front(), kept);
    EXPECT_EQ(holder.published, (std::vector<int>{1, 2}));
}

TEST(FlowStatePublishing, StatesCompareByTheirSharedObjectsAndCounter)
{
    ProbeFlowHolder holder;
    // A reference to the holder's current state. Nothing in this test publishes, so it keeps
    // meaning the same state throughout.
    const CubitForLojistikFisiEditState &now = holder.state();
    EXPECT_EQ(now, now.copyWithCounter(0));
    EXPECT_EQ(now, now.copyWithEmptySearchList());
    EXPECT_NE(now, now.copyWithCounter(1));
    // Equal states must give equal hash codes, or hashed containers would treat them as different.
    EXPECT_EQ(now.hashCode(), now.copyWithEmptySearchList().hashCode());
    CubitForLojistikFisiEditState other = now;
    // Another message list object is enough to make the states unequal, so the list is compared as
    // an object.
    other.messageList = std::make_shared<MyMessageList>();
    EXPECT_NE(now, other);
    // Goes back to the equal state first, so that only the search list differs in the next
    // comparison.
    other = now;
    other.searchList = std::make_shared<const CubitForLojistikFisiEditState::SearchList>(
            CubitForLojistikFisiEditState::SearchList{SimpleListableItem(1, QStringLiteral("A"))});
    EXPECT_NE(now, other);
    EXPECT_TRUE(now.toString().startsWith(QStringLiteral(
            "CubitForLojistikFisiEditState(pageState: SimplePageState(pageName: init")));
    EXPECT_TRUE(now.toString().contains(QStringLiteral(", refreshCounter: 0, searchList: []")));
}

TEST(FlowStatePublishing, ListRowsOfOrdersTakeTheVoucherNumber)
{
    struct Case
    {
        boost::json::object row;
        const char *code;
    };
    // The voucher number wins over the code, "S-101" over "K-1". Without it the code stays, and
    // with neither the code is empty.
    const Case cases[] = {
            {{{"voucherNo", "S-101"}, {"code", "K-1"}, {"cari", "Kuzey"}}, "S-101"},
            {{{"code", "K-1"}}, "K-1"},
            {{{"reference", 5}}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        SimpleListableItem item = SimpleListableItem::fromMap(c.row);
        CubitForLojistikFisiEdit::parseListItem(item, c.row);
        EXPECT_EQ(item.code, QString::fromUtf8(c.code));
        // The whole row is kept as attributes, including keys that play no part in choosing the
        // code.
        EXPECT_EQ(item.getAttributes(), c.row);
    }
}

TEST(FlowStatePublishing, ClearingTheReadingsOfALinePublishesAlsoWithoutOne)
{
    ProbeFlowHolder holder;
    auto orderLine = std::make_shared<FisSatiri>(FisSatiri::Params{.reference = 12});
    orderLine->addKarsilamaSatiri();
    orderLine->addKarsilamaSatiri();
    holder.fis().satirlar = {orderLine};
    // Adding a reading leaves it marked as the one under edit. Without this check the empty guid
    // after the clearing would prove nothing.
    EXPECT_FALSE(orderLine->duzenlenenKarsilamaGuid.isEmpty());
    holder.clearAllSatirKarsilamaSatirGuid();
    EXPECT_TRUE(orderLine->duzenlenenKarsilamaGuid.isEmpty());
    // Clearing the edit marks is silent, unlike clearing the readings below, which publishes.
    EXPECT_TRUE(holder.published.empty());

    holder.callKarsilamaSatirlariniTemizle(99);
    EXPECT_EQ(orderLine->karsilama->satirlar.size(), 2);
    holder.callKarsilamaSatirlariniTemizle(12);
    EXPECT_TRUE(orderLine->karsilama->satirlar.isEmpty());
    EXPECT_EQ(holder.published, (std::vector<int>{1, 2}));
}

TEST(FlowStatePublishing, BackGoesToTheEntryBeforeOrAsksOnTheFirst)
{
    FakeNavigator navigator;
    QWidget window;
    window.resize(450, 700);
    // A second entry under the screen gives the navigator something to return to. Both widgets
    // belong to the window, which deletes them.
    auto *below = new QWidget(&window);
    auto *screen = new QWidget(&window);
    navigator.push(below);
    navigator.push(screen);
    window.show();
    ProbeFlowHolder holder;

    // From index 3 going back must act as a tap on entry 2 and leave the route alone.
    holder.setMenuIndex(3);
    holder.onGoBack(screen);
    EXPECT_EQ(holder.menuTaps, (std::vector<int>{2}));

    // There is no entry before the first one, so going back asks the user instead, and the list of
    // taps stays as it was.
    holder.setMenuIndex(0);
    holder.onGoBack(screen);
    EXPECT_EQ(holder.menuTaps, (std::vector<int>{2}));
    auto *question = window.findChild<CustomAlertDialog *>();
    ASSERT_TRUE(question);
    tapWidget(question->button(QStringLiteral("İptal")), QStringLiteral("İptal"));
    // Answering "İptal" closes the question without leaving the route.
    EXPECT_TRUE(navigator.popped.isEmpty());
    // Carries out pending deleteLater calls, so that a closed first dialog is gone before the
    // second question opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "Tamam" runs the page's own step first, then leaves the route.
    QStringList steps;
    // The step looks at the navigator while it runs. If the route had been left before it, the
    // list would hold "late", so the one check on steps covers the order as well.
    KitDialog *confirm = CubitForLojistikFisiEdit::showBackQuestion(screen, [&steps, &navigator] {
        steps.append(navigator.popped.isEmpty() ? "callonOkey" : "late");
    });
    ASSERT_TRUE(confirm);
    tapWidget(confirm->button(QStringLiteral("Tamam")), QStringLiteral("Tamam"));
    EXPECT_EQ(steps, QStringList{"callonOkey"});
    EXPECT_EQ(navigator.popped, (QList<QWidget *>{screen}));
}

} // namespace
