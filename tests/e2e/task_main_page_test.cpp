// The task main page opened by its route against the fake task service: what the loaded page,
// the empty state and the drawer show at each width, the cards, the calendar, the people, the
// row and card taps, and a page closed while its requests are held.
#include "app/features/gorev_yonetimi/end_drawer_widget.h"
#include "app/features/gorev_yonetimi/gorev_yonetimi_main_page.h"
#include "app/features/gorev_yonetimi/gorev_yonetimi_mixin.h"
#include "app/features/gorev_yonetimi/shimmer_card.h"
#include "app/features/gorev_yonetimi/single_situation_widget.h"
#include "app/features/gorev_yonetimi/single_task_card.h"
#include "app/features/gorev_yonetimi/task_calendar_model.h"
#include "app/features/gorev_yonetimi/task_list_model.h"
#include "app/features/gorev_yonetimi/tasks_in_progress.h"
#include "shared/ui/responsive_builder.h"
#include "tests/e2e/task_test_base.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// A person as the service sends one inside a task or a worker answer. The tests use the same
// reference and name together throughout, so a person met twice is the same entry both times.
boost::json::object person(qint64 reference, const char *name)
{
    return {{"reference", reference}, {"name", name}};
}

// Counts from MyClock::now() and not from the system time, so a task scripted 36 hours ahead is
// also 36 hours ahead for code that reads that clock. A negative offset gives a past time. The
// text carries local time without a zone, and the fraction of a second is dropped.
QString at(qint64 msFromNow)
{
    return QDateTime::fromMSecsSinceEpoch(MyClock::now() + msFromNow)
            .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

class TaskMainPageTest : public TaskScreenTest
{
protected:
    // The list of people is static and outlives a page, so names gathered by one test would show
    // up in the next one without this.
    TaskMainPageTest() { DrawerModel::personnels.clear(); }

    // The situation list and the in-progress list of a small warehouse.
    void scriptWarehouse()
    {
        const qint64 hour = 3'600'000;
        // The order of the answer differs from the order by date on purpose: 12 ends in 36 hours,
        // 123 has only a reminder in 2 hours, and 7 has neither a date nor people. A list that
        // keeps the answer's order and a calendar that sorts by date therefore give different
        // rows, and 7 covers the missing fields.
        boost::json::array active{{{"reference", 12},
                                   {"description", "Raf sayımı"},
                                   {"assigner", person(1, "Ali Kaya")},
                                   {"assignedTo", person(2, "Depo Sorumlusu")},
                                   {"endDate", at(36 * hour).toStdString()},
                                   {"lastModified", at(-3 * hour).toStdString()},
                                   {"taskStatus", 4}},
                                  {{"reference", 123},
                                   {"description", "Fatura kes"},
                                   {"assigner", person(2, "Depo Sorumlusu")},
                                   {"assignedTo", person(3, "Depocu")},
                                   {"reminderTime", at(2 * hour).toStdString()},
                                   {"taskStatus", 0}},
                                  {{"reference", 7}, {"description", "Koli bandı al"}}};
        boost::json::array inProgress;
        // The tasks 200 to 204 differ only in the first one, which has state 4 and priority 4,
        // while the rest have state 1 and priority 0. The card button test relies on cards 0 and 1
        // being unlike each other.
        for (int i = 0; i < 5; ++i) {
            inProgress.push_back({{"reference", 200 + i},
                                  {"description", "Sevkiyat hazırla " + std::to_string(i)},
                                  {"assigner", person(4, "Can Öz")},
                                  {"assignedTo", person(5, "Ece Tan")},
                                  {"taskStatus", i == 0 ? 4 : 1},
                                  {"priority", i == 0 ? 4 : 0},
                                  {"endDate", at(26 * hour).toStdString()}});
        }
        // The plain key answers a list request of any type that has no script of its own. The
        // in-progress request is answered by the narrower key below, so the page gets three rows
        // in one list and five in the other, and a newly chosen situation gets these three again.
        service.script(QStringLiteral("list"), FakeErpAnswer::json(active));
        service.script(QStringLiteral("list:in_progress"), FakeErpAnswer::json(inProgress));
        // Only three situations get a count. The drawer test expects a badge on exactly those
        // tiles.
        service.script(QStringLiteral("stat"),
                       FakeErpAnswer::json(boost::json::object{
                               {"countActive", 3}, {"countView", 1}, {"countAssigned", 12}}));
        service.script(QStringLiteral("worker"),
                       FakeErpAnswer::json(boost::json::object{
                               {"personnel", boost::json::array{person(2, "Depo Sorumlusu")}}}));
    }

    // The page through its route at `width` x `height`, once its lists have answered.
    GorevYonetimiMainPage *openPage(int width = 450, int height = 700, bool waitForLists = true)
    {
        // The size is set before the route is pushed, so the page is built in the layout of that
        // width from the start.
        fixture->root->resize(width, height);
        // The checks are EXPECT and not ASSERT because a function that returns a value can't
        // contain a fatal googletest assertion.
        EXPECT_TRUE(fixture->navigator()->pushNamed(QStringLiteral("/Gorev/AnaSayfa")));
        auto *page = qobject_cast<GorevYonetimiMainPage *>(fixture->navigator()->topPage());
        EXPECT_TRUE(page);
        // The dialogs reach the page through this shared key, so it has to point at the page just
        // opened and not at an earlier one.
        EXPECT_EQ(TaskAlertDialogs::key().data(), page);
        // Pass false when the lists are held or the sign-in is refused. The wait would then run
        // its full five seconds and fail the test.
        if (waitForLists) {
            EXPECT_TRUE(QTest::qWaitFor(
                    [&] {
                        const auto &s = page->mixin()->state();
                        // Exactly one worker request must be on record. A test that opens the page
                        // twice has to call clearRequests() in between, or the count is 2 and the
                        // wait fails. Both loading flags must be down too, since the two lists are
                        // answered separately.
                        return service.requestsOf(QStringLiteral("worker")).size() == 1
                               && !s.isListLoading && !s.isInProgressLoading;
                    },
                    5000));
        }
        settleWidgets();
        return page;
    }
    // The display text of each row in model order. In the calendar model a heading such as "Tarih
    // Verilmemiş" is a row of its own and is returned like the tasks.
    static QStringList rows(QAbstractItemModel *model)
    {
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data().toString();
        return texts;
    }
    // Tiles without a badge are left out, so a comparison with this list also proves that no other
    // tile carries one. A tile reads as "İzlediğim=1".
    static QStringList badges(EndDrawerWidget *drawer)
    {
        QStringList out;
        for (SingleSituationWidget *tile : drawer->tiles()) {
            if (tile->hasBadge())
                out << tile->title() + "=" + QString::number(tile->count());
        }
        return out;
    }
    // The held index of the list request of that type (only lists held).
    int heldList(const char *type) const
    {
        // The index runs over all recorded list requests, answered or not, and skips other
        // operations. With stat, list active, worker and list in_progress on record, "active"
        // gives 0 and "in_progress" gives 1. It matches the held index only while lists are the
        // one operation held, and is -1 if no request has that type.
        int index = 0;
        for (const FakeTaskRequest &r : service.requests()) {
            if (r.operation != QLatin1String("list"))
                continue;
            if (r.json->at("type") == type)
                return index;
            ++index;
        }
        return -1;
    }
    // Asks whether the widget would show once its window does, so the result doesn't depend on the
    // window being on screen. A null pointer counts as not shown, which lets a test pass in a
    // widget that the current layout lacks.
    static bool shown(QWidget *w) { return w && w->isVisibleTo(w->window()); }
    void tapRow(QListView *list, int row)
    {
        // Rows answered just now are laid out on the view's next turn.
        list->doItemsLayout();
        // The rectangle is in the coordinates of the list's viewport. Scrolling the page around
        // the list doesn't change it, so it is still right for the click at the end.
        const QRect r = list->visualRect(list->model()->index(row, 0));
        // A tap goes where the window shows the row: scroll the page to it first.
        for (QWidget *w = list->parentWidget(); w; w = w->parentWidget()) {
            // The search starts at the list's parent and stops at the first scroll area whose
            // content holds the list. Without such an area nothing is scrolled and the click
            // follows directly.
            auto *area = qobject_cast<QScrollArea *>(w);
            if (area && area->widget() && area->widget()->isAncestorOf(list)) {
                // ensureVisible() expects a point of the scrolled content, so the row's centre is
                // mapped from the viewport to that widget first. The vertical margin of one row
                // height brings the whole row into view and not just its middle.
                const QPoint at = list->viewport()->mapTo(area->widget(), r.center());
                area->ensureVisible(at.x(), at.y(), 10, r.height());
                settleWidgets();
                break;
            }
        }
        // Item views handle the mouse on their viewport, so the click is sent there and not to the
        // list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(TaskMainPageTest, TheLoadedPageOnAHandheld)
{
    scriptWarehouse();
    GorevYonetimiMainPage *page = openPage();
    EXPECT_EQ(page->responsive()->currentLayout(), ResponsiveBuilder::Layout::mobile);
    EXPECT_EQ(page->dateHeader()->text(), page->mixin()->dateHeader());
    EXPECT_EQ(page->listHeader()->text(), "Aktif Görevler");
    EXPECT_FALSE(shown(page->emptyList()));
    EXPECT_FALSE(shown(page->listProgress()));
    // The list in the answer's order, each row "reference: description".
    EXPECT_THAT(rows(page->taskModel()),
                ElementsAre("12: Raf sayımı", "123: Fatura kes", "7: Koli bandı al"));
    // The list is as tall as its three rows together, so it has nothing to scroll by itself on a
    // handheld and the page around it does the scrolling.
    EXPECT_EQ(page->taskList()->height(),
              3 * page->taskList()->visualRect(page->taskModel()->index(0, 0)).height());
    // On a handheld the calendar follows the list: by key date, then the undated one.
    EXPECT_THAT(
            rows(page->calendarModel()),
            ElementsAre(
                    "123: Fatura kes", "12: Raf sayımı", "Tarih Verilmemiş", "7: Koli bandı al"));
    // Row 3 is task 7, below the heading in row 2. Without a date its label and time have to be
    // empty texts.
    EXPECT_EQ(page->calendarModel()->index(3, 0).data(TaskCalendarModel::LabelRole), "");
    EXPECT_EQ(page->calendarModel()->index(3, 0).data(TaskCalendarModel::TimeRole), "");
    TasksInProgress *strip = page->inProgress();
    EXPECT_TRUE(shown(strip->cards()));
    EXPECT_EQ(strip->model()->rowCount(), 5);
    EXPECT_EQ(SingleTaskCard::colorFor(4), SingleTaskCard::colorFor(0));
    EXPECT_NE(SingleTaskCard::colorFor(1), SingleTaskCard::colorFor(0));
    saveScreenshot(fixture->root, QStringLiteral("task_main_loaded_450"));
}

TEST_F(TaskMainPageTest, CardMarksStateAndDateLine)
{
    // The marks and the date line come from static functions of a bare task, so no page is opened
    // and no request is sent here.
    TaskModel task;
    EXPECT_TRUE(SingleTaskCard::marksOf(task).isEmpty()) << "priority and impact 2";
    // Only the priority moves away from its default. The impact is still 2 and adds no mark, so
    // the result is the single down arrow.
    task.priority = 0;
    EXPECT_THAT(SingleTaskCard::marksOf(task),
                ElementsAre(SingleTaskCard::Mark{"arrow_downward", QColor(0xFF1B5E20)}));
    // With both values off their default the priority mark comes first and the star second.
    // ElementsAre checks this order as well.
    task.priority = 4;
    task.impact = 1;
    EXPECT_THAT(SingleTaskCard::marksOf(task),
                ElementsAre(SingleTaskCard::Mark{"arrow_upward", QColor(0xFFE53935)},
                            SingleTaskCard::Mark{"star", QColor(0xFF0D47A1)}));

    // A task with neither a reminder nor an end date has no date line at all, and the empty
    // optional says so.
    EXPECT_FALSE(SingleTaskCard::dateLineOf(task));
    // The time is taken from MyClock, the same base as at(), and lies 36 hours ahead. That is more
    // than a day but is still given in hours, as "36 Saat".
    const QDateTime soon = QDateTime::fromMSecsSinceEpoch(MyClock::now() + 36 * 3'600'000LL);
    task.reminderTime = soon;
    std::optional<SingleTaskCard::DateLine> line = SingleTaskCard::dateLineOf(task);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->icon, "notifications");
    // The month names are spelled out here so that the expected text stays Turkish whatever the
    // locale of the machine. QDate::month() starts at 1, hence the index minus one.
    const QStringList months{"Ocak",
                             "Şubat",
                             "Mart",
                             "Nisan",
                             "Mayıs",
                             "Haziran",
                             "Temmuz",
                             "Ağustos",
                             "Eylül",
                             "Ekim",
                             "Kasım",
                             "Aralık"};
    EXPECT_EQ(line->date,
              QString::number(soon.date().day()) + ' ' + months.at(soon.date().month() - 1));
    EXPECT_EQ(line->remaining, "36 Saat");
    // The end date wins over the reminder that is still set, and the icon changes with it. It lies
    // 36 hours and 3 days ahead, 108 hours or 4.5 days, which is cut down to "4 Gün" and not
    // rounded up.
    task.endDate = soon.addDays(3);
    line = SingleTaskCard::dateLineOf(task);
    EXPECT_EQ(line->icon, "calendar");
    EXPECT_EQ(line->remaining, "4 Gün");
    // A passed end date gives "Gecikmiş" in place of a remaining time, although the reminder still
    // lies ahead. The date text has no year, so 5 March 2024 reads "5 Mart".
    task.endDate = QDateTime(QDate(2024, 3, 5), QTime(9, 0));
    line = SingleTaskCard::dateLineOf(task);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->date, "5 Mart");
    EXPECT_EQ(line->remaining, "Gecikmiş");
}

TEST_F(TaskMainPageTest, TheCardButtonsAndARowOpenTheDialogs)
{
    scriptWarehouse();
    GorevYonetimiMainPage *page = openPage();
    // Each load gets task 12 as its answer, whichever reference was asked for. That is why the
    // checks below read the body of the request and not the content of the dialog.
    service.script(QStringLiteral("load"), task12());
    QListView *cards = page->inProgress()->cards();
    // Card 1 is in state 1: no completion button where card 0 (state 4) has one.
    const QRect second = cards->visualRect(cards->model()->index(1, 0));
    // The button's place is computed from the rectangle of the card's row, so the test can click
    // where card 1 would have its button and show that nothing reacts there.
    QTest::mouseClick(cards->viewport(),
                      Qt::LeftButton,
                      {},
                      SingleTaskCard::completeButtonRect(second).center());
    // Gives a wrongly opened dialog the time to appear. Without it the check below would pass
    // before anything could have happened.
    idle();
    EXPECT_FALSE(dialog(QStringLiteral("taskStateDialog")));
    const QRect first = cards->visualRect(cards->model()->index(0, 0));
    QTest::mouseClick(cards->viewport(),
                      Qt::LeftButton,
                      {},
                      SingleTaskCard::completeButtonRect(first).center());
    KitDialog *form = waitForDialog(QStringLiteral("taskStateDialog"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->button(QStringLiteral("Tamamla")));
    // Each dialog is closed and the widgets are settled before the next tap, so that the next wait
    // can't find the dialog of the previous step.
    form->closeWith();
    settleWidgets();

    QTest::mouseClick(
            cards->viewport(), Qt::LeftButton, {}, SingleTaskCard::openButtonRect(first).center());
    ASSERT_TRUE(waitForDialog(QStringLiteral("taskUpdateDialog")));
    // The list delivers the reference as the number 200, while the load request sends it as text.
    EXPECT_EQ(lastBody(QStringLiteral("load")), R"({"method":"load","reference":"200"})");
    dialog(QStringLiteral("taskUpdateDialog"))->closeWith();
    settleWidgets();

    // Row 1 of the list is task 123 in the answer's order. In the calendar the same task is row 0.
    tapRow(page->taskList(), 1);
    ASSERT_TRUE(waitForDialog(QStringLiteral("taskUpdateDialog")));
    EXPECT_EQ(lastBody(QStringLiteral("load")), R"({"method":"load","reference":"123"})");
    dialog(QStringLiteral("taskUpdateDialog"))->closeWith();
    settleWidgets();

    // A calendar entry opens its task; the heading (between the tasks 12 and 7) opens nothing.
    const auto loadsOf = [this](const char *reference) {
        int n = 0;
        for (const FakeTaskRequest &r : service.requestsOf(QStringLiteral("load")))
            n += r.json->at("reference") == reference;
        return n;
    };
    // The calendar rows are 123, 12, the heading and 7, so row 2 is the heading and row 3 the
    // undated task.
    tapRow(page->calendar(), 2);
    idle();
    EXPECT_EQ(loadsOf("12") + loadsOf("7"), 0);
    EXPECT_FALSE(dialog(QStringLiteral("taskUpdateDialog")));
    tapRow(page->calendar(), 3);
    ASSERT_TRUE(waitForDialog(QStringLiteral("taskUpdateDialog")));
    EXPECT_EQ(lastBody(QStringLiteral("load")), R"({"method":"load","reference":"7"})");
}

TEST_F(TaskMainPageTest, AWiderWindowLaysThePageOutAgainWithItsListsAndSearch)
{
    scriptWarehouse();
    GorevYonetimiMainPage *page = openPage();
    // The search matches part of a reference: "12" keeps 12 and 123 and drops 7.
    QTest::keyClicks(page->searchField(), QStringLiteral("12"));
    // The drawer is open before the window grows, so that its overlay has to follow the new size.
    page->openDrawer();
    fixture->root->resize(1200, 800);
    settleWidgets();
    ASSERT_EQ(page->responsive()->currentLayout(), ResponsiveBuilder::Layout::desktop);
    EXPECT_EQ(page->searchField()->text(), "12");
    // The new layout must take over both the text of the search and its effect. A rebuilt list
    // that showed three rows under the text "12" would be wrong.
    EXPECT_THAT(rows(page->taskModel()), ElementsAre("12: Raf sayımı", "123: Fatura kes"));
    EXPECT_EQ(page->inProgress()->model()->rowCount(), 5);
    // For each task the assignee comes before the assigner, and a repeated name is skipped. Task
    // 12 gives "Depo Sorumlusu" and "Ali Kaya", then 123 adds "Depocu", as its assigner is already
    // there. The people of the in-progress tasks are not in this panel.
    EXPECT_THAT(page->sidePanel()->names(), ElementsAre("Depo Sorumlusu", "Ali Kaya", "Depocu"));
    EXPECT_EQ(page->findChild<QWidget *>(QStringLiteral("drawerOverlay"))->geometry(),
              page->rect());
}

TEST_F(TaskMainPageTest, ATapBesideTheFieldsTakesTheFocusFromTheSearch)
{
    GorevYonetimiMainPage *page = openPage();
    page->searchField()->setFocus();
    QTest::keyClicks(page->searchField(), QStringLiteral("ra"));
    // Makes sure that the field really has the focus, as the loss checked below would otherwise
    // prove nothing.
    ASSERT_TRUE(page->searchField()->hasFocus());
    // The tap lands on a plain label. The focus must leave the search all the same, and the typed
    // text must stay.
    QTest::mouseClick(page->dateHeader(), Qt::LeftButton);
    settleWidgets();
    EXPECT_FALSE(page->searchField()->hasFocus());
    EXPECT_EQ(page->searchField()->text(), "ra");
}

TEST_F(TaskMainPageTest, TheDrawerChoosesASituationAndStaysOpen)
{
    scriptWarehouse();
    GorevYonetimiMainPage *page = openPage();
    QTest::mouseClick(page->menuButton(), Qt::LeftButton);
    settleWidgets();
    ASSERT_TRUE(page->isDrawerOpen());
    EndDrawerWidget *drawer = page->drawer();
    EXPECT_THAT(badges(drawer), ElementsAre("Aktif Görevler=3", "İzlediğim=1", "Atadığım=12"));
    EXPECT_TRUE(drawer->tiles().first()->isActive());
    // The people of the situation list, then those of the in-progress list.
    EXPECT_THAT(drawer->names(),
                ElementsAre("Depo Sorumlusu", "Ali Kaya", "Depocu", "Ece Tan", "Can Öz"));
    (void)QTest::qWaitFor([] { return false; }, 300); // the panel slides in
    saveScreenshot(fixture->root, QStringLiteral("task_main_drawer_450"));

    // From here on the record holds only what the tap on the tile sends, which the comparison of
    // all operations below depends on.
    service.clearRequests();
    // Replaces the plain list answer with an empty one. The narrower in-progress script stays in
    // place, but that list isn't asked for again.
    service.script(QStringLiteral("list"), FakeErpAnswer::json(boost::json::array{}));
    QTest::mouseClick(drawer->tiles().at(1), Qt::LeftButton);
    ASSERT_TRUE(waitForRequests(QStringLiteral("list"), 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->mixin()->state().isListLoading; }, 5000));
    idle();
    settleWidgets();
    // Choosing a situation reads that one list. The counts, the people and the in-progress list
    // are not requested anew.
    EXPECT_THAT(service.operations(), ElementsAre("list"));
    EXPECT_EQ(lastBody(QStringLiteral("list")), R"({"method":"list","type":"viewed"})");
    EXPECT_EQ(page->listHeader()->text(), "İzlediğim Görevler");
    EXPECT_TRUE(shown(page->emptyList()));
    EXPECT_TRUE(page->isDrawerOpen());
    // The second tile, "İzlediğim", is now the active one. The drawer is fetched from the page
    // again and not through the earlier pointer.
    EXPECT_TRUE(page->drawer()->tiles().at(1)->isActive());

    // A tap beside the panel closes it.
    QTest::mouseClick(page->findChild<QWidget *>(QStringLiteral("drawerOverlay")),
                      Qt::LeftButton,
                      {},
                      QPoint(10, 300));
    EXPECT_FALSE(page->isDrawerOpen());
}

TEST_F(TaskMainPageTest, PeopleOfTheSidePanelAndOfTheDrawer)
{
    // A→B and B→C in the situation list, D→E in progress.
    boost::json::array active{{{"reference", 1},
                               {"description", "x"},
                               {"assigner", person(1, "A")},
                               {"assignedTo", person(2, "B")}},
                              {{"reference", 2},
                               {"description", "y"},
                               {"assigner", person(2, "B")},
                               {"assignedTo", person(3, "C")}}};
    boost::json::array inProgress{{{"reference", 3},
                                   {"description", "z"},
                                   {"assigner", person(4, "D")},
                                   {"assignedTo", person(5, "E")}}};
    service.script(QStringLiteral("list:active"), FakeErpAnswer::json(active));
    service.script(QStringLiteral("list:in_progress"), FakeErpAnswer::json(inProgress));
    GorevYonetimiMainPage *page = openPage(1200, 800);
    ASSERT_EQ(page->responsive()->currentLayout(), ResponsiveBuilder::Layout::desktop);
    ASSERT_TRUE(page->sidePanel());
    // The wide layout has the side panel and no menu button, so the pointer is null here and the
    // drawer is opened by a direct call.
    EXPECT_FALSE(page->menuButton());
    // The first task gives its assignee B and then its assigner A. The second gives C, and its
    // assigner B is already listed. D and E belong to the in-progress list and appear only in the
    // drawer, again with the assignee first.
    EXPECT_THAT(page->sidePanel()->names(), ElementsAre("B", "A", "C"));
    page->openDrawer();
    EXPECT_THAT(page->drawer()->names(), ElementsAre("B", "A", "C", "E", "D"));
}

TEST_F(TaskMainPageTest, PlaceholdersAndTheProgressShowOnlyWhileLoading)
{
    // Holds both list requests, active and in progress, which makes two held ones. The other
    // operations are answered as usual.
    service.hold(QStringLiteral("list"));
    GorevYonetimiMainPage *page = openPage(450, 700, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.heldCount() == 2; }, 5000));
    settleWidgets();
    EXPECT_TRUE(shown(page->listProgress()));
    EXPECT_FALSE(shown(page->emptyList()));
    EXPECT_TRUE(shown(page->inProgress()->placeholders()));
    // The pointers are collected while loading and used again after the answer. The placeholders
    // therefore have to be hidden and stopped, not deleted, when the list arrives.
    const QList<ShimmerCard *> shimmers = page->inProgress()->findChildren<ShimmerCard *>();
    EXPECT_EQ(shimmers.size(), TasksInProgress::placeholderCount);
    EXPECT_TRUE(shimmers.first()->isAnimating());

    // The in-progress list is answered first and alone, to show that the two loading states are
    // independent: the strip already shows its note while the main list still shows its progress.
    service.release(heldList("in_progress"), FakeErpAnswer::json(boost::json::array{}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->mixin()->state().isInProgressLoading; }, 5000));
    settleWidgets();
    EXPECT_FALSE(shown(page->inProgress()->placeholders()));
    EXPECT_FALSE(shimmers.first()->isAnimating());
    EXPECT_TRUE(shown(page->inProgress()->emptyNote()));
    EXPECT_TRUE(shown(page->listProgress()));
    service.release(heldList("active"), FakeErpAnswer::json(boost::json::array{}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->mixin()->state().isListLoading; }, 5000));
    settleWidgets();
    EXPECT_FALSE(shown(page->listProgress()));
    EXPECT_TRUE(shown(page->emptyList()));
}

TEST_F(TaskMainPageTest, SearchFieldFiltersAndANewSituationShowsItsListUnfiltered)
{
    scriptWarehouse();
    GorevYonetimiMainPage *page = openPage();
    // Typed in capitals although the task is called "Raf sayımı", so the match must ignore case.
    // The calendar is filtered along with the list.
    QTest::keyClicks(page->searchField(), QStringLiteral("RAF"));
    settleWidgets();
    EXPECT_THAT(rows(page->taskModel()), ElementsAre("12: Raf sayımı"));
    EXPECT_THAT(rows(page->calendarModel()), ElementsAre("12: Raf sayımı"));

    // Situation 5 is "Atadığım". It is chosen through the mixin and not by a tap, so the drawer
    // plays no part here.
    page->mixin()->selectSituation(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->mixin()->state().isListLoading; }, 5000));
    settleWidgets();
    // The field keeps its text, yet the new list is shown whole. The plain list script answers
    // this situation too, so all three tasks are there, and a filter still in force would have
    // left one.
    EXPECT_EQ(page->searchField()->text(), "RAF");
    EXPECT_EQ(page->taskModel()->rowCount(), 3);
    EXPECT_EQ(page->listHeader()->text(), "Atadığım Görevler");
}

TEST_F(TaskMainPageTest, WithoutTheTaskRightThePageIsEmptyAndItsRefreshSendsNothing)
{
    // Without a session the page has to sign in first, and that sign-in is answered with the fault
    // for a missing right.
    tasks().sessionId.reset();
    service.script(FakeTaskService::signIn,
                   FakeTaskService::faultAnswer(500, KavrentoSoapClient::noRightReason));
    // The lists are never requested in this case, so openPage() must not wait for them.
    GorevYonetimiMainPage *page = openPage(450, 700, false);
    ASSERT_TRUE(waitForSnack(KavrentoSoapClient::noRightText, MessageTypes::error));
    settleWidgets();
    EXPECT_TRUE(shown(page->emptyList()));
    EXPECT_EQ(page->emptyList()->text(), "Görev Bulunamadı");
    EXPECT_TRUE(shown(page->inProgress()->emptyNote()));
    QStringList notes;
    for (QLabel *label : page->inProgress()->emptyNote()->findChildren<QLabel *>())
        notes << label->text();
    EXPECT_THAT(notes, ElementsAre("Tebrikler!", "Bekleyen Aktif Göreviniz Yok"));
    EXPECT_EQ(page->calendarModel()->rowCount(), 0);

    QAction *refresh = page->searchField()->findChild<QAction *>(QStringLiteral("taskRefresh"));
    ASSERT_TRUE(refresh);
    // The refresh must not start a second sign-in or a list request. The record is not cleared, so
    // the single sign-in is the one of the opening.
    refresh->trigger();
    idle();
    EXPECT_THAT(service.operations(), ElementsAre(FakeTaskService::signIn));
    (void)QTest::qWaitFor(
            [this] {
                // Returning false keeps the wait going for its full time, and each poll moves the
                // clock on, so that what was timed by it has run out before the screenshot.
                clock.advance(500);
                return false;
            },
            2500);
    saveScreenshot(fixture->root, QStringLiteral("task_main_empty_450"));

    page->openDrawer();
    EXPECT_TRUE(badges(page->drawer()).isEmpty());
    EXPECT_TRUE(page->drawer()->names().isEmpty());
}

TEST_F(TaskMainPageTest, AnswersAfterThePageClosedShowNothing)
{
    // Three operations make four held requests, because the list is asked for twice, once per
    // type.
    for (const char *operation : {"stat", "list", "worker"})
        service.hold(QString::fromLatin1(operation));
    // The page is deleted during this test. A QPointer turns null at that moment, which the wait
    // below uses, where a plain pointer would dangle.
    QPointer<GorevYonetimiMainPage> page = openPage(450, 700, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.heldCount() == 4; }, 5000));
    fixture->navigator()->pop();
    settleWidgets();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.isNull(); }, 3000));
    // Taken after the page is gone and before any answer arrives, so a later difference can only
    // come from the late answers.
    const int before = int(snacks.size());
    // Released from the last to the first, so the indexes still to come are right even if a
    // release closes the gap behind it. All four answers are exceptions, the kind that would
    // otherwise lead to a message.
    for (int i = 3; i >= 0; --i)
        service.release(i, FakeTaskService::exceptionAnswer("Geç kaldı"));
    idle();
    (void)QTest::qWaitFor(
            [this] {
                clock.advance(500);
                return false;
            },
            500);
    EXPECT_EQ(snacks.size(), before);
}

TEST_F(TaskMainPageTest, ScreensAtTabletAndDesktopWidths)
{
    for (const int width : {800, 1200}) {
        // Scripted anew in each round, so the dates are counted from the current time of the
        // clock.
        scriptWarehouse();
        GorevYonetimiMainPage *page = openPage(width, 800);
        EXPECT_EQ(page->responsive()->currentLayout(),
                  width == 800 ? ResponsiveBuilder::Layout::tablet
                               : ResponsiveBuilder::Layout::desktop);
        // The calendar stands beside the list.
        EXPECT_LT(page->calendar()->mapTo(page, QPoint()).x(),
                  page->taskList()->mapTo(page, QPoint()).x());
        saveScreenshot(fixture->root, QStringLiteral("task_main_loaded_%1").arg(width));
        page->openDrawer();
        (void)QTest::qWaitFor([] { return false; }, 300);
        saveScreenshot(fixture->root, QStringLiteral("task_main_drawer_%1").arg(width));
        page->closeDrawer();
        fixture->navigator()->pop();
        settleWidgets();
        // openPage() expects exactly one worker request, so the record of this round has to go
        // before the next page opens.
        service.clearRequests();
    }
    // An empty plain list alone isn't enough for the empty page. The narrower in-progress script
    // would still deliver five tasks, so all scripts are dropped first.
    service.clearScripts();
    service.script(QStringLiteral("list"), FakeErpAnswer::json(boost::json::array{}));
    for (const int width : {800, 1200}) {
        openPage(width, 800);
        saveScreenshot(fixture->root, QStringLiteral("task_main_empty_%1").arg(width));
        fixture->navigator()->pop();
        settleWidgets();
        service.clearRequests();
    }
}

} // namespace
