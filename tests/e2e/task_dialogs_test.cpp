// The task dialogs against the fake task service: the update dialog and who may use it, the
// state change with and without the service's form, the delete confirmation, the creation
// dialog, and answers that arrive after their screen has gone.
#include "app/features/gorev_yonetimi/create_new_task_page.h"
#include "app/features/gorev_yonetimi/person_search_field.h"
#include "app/features/gorev_yonetimi/task_action_button.h"
#include "app/features/gorev_yonetimi/task_detail_page.h"
#include "app/features/gorev_yonetimi/text_field_for_gorev.h"
#include "app/features/gorev_yonetimi/web_form_builder.h"
#include "tests/e2e/task_test_base.h"
#include "tests/support/request_settle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

namespace {

// The tests share one pattern: prepare the service's answer, open a dialog, press a button, then
// check the request sent, the message shown, which dialogs remain and how often the main page
// reloaded. A held method leaves its requests unanswered until release() is called with an index.
// That index counts the held requests in order of arrival, across methods, and a released one
// keeps its place.
class TaskDialogsTest : public TaskScreenTest
{
protected:
    // The update dialog of task 12 once its page has loaded; the service loads `loaded`.
    KitDialog *openUpdate(const FakeErpAnswer &loaded, const TaskModel &given)
    {
        // Scripted before the dialog is asked for, because opening it sends the load at once.
        // `given` is the task the caller already has and may differ from what the service returns.
        service.script(QStringLiteral("load"), loaded);
        TaskAlertDialogs::updateTaskAlertDialog(opener(), given);
        // The result is null when the dialog does not appear. This helper returns a value and so
        // cannot use ASSERT, which leaves the null check to the caller.
        KitDialog *d = waitForDialog(QStringLiteral("taskUpdateDialog"));
        if (d) {
            TaskDetailPage *page = d->findChild<TaskDetailPage *>();
            EXPECT_TRUE(QTest::qWaitFor([page] { return page->isLoaded(); }, 5000));
            settleWidgets();
        }
        return d;
    }
    // For tests in which the caller's task and the reloaded one need not differ.
    KitDialog *openUpdate(const FakeErpAnswer &loaded)
    {
        return openUpdate(loaded, modelOf(loaded));
    }

    // "Sayım yap", assigned to Ayşe through the assignee's suggestions.
    void fillNewTask(CreateNewTaskPage *page)
    {
        page->findChild<TextFieldForGorev *>(QStringLiteral("Görev Açıklaması"))
                ->lineEdit()
                ->setText(QStringLiteral("Sayım yap"));
        auto *assignee
                = page->findChild<PersonSearchField *>(QStringLiteral("Görev Atanacak Personel"));
        // The answer has to be in place before the typing below, which triggers the search for
        // people.
        service.script(QStringLiteral("ws.getPage"),
                       FakeErpAnswer::json(
                               boost::json::array{{{"reference", 2}, {"fullName", "Ayşe Demir"}}}));
        QTest::keyClicks(assignee, QStringLiteral("Ay"));
        // A failed ASSERT leaves only this helper; the calling test carries on with no assignee
        // chosen.
        ASSERT_TRUE(QTest::qWaitFor([&] { return assignee->suggestions().size() == 1; }, 5000));
        // The single suggestion is reference 2, the "assignedTo" value the creation test later
        // expects in the posted bean.
        assignee->choose(0);
    }
    static QStringList statusButtons(QWidget *page)
    {
        QStringList texts;
        // Walking the layout instead of searching for children gives the buttons in their order on
        // the row, so the comparisons cover the order too. Items that hold no task button, such as
        // spacers, are skipped, and a row without buttons gives an empty list.
        QLayout *row = page->findChild<QWidget *>(QStringLiteral("statusRow"))->layout();
        for (int i = 0; i < row->count(); ++i) {
            if (auto *button = qobject_cast<TaskActionButton *>(row->itemAt(i)->widget()))
                texts << button->text();
        }
        return texts;
    }
    // Searches the whole page and returns the first task button with exactly this text, or null if
    // there is none.
    static QAbstractButton *statusButton(QWidget *page, const QString &text)
    {
        for (auto *button : page->findChildren<TaskActionButton *>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }
};

TEST_F(TaskDialogsTest, UpdateDialogOpensOnlyAfterItsReloadAndThePageShowsThatTask)
{
    service.hold(QStringLiteral("load"));
    TaskAlertDialogs::updateTaskAlertDialog(opener(), modelOf(task12()));
    ASSERT_TRUE(waitForRequests(QStringLiteral("load"), 1));
    // The load carries the reference as a string, whereas the delete request checked further down
    // carries it as a number.
    EXPECT_EQ(lastBody(QStringLiteral("load")), R"({"method":"load","reference":"12"})");
    // Gives a dialog that opens too early the time to appear before its absence is checked.
    idle();
    EXPECT_FALSE(dialog(QStringLiteral("taskUpdateDialog")));

    // Later loads are answered at once from here on. A second load from the page would therefore
    // go through and show up in the count below instead of hanging.
    service.hold(QStringLiteral("load"), false);
    service.script(QStringLiteral("load"), task12());
    service.release(0, task12());
    KitDialog *d = waitForDialog(QStringLiteral("taskUpdateDialog"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->title(), QStringLiteral("Güncelle "));
    // The page shows the task the dialog has just loaded: no second load.
    TaskDetailPage *page = d->findChild<TaskDetailPage *>();
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->isLoaded(); }, 5000));
    settleWidgets();
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(service.requestsOf(QStringLiteral("load")).size(), 1);
    EXPECT_EQ(dialogButtons(d), QStringList({"Kaydet", "İptal"}));
    EXPECT_EQ(statusButtons(page), QStringList({"Başlat", "Beklet", "Sil"}));
    // 90 % of the window's width by 70 % of its height.
    EXPECT_EQ(page->size(), QSize(405, 490));
    // The card must not reach past the right edge of the dialog that carries it.
    EXPECT_LE(d->card()->geometry().right(), d->width());
    saveScreenshotWithDialog(fixture->root, d, QStringLiteral("task_update_dialog"));
}

TEST_F(TaskDialogsTest, WhoAmongTheWorkersDecidesTheUpdateDialog)
{
    const boost::json::object stranger{{"reference", 90}, {"name", "Dış Kişi"}};
    const boost::json::object worker{{"reference", 3}, {"name", "Can Öz"}};
    // `members` replaces parts of task 12, and whatever a row leaves out keeps its usual value.
    // "viewer only" therefore changes assigner and assignee but keeps the usual viewer, reference
    // 3, while "assigner only" must empty the viewers to rule that person out. Only the assignee
    // row gets saving and state buttons.
    const struct
    {
        const char *name;
        boost::json::object members;
        const char *dialogName;
        QStringList buttons;
        QStringList states;
    } rows[] = {
            {"assignee", {}, "taskUpdateDialog", {"Kaydet", "İptal"}, {"Başlat", "Beklet", "Sil"}},
            {"viewer only",
             {{"assigner", stranger}, {"assignedTo", stranger}},
             "taskUpdateDialog",
             {"Kapat"},
             {}},
            {"assigner only",
             {{"assigner", worker}, {"assignedTo", stranger}, {"viewers", boost::json::array{}}},
             "taskUpdateDialog",
             {"Kapat"},
             {}},
            {"nobody",
             {{"assigner", stranger},
              {"assignedTo", stranger},
              {"viewers", boost::json::array{stranger}}},
             "taskOtherUserDialog",
             {"İptal"},
             {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        service.script(QStringLiteral("load"), task12(row.members));
        // The caller's task is the plain task 12 in every row, whose assignee would allow editing.
        // The differing results can thus come only from the reloaded task.
        TaskAlertDialogs::updateTaskAlertDialog(opener(), modelOf(task12()));
        KitDialog *d = waitForDialog(QString::fromLatin1(row.dialogName));
        ASSERT_TRUE(d);
        EXPECT_EQ(dialogButtons(d), row.buttons);
        // The dialog for someone else's task holds no detail page, so its title and message are
        // checked instead.
        if (auto *page = d->findChild<TaskDetailPage *>()) {
            ASSERT_TRUE(QTest::qWaitFor([page] { return page->isLoaded(); }, 5000));
            settleWidgets();
            EXPECT_EQ(statusButtons(page), row.states);
        } else {
            EXPECT_EQ(d->title(), QStringLiteral("Görev Başka Bir Kullanıcıya Aittir"));
            EXPECT_EQ(d->message(),
                      QString::number(12) + " numaralı görev başka bir kullanıcıya aittir!!");
        }
        // Closed before the next row, because the dialogs are found by name and three rows share
        // one.
        d->closeWith();
        settleWidgets();
    }
}

TEST_F(TaskDialogsTest, SavePostsThePagesCopyAndAFailedSaveKeepsTheDialog)
{
    KitDialog *d = openUpdate(task12());
    ASSERT_TRUE(d);
    TaskDetailPage *page = d->findChild<TaskDetailPage *>();
    page->findChild<QPlainTextEdit *>(QStringLiteral("Görev Açıklaması"))->setPlainText("Sayım");

    // Queued for a single request: the first save fails with it, and the second press of Kaydet
    // gets the service's normal answer.
    service.enqueue(QStringLiteral("save"),
                    FakeTaskService::exceptionAnswer(QStringLiteral("Kayıt kilitli")));
    press(d->button(QStringLiteral("Kaydet")));
    ASSERT_TRUE(
            waitForSnack(QStringLiteral("Bir Hata Oluştu\n Kayıt kilitli"), MessageTypes::error));
    // Lets a wrongly triggered close or reload happen before the checks that the dialog is still
    // there and the lists untouched.
    idle();
    EXPECT_TRUE(dialog(QStringLiteral("taskUpdateDialog")));
    EXPECT_EQ(mainPage.reloads, 0);

    // The same dialog is used again without retyping, so the edit must have outlived the failed
    // save.
    press(d->button(QStringLiteral("Kaydet")));
    ASSERT_TRUE(
            waitForSnack(QStringLiteral("Görev Başarıyla Güncellendi!"), MessageTypes::success));
    EXPECT_FALSE(dialog(QStringLiteral("taskUpdateDialog")));
    EXPECT_EQ(mainPage.reloads, 1);
    // The copy as edited; "endDate" from the loaded completion time, not the end date shown.
    const FakeTaskRequest save = service.requestsOf(QStringLiteral("save")).back();
    // The bean sends people as bare references: the assignee as the number 2, the viewers as the
    // string "[3]" and not as a JSON array. `bean` refers into `save`, which has to outlive it.
    const boost::json::object &bean = save.json->at("bean").as_object();
    EXPECT_EQ(bean.at("reference"), 12);
    EXPECT_EQ(bean.at("description"), "Sayım");
    EXPECT_EQ(bean.at("endDate"), "2024-03-04 17:30:00");
    EXPECT_EQ(bean.at("assignedTo"), 2);
    EXPECT_EQ(bean.at("viewers"), "[3]");
}

TEST_F(TaskDialogsTest, AReloadFaultWarnsAndTheDialogWorksOnTheGivenTask)
{
    const TaskModel given = modelOf(task12());
    KitDialog *d
            = openUpdate(FakeTaskService::exceptionAnswer(QStringLiteral("Görev kilitli")), given);
    ASSERT_TRUE(d);
    EXPECT_TRUE(sawSnack(QStringLiteral("Görev kilitli"), MessageTypes::warning));
    // The given task's assignee is a worker.
    EXPECT_EQ(dialogButtons(d), QStringList({"Kaydet", "İptal"}));
    // Without a reloaded task the page loads it itself.
    ASSERT_TRUE(settleRequests());
    // One load comes from the dialog and one from the page. After a successful reload there is
    // just one, as the first test of this suite checks.
    EXPECT_EQ(service.requestsOf(QStringLiteral("load")).size(), 2);
}

TEST_F(TaskDialogsTest, StartFromTheDetailPageShowsOnlyTheNoteAndClosesBothDialogs)
{
    KitDialog *update = openUpdate(task12(
            {{"webform",
              {{"entries",
                boost::json::array{
                        {{"type", 2}, {"variable", "sonuc"}, {"description", "Sonuç"}}}}}}}));
    ASSERT_TRUE(update);
    // The spy starts after the update dialog is up, so it counts only what the state dialog
    // causes.
    QSignalSpy rebuilt(&app(), &KavrentoApplication::rootRebuilt);
    press(statusButton(update->findChild<TaskDetailPage *>(), QStringLiteral("Başlat")));
    KitDialog *state = waitForDialog(QStringLiteral("taskStateDialog"));
    ASSERT_TRUE(state);
    EXPECT_EQ(dialogButtons(state), QStringList({"İptal", "Başlat"}));
    // The first signal belongs to the opening of the state dialog, the second to its reloaded
    // task. The form is fetched after both, because the reload may have replaced it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rebuilt.count() == 2; }, 5000));
    settleWidgets();
    auto *form = state->findChild<WebFormBuilder *>();
    ASSERT_TRUE(form);
    // The task does have a form entry, but starting a task does not ask for it: entry 0 has no
    // controls and just the note field is offered.
    EXPECT_TRUE(form->controlsOf(0).isEmpty());
    EXPECT_EQ(form->noteField()->labelText(), QStringLiteral("Not ekle"));

    service.script(QStringLiteral("state"), task12({{"taskStatus", 4}}));
    press(state->button(QStringLiteral("Başlat")));
    ASSERT_TRUE(waitForSnack(QStringLiteral("Görev Başlatıldı"), MessageTypes::success));
    settleWidgets();
    EXPECT_FALSE(dialog(QStringLiteral("taskStateDialog")));
    // The state dialog was opened from the update dialog, so a successful change closes both, yet
    // the main page reloads only once.
    EXPECT_FALSE(dialog(QStringLiteral("taskUpdateDialog")));
    EXPECT_EQ(mainPage.reloads, 1);
    const boost::json::object sent
            = service.requestsOf(QStringLiteral("state")).back().json.value();
    // 4 is the action whose button reads "Başlat", as in the table of action texts below.
    EXPECT_EQ(sent.at("action"), 4);
    EXPECT_TRUE(sent.contains("task"));
}

TEST_F(TaskDialogsTest, CompletionOfACardShowsTheFormAndClosesOnlyItself)
{
    const FakeErpAnswer withForm = task12(
            {{"webform",
              {{"entries",
                boost::json::array{
                        {{"type", 2}, {"variable", "sonuc"}, {"description", "Sonuç"}}}}}}});
    // Held: the dialog opens at once on the given task and takes the reloaded one later.
    service.hold(QStringLiteral("load"));
    QSignalSpy rebuilt(&app(), &KavrentoApplication::rootRebuilt);
    TaskModel given = modelOf(withForm);
    // The description differs from the service's "Rafları say", so the label shows which of the
    // two tasks the form is displaying.
    given.description = QStringLiteral("Eski açıklama");
    // No action is passed, which means completion: the button reads "Tamamla" and the request
    // carries action 7.
    KitDialog *state = TaskAlertDialogs::updateFormAlertDialog(opener(), given);
    ASSERT_TRUE(state);
    settleWidgets();
    EXPECT_EQ(dialog(QStringLiteral("taskStateDialog")), state);
    EXPECT_EQ(rebuilt.count(), 1);
    // The form is looked up anew on every call, since the reload replaces an untouched form and an
    // earlier pointer would be stale.
    auto descriptionShown = [&] {
        QStringList texts;
        for (QLabel *label : state->findChild<WebFormBuilder *>()->findChildren<QLabel *>())
            texts << label->text();
        return texts;
    };
    EXPECT_TRUE(descriptionShown().contains("Eski açıklama"));
    ASSERT_TRUE(waitForRequests(QStringLiteral("load"), 1));
    service.release(0, withForm);
    // Opening gave the first signal; the second tells that the reloaded task has been taken in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rebuilt.count() == 2; }, 5000));
    settleWidgets();
    EXPECT_TRUE(descriptionShown().contains("Rafları say"));
    auto *form = state->findChild<WebFormBuilder *>();
    EXPECT_FALSE(form->controlsOf(0).isEmpty());
    EXPECT_EQ(dialogButtons(state), QStringList({"İptal", "Tamamla"}));
    saveScreenshotWithDialog(fixture->root, state, QStringLiteral("task_state_dialog"));

    service.script(QStringLiteral("state"), task12({{"taskStatus", 7}}));
    press(state->button(QStringLiteral("Tamamla")));
    ASSERT_TRUE(waitForSnack(QStringLiteral("Görev Tamamlandı"), MessageTypes::success));
    settleWidgets();
    EXPECT_FALSE(dialog(QStringLiteral("taskStateDialog")));
    EXPECT_EQ(service.requestsOf(QStringLiteral("state")).back().json->at("action"), 7);
    EXPECT_EQ(mainPage.reloads, 1);
}

TEST_F(TaskDialogsTest, WhatWasTypedBeforeTheReloadStays)
{
    const FakeErpAnswer withForm = task12(
            {{"webform",
              {{"entries",
                boost::json::array{
                        {{"type", 2}, {"variable", "sonuc"}, {"description", "Sonuç"}}}}}}});
    // The control that takes typing, and what it shows.
    const auto editOf = [](QWidget *w) -> QWidget * {
        // The given widget may be the edit itself or a container around it. A line edit inside is
        // preferred to a plain text edit, and null means that nothing here takes typing.
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
            return w;
        if (auto *line = w->findChild<QLineEdit *>())
            return line;
        return w->findChild<QPlainTextEdit *>();
    };
    // Expects a widget returned by editOf and not null, because the second cast is used unchecked.
    const auto textOf = [](QWidget *w) {
        if (auto *line = qobject_cast<QLineEdit *>(w))
            return line->text();
        return qobject_cast<QPlainTextEdit *>(w)->toPlainText();
    };
    // One round types into the note and the other into the form's entry. Both must survive the
    // reload, but they travel in different members of the request.
    for (const bool typeEntry : {false, true}) {
        SCOPED_TRACE(typeEntry ? "an entry" : "the note");
        // Without this the second round would find the first round's load, and release(0) would
        // not mean the new request.
        service.clearRequests();
        service.hold(QStringLiteral("load"));
        KitDialog *state = TaskAlertDialogs::updateFormAlertDialog(opener(), modelOf(withForm));
        ASSERT_TRUE(state);
        settleWidgets();
        auto *form = state->findChild<WebFormBuilder *>();
        ASSERT_NE(form, nullptr);
        QWidget *typed = typeEntry ? nullptr : editOf(form->noteField());
        // Takes the first control of entry 0 that accepts typing; the note round loops over an
        // empty list.
        for (QWidget *control : typeEntry ? form->controlsOf(0) : QList<QWidget *>())
            if (!typed)
                typed = editOf(control);
        ASSERT_NE(typed, nullptr);
        QTest::keyClicks(typed, QStringLiteral("sayildi"));
        ASSERT_TRUE(waitForRequests(QStringLiteral("load"), 1));
        service.release(0, withForm);
        idle();
        settleWidgets();
        // This must hold before `typed` is read again, since it is a child of this form and would
        // dangle if the form had been rebuilt.
        ASSERT_EQ(state->findChild<WebFormBuilder *>(), form) << "the touched form stays";
        EXPECT_EQ(textOf(typed), "sayildi");

        service.script(QStringLiteral("state"), task12({{"taskStatus", 7}}));
        press(state->button(QStringLiteral("Tamamla")));
        ASSERT_TRUE(waitForRequests(QStringLiteral("state"), 1));
        ASSERT_TRUE(
                QTest::qWaitFor([&] { return !dialog(QStringLiteral("taskStateDialog")); }, 5000));
        const boost::json::object sent = *service.requestsOf(QStringLiteral("state")).back().json;
        // An entry's text is sent in "variables" under the name from the form, here "sonuc", while
        // the note goes out as "message".
        if (typeEntry)
            EXPECT_EQ(sent.at("variables").at("sonuc"), "sayildi");
        else
            EXPECT_EQ(sent.at("message"), "sayildi");
        // Moves the clock on so that this round's message can run out before the next round
        // begins.
        clock.advance(10'000);
        settleWidgets();
    }
}

TEST_F(TaskDialogsTest, ActionTextsAndPastForms)
{
    // No action behaves like 7, and several numbers share their texts: 1 with 2, 7 with 9, 8 with
    // 11. The past form is the end of the success message, so action 4 gives "Görev Başlatıldı".
    // 12 stands for a number without a text of its own: the button text is empty and the past form
    // reports a problem.
    const struct
    {
        std::optional<int> action;
        const char *text;
        const char *past;
    } rows[] = {
            {std::nullopt, "Tamamla", "Tamamlandı"},
            {0, "Atama Yap", "Ataması Yapıldı"},
            {1, "Kabul Et", "Kabul Edildi"},
            {2, "Kabul Et", "Kabul Edildi"},
            {3, "Reddet", "Reddedildi"},
            {4, "Başlat", "Başlatıldı"},
            {5, "Beklet", "Bekletildi"},
            {6, "Yeniden Aç", "Yeniden Açıldı"},
            {7, "Tamamla", "Tamamlandı"},
            {8, "Başarısız", "Başarısız Olarak İşaretlendi"},
            {9, "Tamamla", "Tamamlandı"},
            {10, "İptal Et", "İptal Edildi"},
            {11, "Başarısız", "Başarısız Olarak İşaretlendi"},
            {12, "", "de Bir Sorun Oluştu"},
    };
    for (const auto &row : rows) {
        // -1 marks the row without an action in the failure output; it is never passed to the
        // functions.
        SCOPED_TRACE(row.action.value_or(-1));
        EXPECT_EQ(TaskAlertDialogs::actionText(row.action), QString::fromUtf8(row.text));
        EXPECT_EQ(TaskAlertDialogs::actionPastForm(row.action), QString::fromUtf8(row.past));
    }
}

TEST_F(TaskDialogsTest, AFailedStateChangeKeepsTheDialog)
{
    service.script(QStringLiteral("load"), task12());
    // Action 5 is passed explicitly, which is why the button pressed below reads "Beklet".
    KitDialog *state = TaskAlertDialogs::updateFormAlertDialog(opener(), modelOf(task12()), 5);
    ASSERT_TRUE(state);
    // The reload is let through first, so that the button is pressed on a dialog that has settled.
    ASSERT_TRUE(waitForRequests(QStringLiteral("load"), 1));
    settleWidgets();
    service.script(QStringLiteral("state"), FakeTaskService::exceptionAnswer("Durum değişmedi"));
    press(state->button(QStringLiteral("Beklet")));
    ASSERT_TRUE(waitForSnack(QStringLiteral("Durum değişmedi"), MessageTypes::error));
    EXPECT_TRUE(dialog(QStringLiteral("taskStateDialog")));
    EXPECT_EQ(mainPage.reloads, 0);
}

TEST_F(TaskDialogsTest, EvetClosesAtOnceAndTheAnswerClosesTheUpdateDialog)
{
    KitDialog *update = openUpdate(task12());
    ASSERT_TRUE(update);
    press(statusButton(update->findChild<TaskDetailPage *>(), QStringLiteral("Sil")));
    KitDialog *confirm = waitForDialog(QStringLiteral("taskDeleteDialog"));
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->title(), QStringLiteral("Görev Silinecektir Devam Etmek İstiyor Musunuz?"));
    saveScreenshotWithDialog(fixture->root, confirm, QStringLiteral("task_delete_confirm"));

    // Held before Evet is pressed, to separate what happens on the press from what has to wait for
    // the answer.
    service.hold(QStringLiteral("delete"));
    press(confirm->findChild<QPushButton *>(QStringLiteral("Evet")));
    // The confirmation goes without waiting for the service, while the update dialog stays until
    // the deletion is known to have worked.
    EXPECT_FALSE(dialog(QStringLiteral("taskDeleteDialog")));
    EXPECT_EQ(mainPage.reloads, 0) << "the lists wait for the answer";
    ASSERT_TRUE(waitForRequests(QStringLiteral("delete"), 1));
    EXPECT_EQ(lastBody(QStringLiteral("delete")), R"({"method":"delete","reference":12})");
    EXPECT_TRUE(dialog(QStringLiteral("taskUpdateDialog")));

    // Index 0 is the deletion although a load came before it: that load was not held and so does
    // not count.
    service.release(0, FakeErpAnswer::json(boost::json::object{{"result", true}}));
    ASSERT_TRUE(waitForSnack(QStringLiteral("Görev Başarıyla Silindi"), MessageTypes::success));
    settleWidgets();
    EXPECT_EQ(mainPage.reloads, 1);
    EXPECT_FALSE(dialog(QStringLiteral("taskUpdateDialog")));
}

TEST_F(TaskDialogsTest, SilBeforeThePageHasLoadedDeletesThePagesTask)
{
    service.hold(QStringLiteral("load"));
    // The page is built directly from the reference 12, without a dialog or a task. With the load
    // held, that number is all it knows when Sil is pressed.
    auto *page = new TaskDetailPage(12, true, fixture->root);
    page->show();
    ASSERT_TRUE(waitForRequests(QStringLiteral("load"), 1));
    press(statusButton(page, QStringLiteral("Sil")));
    KitDialog *confirm = waitForDialog(QStringLiteral("taskDeleteDialog"));
    ASSERT_TRUE(confirm);
    press(confirm->findChild<QPushButton *>(QStringLiteral("Evet")));
    ASSERT_TRUE(waitForRequests(QStringLiteral("delete"), 1));
    // The reference can come only from the page's constructor argument, because no task has
    // arrived yet.
    EXPECT_EQ(lastBody(QStringLiteral("delete")), R"({"method":"delete","reference":12})");
    service.release(0, task12());
    idle();
    // No dialog owns this page, so the test removes it. A destroyed Qt child leaves its parent's
    // list, so the root will not delete it a second time.
    delete page;
}

TEST_F(TaskDialogsTest, ARefusedDeletionSaysWhyAndHayirSendsNothing)
{
    // A plain "false" result has no reason of its own and gets the general text; an exception's
    // message is shown as it came.
    const struct
    {
        FakeErpAnswer answer;
        const char *text;
    } rows[] = {
            {FakeErpAnswer::json(boost::json::object{{"result", false}}), "Görev Silinemedi"},
            {FakeTaskService::exceptionAnswer("Görev kapalı"), "Görev kapalı"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        service.script(QStringLiteral("delete"), row.answer);
        KitDialog *confirm = TaskAlertDialogs::deleteTaskConfirm(opener(), 12);
        settleWidgets();
        press(confirm->findChild<QPushButton *>(QStringLiteral("Evet")));
        EXPECT_TRUE(waitForSnack(QString::fromUtf8(row.text), MessageTypes::error));
        // Lets the message run out before the next row waits for its own.
        clock.advance(10'000);
    }
    // Both rows above sent a deletion, so the list must be emptied for the check after Hayır to
    // mean anything.
    service.clearRequests();
    KitDialog *confirm = TaskAlertDialogs::deleteTaskConfirm(opener(), 12);
    settleWidgets();
    press(confirm->findChild<QPushButton *>(QStringLiteral("Hayır")));
    idle();
    EXPECT_FALSE(dialog(QStringLiteral("taskDeleteDialog")));
    EXPECT_TRUE(service.requestsOf(QStringLiteral("delete")).empty());
    EXPECT_EQ(mainPage.reloads, 0) << "a refused deletion changed nothing to show";
}

TEST_F(TaskDialogsTest, ANewTaskPostsItsBeanAndCancelSendsNothing)
{
    KitDialog *d = TaskAlertDialogs::createTaskAlertDialog(opener());
    ASSERT_TRUE(d);
    settleWidgets();
    EXPECT_EQ(d->title(), QStringLiteral("Yeni Görev"));
    EXPECT_EQ(dialogButtons(d), QStringList({"Kaydet", "İptal"}));
    saveScreenshotWithDialog(fixture->root, d, QStringLiteral("task_create_dialog"));
    auto *page = d->findChild<CreateNewTaskPage *>();

    // An empty description keeps the dialog open.
    press(d->button(QStringLiteral("Kaydet")));
    EXPECT_TRUE(waitForSnack(QStringLiteral(" Görev Açıklaması Boş Bırakılamaz!"),
                             MessageTypes::error));
    // The rejected attempt leaves the dialog in place, and the same page is filled in and saved
    // next.
    EXPECT_TRUE(dialog(QStringLiteral("taskCreateDialog")));

    fillNewTask(page);
    press(d->button(QStringLiteral("Kaydet")));
    ASSERT_TRUE(waitForSnack(QStringLiteral("Görev Başarıyla Atandı!"), MessageTypes::success));
    EXPECT_FALSE(dialog(QStringLiteral("taskCreateDialog")));
    // The body is compared as text, so the order of the members counts, as does the form of the
    // values: "reminderTime" is the string "null" and "viewers" the string "[]". Reference 0 is
    // sent for a task that does not exist yet.
    EXPECT_EQ(lastBody(QStringLiteral("save")),
              R"({"method":"save","bean":{"reference":0,"description":"Sayım yap","assigner":1,)"
              R"("assignedTo":2,"startDate":"","priority":2,"impact":2,"pc":0,"flag":0,)"
              R"("reminderTime":"null","endDate":"","notes":"","viewers":"[]"}})");

    service.clearRequests();
    KitDialog *again = TaskAlertDialogs::createTaskAlertDialog(opener());
    settleWidgets();
    press(again->button(QStringLiteral("İptal")));
    idle();
    EXPECT_FALSE(dialog(QStringLiteral("taskCreateDialog")));
    // Requests still under way are waited for first, so an empty list really means that cancelling
    // sent nothing.
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(TaskDialogsTest, WideWindowGivesAtMost900ByAtMost800)
{
    fixture->root->resize(1200, 1200);
    settleWidgets();
    KitDialog *d = TaskAlertDialogs::createTaskAlertDialog(opener());
    settleWidgets();
    // 90 % of 1200 is 1080 and 70 % is 840, so both limits apply and the page becomes 900 by 800.
    EXPECT_EQ(d->findChild<CreateNewTaskPage *>()->size(), QSize(900, 800));
    // The size is tested on a newly opened dialog, so the first one is closed after the window has
    // changed.
    fixture->root->resize(1200, 700);
    settleWidgets();
    d->closeWith();
    d = TaskAlertDialogs::createTaskAlertDialog(opener());
    settleWidgets();
    // The width still meets its limit of 900, but 70 % of 700 is 490, below 800, so the height
    // follows the window.
    EXPECT_EQ(d->findChild<CreateNewTaskPage *>()->size(), QSize(900, 490));
    saveScreenshotWithDialog(fixture->root, d, QStringLiteral("task_create_dialog_wide"));
    d->closeWith();

    KitDialog *update = openUpdate(task12());
    ASSERT_TRUE(update);
    saveScreenshotWithDialog(fixture->root, update, QStringLiteral("task_update_dialog_wide"));
    press(statusButton(update->findChild<TaskDetailPage *>(), QStringLiteral("Sil")));
    KitDialog *confirm = waitForDialog(QStringLiteral("taskDeleteDialog"));
    saveScreenshotWithDialog(fixture->root, confirm, QStringLiteral("task_delete_confirm_wide"));
    confirm->closeWith();
    update->closeWith();
    settleWidgets();
    KitDialog *state = TaskAlertDialogs::updateFormAlertDialog(
            opener(),
            modelOf(task12({{"webform",
                             {{"entries",
                               boost::json::array{{{"type", 2},
                                                   {"variable", "sonuc"},
                                                   {"description", "Sonuç"}}}}}}})));
    settleWidgets();
    saveScreenshotWithDialog(fixture->root, state, QStringLiteral("task_state_dialog_wide"));
}

TEST_F(TaskDialogsTest, AnswersAfterTheirScreenWentShowNothing)
{
    // The update dialog's reload, held while the screen that asked for it goes.
    service.hold(QStringLiteral("load"));
    // The screen is a widget of its own, so that it can be deleted while the fixture stays intact.
    auto *asking = new QWidget(fixture->root);
    asking->show();
    TaskAlertDialogs::updateTaskAlertDialog(asking, modelOf(task12()));
    ASSERT_TRUE(waitForRequests(QStringLiteral("load"), 1));
    delete asking;
    // An exception is used because it would show a warning if anything still listened; a normal
    // answer would leave less of a trace.
    service.release(0, FakeTaskService::exceptionAnswer("Geç kalan"));
    idle();
    EXPECT_FALSE(dialog(QStringLiteral("taskUpdateDialog")));

    // The state dialog's reload, held while the dialog closes: its form is not built again.
    KitDialog *state = TaskAlertDialogs::updateFormAlertDialog(opener(), modelOf(task12()), 4);
    // Two, because the released first load still counts. For the same reason this one is released
    // with index 1 and the page's load with index 2.
    ASSERT_TRUE(waitForRequests(QStringLiteral("load"), 2));
    state->closeWith();
    settleWidgets();
    // The answer arrives after the dialog has closed, so anything still touching its form would be
    // working on a destroyed widget.
    service.release(1, task12());
    idle();

    // The detail page's load, held while the page goes.
    auto *page = new TaskDetailPage(12, true, fixture->root);
    page->show();
    ASSERT_TRUE(waitForRequests(QStringLiteral("load"), 3));
    delete page;
    service.release(2, FakeTaskService::exceptionAnswer("Geç kalan"));
    idle();
    // Moves the clock so that a message still waiting its turn would also have been seen. Both
    // exceptions use the same text, so the one check below covers the update dialog and the detail
    // page.
    clock.advance(10'000);
    EXPECT_FALSE(sawSnack(QStringLiteral("Geç kalan"), MessageTypes::warning));
}

TEST_F(TaskDialogsTest, ASaveOrStateChangeAnsweredAfterItsDialogClosedShowsNothing)
{
    service.hold(QStringLiteral("save"));
    service.hold(QStringLiteral("state"));
    KitDialog *created = TaskAlertDialogs::createTaskAlertDialog(opener());
    settleWidgets();
    auto *page = created->findChild<CreateNewTaskPage *>();
    // Searching for the assignee still works here, since only "save" and "state" are held.
    fillNewTask(page);
    press(created->button(QStringLiteral("Kaydet")));
    ASSERT_TRUE(waitForRequests(QStringLiteral("save"), 1));
    // The save has already gone out, so İptal closes the dialog but cannot take the request back.
    press(created->button(QStringLiteral("İptal")));

    KitDialog *state = TaskAlertDialogs::updateFormAlertDialog(opener(), modelOf(task12()), 4);
    settleWidgets();
    press(state->button(QStringLiteral("Başlat")));
    ASSERT_TRUE(waitForRequests(QStringLiteral("state"), 1));
    press(state->button(QStringLiteral("İptal")));
    settleWidgets();

    // Index 0 is the save and 1 the state change, by order of arrival. Both get successful
    // answers, which would show their success messages if the dialogs were still open.
    service.release(0, FakeErpAnswer::json(boost::json::object{}));
    service.release(1, task12());
    idle();
    clock.advance(10'000);
    // A second run of the event loop handles whatever the clock jump set off before the messages
    // are checked.
    idle();
    EXPECT_FALSE(sawSnack(QStringLiteral("Görev Başarıyla Atandı!"), MessageTypes::success));
    EXPECT_FALSE(sawSnack(QStringLiteral("Görev Başlatıldı"), MessageTypes::success));
}

} // namespace
