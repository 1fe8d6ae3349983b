// Task management in the real program (app.so through the engine, offscreen) against the fake
// ERP server and the fake task service: from the home menu's task tile to the loaded main page,
// a new task, a task started and then deleted from its update dialog, and back to the home menu,
// from where the page opens again on the first situation.
#include "tests/support/fake_task_service.h"
#include "tests/support/program_road.h"
#include "tests/support/request_settle.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QListView>

#include <gmock/gmock.h>

namespace {

using ::testing::UnorderedElementsAre;

// The same task in the state the test needs: 2 when it is listed and loaded, 4 once it has been
// started. The 4 in "nstates" is also the number that the start step sends as its action.
boost::json::object task12(int status)
{
    return {{"reference", 12},
            {"description", "Raf sayımı"},
            {"assigner", {{"reference", 1}, {"name", "Ali Kaya"}}},
            {"assignedTo", {{"reference", 2}, {"name", "Ayşe Demir"}}},
            {"taskStatus", status},
            {"nstates", boost::json::array{4}}};
}

class TaskMainProgramTest : public ProgramRoadTest
{
protected:
    // The service must be listening before its address is read, and the variable must be set
    // before a test calls startApp(), since the program takes the address from its environment.
    // The credentials are those of the ERP session, so the user who logs in there is accepted here
    // too.
    void SetUp() override
    {
        ProgramRoadTest::SetUp();
        ASSERT_TRUE(tasks.start());
        tasks.setCredentials(FakeErpSession::userName, FakeErpSession::password);
        qputenv("LUPRADIN_TASK_SERVICE_URL", tasks.baseUrl().toUtf8());
    }
    // The variable belongs to the process and would otherwise still name this stopped service for
    // the tests that follow.
    void TearDown() override { qunsetenv("LUPRADIN_TASK_SERVICE_URL"); }

    // An open dialog of the program by its name.
    QWidget *dialog(const QString &name) const
    {
        // More than one widget can carry the name, for example a closed dialog that isn't deleted
        // yet, so only a visible one counts. The result is null if there is none.
        for (QWidget *w : view->window()->findChildren<QWidget *>(name)) {
            if (w->isVisible())
                return w;
        }
        return nullptr;
    }
    QWidget *waitForDialog(const QString &name) const
    {
        (void)QTest::qWaitFor([&] { return dialog(name) != nullptr; }, 8000);
        // A short pause after the dialog appears, then a fresh lookup, so the caller doesn't get a
        // pointer from before the pause. After a timeout the result is null and the caller has to
        // check it.
        QTest::qWait(50);
        return dialog(name);
    }
    // Finds a visible button by its text or its object name. The parent must not be null, while
    // the result may be, as a dialog can show its buttons only after its task has loaded.
    static QAbstractButton *buttonIn(QWidget *parent, const QString &text)
    {
        for (QAbstractButton *b : parent->findChildren<QAbstractButton *>()) {
            if (b->isVisible() && (b->text() == text || b->objectName() == text))
                return b;
        }
        return nullptr;
    }
    // Counts since the last clearRequests(), not since the start of the test.
    int countOf(const QString &operation) const { return int(tasks.requestsOf(operation).size()); }
    QListView *taskList() const { return onTop<QListView>("taskList"); }
    bool waitForCard(const QString &text)
    {
        // The whole text of a message has to match, not a part of it.
        return QTest::qWaitFor([&] { return cardTexts().contains(text); }, 8000);
    }
    void openTaskPage()
    {
        QWidget *t = nullptr;
        // The condition also stores the tile it finds, so the pointer is set once the wait
        // succeeds. A failed ASSERT in this helper leaves only the helper, and the test itself
        // goes on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (t = tile("gorev")) != nullptr; }, 3000));
        QTest::qWait(1200); // the tiles slide in
        QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(t->width() / 2, t->height() / 2));
        ASSERT_TRUE(waitForTop("GorevYonetimiMainPage")) << qPrintable(topName());
    }
    void tapRow(int row)
    {
        QListView *list = taskList();
        ASSERT_TRUE(list);
        QTest::mouseClick(list->viewport(),
                          Qt::LeftButton,
                          {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }

    // One service runs for the whole test, so both its scripts and its record carry over from step
    // to step. Each step clears the record just before the action whose requests it counts.
    FakeTaskService tasks;
};

TEST_F(TaskMainProgramTest, TheTaskTileLeadsThroughANewTaskAStartAndADeletion)
{
    // The permission puts the task tile, found by its code "gorev", on the home menu.
    session.setPermissions({{{"code", "gorev"}, {"cap", "Görev Yönetimi"}, {"level", 1}}});
    // Only the active list has a task. The plain key answers the other types, in-progress and
    // viewed, with an empty list.
    tasks.script("list:active", FakeErpAnswer::json(boost::json::array{task12(2)}));
    tasks.script("list", FakeErpAnswer::json(boost::json::array{}));
    tasks.script("stat", FakeErpAnswer::json(boost::json::object{{"countActive", 1}}));
    tasks.script("worker",
                 FakeErpAnswer::json(boost::json::object{
                         {"personnel",
                          boost::json::array{{{"reference", 2}, {"name", "Ayşe Demir"}}}}}));
    tasks.script("load", FakeErpAnswer::json(task12(2)));
    startApp();
    walkToTheHomeMenu();
    openTaskPage();

    // The page signs in and loads.
    ASSERT_TRUE(QTest::qWaitFor([&] { return taskList() && taskList()->model()->rowCount() == 1; },
                                8000));
    // The page asks for four answers but signs in just once for all of them.
    EXPECT_EQ(tasks.signInCount(), 1);
    EXPECT_EQ(taskList()->model()->index(0, 0).data().toString(), "12: Raf sayımı");
    EXPECT_THAT(texts("taskListHeader"), ::testing::ElementsAre("Aktif Görevler"));
    shoot("task_main_program_loaded");

    // "Yeni Görev" saves a task, and the page asks for its four answers again.
    QAbstractButton *create = onTop<QAbstractButton>("newTaskButton");
    ASSERT_TRUE(create);
    create->click();
    QWidget *createDialog = waitForDialog("taskCreateDialog");
    ASSERT_TRUE(createDialog);
    // The two fields are built differently: the description name belongs to a widget that contains
    // the line edit, while the assignee name belongs to the line edit itself.
    QWidget *description = createDialog->findChild<QWidget *>("Görev Açıklaması");
    ASSERT_TRUE(description && description->findChild<QLineEdit *>());
    description->findChild<QLineEdit *>()->setText("Koli say");
    auto *assignee = createDialog->findChild<QLineEdit *>("Görev Atanacak Personel");
    ASSERT_TRUE(assignee);
    // The suggestions come from this request, so its answer must be in place before the first key
    // is typed.
    tasks.script("ws.getPage",
                 FakeErpAnswer::json(
                         boost::json::array{{{"reference", 2}, {"fullName", "Ayşe Demir"}}}));
    assignee->setFocus();
    // Typed as keys and not set as text, so the field sees the input of a user, which is what
    // brings up the suggestions.
    QTest::keyClicks(assignee, "Ay");
    QAbstractItemView *suggestions = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // The list is looked for in the program's window and among the top-level windows,
                // and taken only once it is visible and holds its one row.
                for (auto *v :
                     view->window()->findChildren<QAbstractItemView *>("personSuggestions"))
                    if (v->isVisible() && v->model()->rowCount() == 1)
                        suggestions = v;
                // The popup is a window of its own.
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *v = qobject_cast<QAbstractItemView *>(w);
                        v && v->objectName() == "personSuggestions" && v->isVisible()
                        && v->model()->rowCount() == 1)
                        suggestions = v;
                return suggestions != nullptr;
            },
            8000));
    QTest::mouseClick(suggestions->viewport(),
                      Qt::LeftButton,
                      {},
                      suggestions->visualRect(suggestions->model()->index(0, 0)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return assignee->text() == "Ayşe Demir"; }, 3000))
            << qPrintable(assignee->text());
    // Saved before the record is cleared and checked further down. One request each shows that
    // neither the opening nor the dialog made the page load twice.
    const int statsBefore = countOf("stat");
    const int workersBefore = countOf("worker");
    tasks.clearRequests();
    QAbstractButton *save = buttonIn(createDialog, "Kaydet");
    ASSERT_TRUE(save);
    // The choice takes effect one turn of the event loop after the field shows the name.
    QTest::qWait(100);
    save->click();
    ASSERT_TRUE(waitForCard("Görev Başarıyla Atandı!"))
            << qPrintable(cardTexts().join("|")) << qPrintable(tasks.operations().join(","));
    ASSERT_TRUE(QTest::qWaitFor([&] { return countOf("worker") == 1; }, 8000));
    EXPECT_EQ(countOf("save"), 1);
    EXPECT_EQ(countOf("stat"), 1);
    // Two, because a reload reads the active and the in-progress list.
    EXPECT_EQ(countOf("list"), 2);
    EXPECT_EQ(statsBefore, 1);
    EXPECT_EQ(workersBefore, 1);
    EXPECT_FALSE(dialog("taskCreateDialog"));

    // A row opens the update dialog; "Başlat" moves the task.
    tasks.script("state", FakeErpAnswer::json(task12(4)));
    tapRow(0);
    QWidget *update = waitForDialog("taskUpdateDialog");
    ASSERT_TRUE(update);
    // The dialog can be visible before its task has loaded, so the test waits for the button and
    // not just for the dialog.
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonIn(update, "Başlat") != nullptr; }, 8000));
    buttonIn(update, "Başlat")->click();
    // The button in the update dialog only opens this second dialog. The request is sent by the
    // "Başlat" in there, which is why the record is cleared between the two clicks.
    QWidget *state = waitForDialog("taskStateDialog");
    ASSERT_TRUE(state);
    tasks.clearRequests();
    buttonIn(state, "Başlat")->click();
    ASSERT_TRUE(waitForCard("Görev Başlatıldı"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog("taskUpdateDialog"); }, 5000));
    EXPECT_EQ(countOf("state"), 1);
    const boost::json::object sent = *tasks.requestsOf("state").front().json;
    EXPECT_EQ(sent.at("reference"), 12);
    EXPECT_EQ(sent.at("action"), 4);
    // Waits for the reload that follows the start, so that its requests don't fall into the count
    // of the deletion.
    ASSERT_TRUE(QTest::qWaitFor([&] { return countOf("worker") == 1; }, 8000));

    // "Sil" and "Evet" delete it.
    tasks.script("delete", FakeErpAnswer::json(boost::json::object{{"result", true}}));
    // The list script still answers with task 12, so row 0 is there to be tapped again.
    tapRow(0);
    update = waitForDialog("taskUpdateDialog");
    ASSERT_TRUE(update);
    ASSERT_TRUE(QTest::qWaitFor([&] { return buttonIn(update, "Sil") != nullptr; }, 8000));
    buttonIn(update, "Sil")->click();
    QWidget *confirm = waitForDialog("taskDeleteDialog");
    ASSERT_TRUE(confirm);
    tasks.clearRequests();
    buttonIn(confirm, "Evet")->click();
    ASSERT_TRUE(waitForCard("Görev Başarıyla Silindi"));
    EXPECT_EQ(countOf("delete"), 1);
    EXPECT_EQ(tasks.requestsOf("delete").front().json->at("reference"), 12);
    // The lists are read once more, after the deletion.
    ASSERT_TRUE(QTest::qWaitFor([&] { return countOf("worker") >= 1; }, 8000));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(countOf("stat"), 1);
    EXPECT_EQ(countOf("list"), 2);
    EXPECT_EQ(countOf("worker"), 1);

    // Another situation, then back to the home menu: the page opens on the first one again.
    for (QWidget *d : {dialog("taskUpdateDialog")})
        if (d)
            if (QAbstractButton *close = buttonIn(d, "İptal"))
                close->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog("taskUpdateDialog"); }, 5000));
    onTop<QAbstractButton>("taskMenuButton")->click();
    QTest::qWait(300);
    QWidget *viewed = nullptr;
    // All situation tiles share one object name, so the right one is told by its accessible name.
    for (QWidget *tileWidget : top()->findChildren<QWidget *>("situationTile"))
        if (tileWidget->isVisible() && tileWidget->accessibleName() == "İzlediğim")
            viewed = tileWidget;
    ASSERT_TRUE(viewed);
    tasks.clearRequests();
    QTest::mouseClick(viewed, Qt::LeftButton);
    // The viewed list falls back to the plain empty answer, so the empty text is the sign that the
    // new list has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts("taskListEmpty").size() == 1; }, 5000));
    EXPECT_THAT(texts("taskListHeader"), ::testing::ElementsAre("İzlediğim Görevler"));
    EXPECT_EQ(countOf("list"), 1);
    onTop<QAbstractButton>("taskPageBack")->click();
    ASSERT_TRUE(waitForTop("HomePageScreen"));
    // Also sets the count of sign-ins back to zero, which the check on the kept session below
    // needs.
    tasks.clearRequests();
    openTaskPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return countOf("worker") == 1; }, 8000));
    // The page was left on "İzlediğim". A new opening starts with the first situation and doesn't
    // take over the earlier choice.
    EXPECT_THAT(texts("taskListHeader"), ::testing::ElementsAre("Aktif Görevler"));
    QStringList types;
    for (const FakeTaskRequest &r : tasks.requestsOf("list"))
        types << QString::fromStdString(std::string(r.json->at("type").as_string()));
    // Both lists must be asked for, but the order in which the two requests arrive doesn't matter.
    EXPECT_THAT(types, UnorderedElementsAre("active", "in_progress"));
    EXPECT_EQ(tasks.signInCount(), 0) << "the session of the first opening holds";
    // The answers land before the program ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return taskList() && taskList()->model()->rowCount() == 1; },
                                8000));
    QTest::qWait(100);
}

} // namespace
