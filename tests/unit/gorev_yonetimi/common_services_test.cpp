// The shared task operations against the fake task service on loopback: saving, deleting,
// changing state with and without the completion form, and the personnel search; the bodies
// are compared byte for byte, the messages and the refresh of the main page in their order.
#include "app/features/gorev_yonetimi/common_services.h"
#include "app/features/gorev_yonetimi/gorev_yonetimi_mixin.h"
#include "app/features/gorev_yonetimi/kavrento_soap_client.h"
#include "app/features/gorev_yonetimi/task_alert_dialogs.h"
#include "app/features/gorev_yonetimi/web_form_builder.h"
#include "app/lupradin_application.h"
#include "shared/base/util_for_json.h"
#include "shared/ui/controls/my_text_controller.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/page/top_card.h"
#include "tests/support/app_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_task_service.h"
#include "tests/support/log_capture.h"
#include "tests/support/request_settle.h"
#include "tests/support/run_task.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Each test's clock starts past the last one's: the top-message spacing is process-wide.
qint64 nextStart()
{
    // Static, so the value lasts from test to test. Each step is 1,000,000,000 ms, about eleven
    // and a half days, far more than the few minutes a test moves its clock.
    static qint64 start = 1'900'000'000'000;
    start += 1'000'000'000;
    return start;
}

// One client serves the whole process, so the fixture clears it before and after each test.
KavrentoSoapClient &tasks()
{
    return KavrentoSoapClient::getInstance();
}

// The main page as the dialogs see it: it only notes that it was asked to reload.
class RecordingMainPage : public QWidget
{
    // The mixin half of the page: it is tied to the page by its constructor and overrides the
    // reload so that no request goes out.
    struct Recorder : GorevYonetimiMixin
    {
        Recorder(QWidget *page, QStringList *events)
            : GorevYonetimiMixin(page)
            , m_events(events)
        {}
        // Goes into the same list as messages and dialog closings, so that their order can be
        // compared.
        void handleInitialRequests() override { m_events->append(QStringLiteral("refresh")); }
        QStringList *m_events;
    };

public:
    explicit RecordingMainPage(QStringList *events) { new Recorder(this, events); }
};

// Sets up a signed-in application with two pages on the navigator: the recording main page and,
// above it, the asking page from which the operations start. Requests go to a local fake service.
// What the operations do on screen is collected in events as refresh, closed and message entries,
// so one list shows both what happened and in which order.
class CommonServicesTest : public ::testing::Test
{
protected:
    CommonServicesTest()
    {
        // An ASSERT macro returns from its function, which a constructor does not allow, so EXPECT
        // is used.
        EXPECT_TRUE(service.start());
        // The address is known only once the service has started, so the setting cannot be written
        // earlier.
        qputenv(KavrentoSoapClient::addressSetting, service.baseUrl().toUtf8());
        tasks().clear();
        tasks().setTimeouts(30'000, 30'000);
        // Built only now, when address and client are ready; the optional also lets the destructor
        // tear the application down before the setting is removed.
        fixture.emplace();
        fixture->root->show();
        LupradinApplication &app = *fixture->app;
        app.loginData.userName = QStringLiteral("depo");
        app.loginData.userPass = QStringLiteral("gizli");
        // A loopback address kept apart from the fake service, so calls through this other client
        // do not end up among the recorded task requests.
        app.apiClient.setApiUrl(QStringLiteral("http://127.0.0.1:1/api/"));
        // The signal source outlives the test. With receiver as the context the connection ends
        // together with the fixture; otherwise a later message would call into a destroyed object.
        QObject::connect(WidgetUtilForSnackBar::events(),
                         &SnackBarEvents::messageShown,
                         &receiver,
                         [this](const QString &text, MessageTypes type, int) {
                             events.append(QStringLiteral("message:") + text);
                             messages.append({text, type});
                         });
        mainPage = new RecordingMainPage(&events);
        fixture->navigator()->pushPage(mainPage);
        // The refresh finds its page through this process-wide key, so the destructor has to set
        // it back to null.
        TaskAlertDialogs::key() = mainPage;
        asking = new QWidget;
        auto *layout = new QVBoxLayout(asking);
        assignee = new QLineEdit;
        description = new QLineEdit;
        layout->addWidget(assignee);
        layout->addWidget(description);
        // Pushed last, so the main page is covered but still in the stack.
        fixture->navigator()->pushPage(asking);
    }
    // Takes back what other tests would see: the key, the state of the shared client and the
    // address setting.
    ~CommonServicesTest() override
    {
        TaskAlertDialogs::key() = nullptr;
        tasks().clear();
        fixture.reset();
        qunsetenv(KavrentoSoapClient::addressSetting);
        clock.advance(300'000);
    }

    // A dialog over the asking page whose content is the context of the operation.
    QWidget *openDialog(QWidget *content = nullptr)
    {
        // Each call replaces the member, so a test that opens several dialogs in turn works with
        // the latest one.
        dialog = new KitDialog(asking, QStringLiteral("Görev"), QString(), {}, {});
        if (!content)
            content = new QWidget;
        dialog->setContent(content);
        QObject::connect(dialog, &KitDialog::answered, &receiver, [this](const QVariant &) {
            events.append(QStringLiteral("closed"));
        });
        dialog->openOverWindow();
        settleWidgets();
        return content;
    }

    // QApplication::focusWidget gives null while no window of the application is active, so tests
    // that check the focus call this first.
    void focusWindow(QWidget *window)
    {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Counts from the last time messages was cleared and waits for at least that many; a test that
    // allows no more has to check the size itself.
    bool waitForMessages(int count)
    {
        return QTest::qWaitFor([&] { return messages.size() >= count; }, 5000);
    }

    // As text, so that a difference shows readably.
    std::string bodyOf(const QString &operation, int index = 0) const
    {
        // A request that never came reads as an empty body, so the comparison fails with a
        // readable difference instead of an access beyond the end.
        const auto requests = service.requestsOf(operation);
        return int(requests.size()) > index ? requests[size_t(index)].body.toStdString()
                                            : std::string();
    }

    // Carries just what saving insists on, a description and an assignee; the other fields show
    // their defaults in the expected bodies.
    static TaskModel newTask()
    {
        TaskModel task;
        task.description = QStringLiteral("Raf sayımı");
        task.assignedTo = TaskPersonnel{2, QStringLiteral("Ali Veli"), {}};
        return task;
    }

    // Status 9 differs from the 4 that stateDialog gives its task, so a test can tell the
    // service's answer from the task that was sent.
    static FakeErpAnswer taskAnswer(qint64 reference)
    {
        return FakeErpAnswer::json(
                boost::json::object{{"reference", reference}, {"taskStatus", 9}});
    }

    // Members are built in this order and destroyed in reverse, so the clock is there before the
    // service and the application and outlasts both.
    FakeClock clock{nextStart()};
    FakeTaskService service{QStringLiteral("/gorev/")};
    std::optional<AppFixture<>> fixture;
    QObject receiver;
    QStringList events;
    QList<std::pair<QString, MessageTypes>> messages;
    // Guarded pointers, because tests pop pages and close dialogs while the fixture still refers
    // to them.
    QPointer<RecordingMainPage> mainPage;
    QPointer<QWidget> asking;
    QPointer<QLineEdit> assignee;
    QPointer<QLineEdit> description;
    QPointer<KitDialog> dialog;
};

TEST_F(CommonServicesTest, SaveChecksTheDescriptionThenTheAssigneeAndSendsNothing)
{
    focusWindow(fixture->root);
    TaskModel empty;
    // This task lacks both description and assignee, yet only the description is reported and
    // focused: the first failed check ends the save.
    CommonServices::createAndUpdateTask(empty, asking, assignee, description);
    ASSERT_TRUE(waitForMessages(1));
    EXPECT_EQ(messages[0].first, QStringLiteral(" Görev Açıklaması Boş Bırakılamaz!"));
    EXPECT_EQ(messages[0].second, MessageTypes::error);
    EXPECT_EQ(QApplication::focusWidget(), description.data());

    // Messages are spaced in time, so the fake clock moves on before the next one is expected. The
    // loops below do the same for each row.
    clock.advance(2000);
    TaskModel unassigned;
    unassigned.description = QStringLiteral("Raf sayımı");
    CommonServices::createAndUpdateTask(unassigned, asking, assignee, description);
    ASSERT_TRUE(waitForMessages(2));
    EXPECT_EQ(messages[1].first, QStringLiteral("Atanacak Personel Boş Bırakılamaz!"));
    EXPECT_EQ(QApplication::focusWidget(), assignee.data());
    EXPECT_EQ(messages.size(), 2);
    // Lets anything already sent finish first; otherwise an empty list could merely mean that a
    // request had not arrived yet.
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(service.requests().empty());
}

// The reference picks the confirmation: 0 is a new task and reads as assigned, 12 an existing one
// and reads as updated. The body is otherwise the same. The assignee goes out as the bare
// reference 2, the missing assigner as a real null, and the missing reminder time as the text
// "null".
TEST_F(CommonServicesTest, SavePostsTheBeanThenRefreshesClosesAndConfirms)
{
    const struct
    {
        qint64 reference;
        const char *bean;
        const char *confirmation;
    } rows[] = {
            {0,
             R"({"reference":0,"description":"Raf sayımı","assigner":null,"assignedTo":2,)"
             R"("startDate":"","priority":2,"impact":2,"pc":0,"flag":0,"reminderTime":"null",)"
             R"("endDate":"","notes":""})",
             "Görev Başarıyla Atandı!"},
            {12,
             R"({"reference":12,"description":"Raf sayımı","assigner":null,"assignedTo":2,)"
             R"("startDate":"","priority":2,"impact":2,"pc":0,"flag":0,"reminderTime":"null",)"
             R"("endDate":"","notes":""})",
             "Görev Başarıyla Güncellendi!"},
    };
    for (const auto &row : rows) {
        events.clear();
        messages.clear();
        service.clearRequests();
        clock.advance(2000);
        TaskModel task = newTask();
        task.reference = row.reference;
        // A new dialog for each row, because a successful save closes the one it was called from.
        QWidget *context = openDialog();
        CommonServices::createAndUpdateTask(task, context, assignee, description);
        ASSERT_TRUE(waitForMessages(1)) << row.reference;
        // Compared as text, so the order of the keys counts as well as their values.
        EXPECT_EQ(bodyOf(QStringLiteral("save")),
                  std::string(R"({"method":"save","bean":)") + row.bean + "}");
        // The main page reloads first, then the dialog closes, and the confirmation comes last,
        // when the dialog is out of the way.
        EXPECT_EQ(events,
                  (QStringList{QStringLiteral("refresh"),
                               QStringLiteral("closed"),
                               QStringLiteral("message:") + QString::fromUtf8(row.confirmation)}));
        EXPECT_EQ(messages[0].second, MessageTypes::success);
    }
}

// With the detail "Kilit" and the text "X" the message is "Kilit", a line break, a blank and "X".
// Without a detail, "Bir Hata Oluştu" stands in the first line.
TEST_F(CommonServicesTest, SaveFaultShowsDetailLineBreakBlankAndTextAndKeepsTheDialog)
{
    const struct
    {
        std::optional<QString> detail;
        const char *shown;
    } rows[] = {{std::nullopt, "Bir Hata Oluştu\n X"}, {QStringLiteral("Kilit"), "Kilit\n X"}};
    for (const auto &row : rows) {
        messages.clear();
        events.clear();
        clock.advance(2000);
        service.enqueue(QStringLiteral("save"),
                        FakeTaskService::faultAnswer(201, QStringLiteral("X"), {}, row.detail));
        QWidget *context = openDialog();
        CommonServices::createAndUpdateTask(newTask(), context, assignee, description);
        ASSERT_TRUE(waitForMessages(1));
        EXPECT_EQ(messages[0].first, QString::fromUtf8(row.shown));
        EXPECT_EQ(messages[0].second, MessageTypes::error);
        EXPECT_FALSE(events.contains(QStringLiteral("refresh")));
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
        // A failed save leaves the dialog open, so the test closes it before the next row opens
        // another.
        dialog->closeWith();
        settleWidgets();
    }
}

TEST_F(CommonServicesTest, SaveAnswerForAClosedDialogOnlyRefreshes)
{
    // Holds the answer back until release, which makes room to close the dialog between request
    // and answer.
    service.hold(QStringLiteral("save"));
    QWidget *context = openDialog();
    CommonServices::createAndUpdateTask(newTask(), context, assignee, description);
    // The request has to be at the service before the dialog closes; otherwise the test could miss
    // the case it is for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.heldCount() == 1; }, 5000));
    dialog->closeWith();
    settleWidgets();
    // Closing the dialog added an entry of its own; from here on the list holds only what the
    // answer causes.
    events.clear();
    service.release(0, FakeErpAnswer::json(boost::json::object{}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.contains(QStringLiteral("refresh")); }, 5000));
    // Gives an unwanted confirmation the time to appear, so that the comparison below would catch
    // it.
    clock.advance(2000);
    settleWidgets();
    EXPECT_EQ(events, QStringList{QStringLiteral("refresh")});
}

// Only a result of true counts as deleted and reloads the main page. An answer without a result is
// treated like false, and a fault shows its own text alone, without the extra first line that
// saving puts above it.
TEST_F(CommonServicesTest, DeletePostsTheReferenceAndReportsEachOutcome)
{
    const struct
    {
        const char *name;
        FakeErpAnswer answer;
        const char *shown;
        MessageTypes type;
        bool refreshed;
    } rows[] = {
            {"true",
             FakeErpAnswer::json(boost::json::object{{"result", true}}),
             "Görev Başarıyla Silindi",
             MessageTypes::success,
             true},
            {"false",
             FakeErpAnswer::json(boost::json::object{{"result", false}}),
             "Görev Silinemedi",
             MessageTypes::error,
             false},
            {"no result",
             FakeErpAnswer::json(boost::json::array{}),
             "Görev Silinemedi",
             MessageTypes::error,
             false},
            {"fault",
             FakeTaskService::faultAnswer(201, QStringLiteral("Görev kilitli")),
             "Görev kilitli",
             MessageTypes::error,
             false},
    };
    for (const auto &row : rows) {
        messages.clear();
        events.clear();
        service.clearRequests();
        clock.advance(2000);
        // Queued before the call, so that this row's answer meets the request it belongs to.
        service.enqueue(QStringLiteral("delete"), row.answer);
        CommonServices::deleteTask(12, asking);
        ASSERT_TRUE(waitForMessages(1)) << row.name;
        EXPECT_EQ(bodyOf(QStringLiteral("delete")), R"({"method":"delete","reference":12})");
        EXPECT_EQ(messages[0].first, QString::fromUtf8(row.shown)) << row.name;
        EXPECT_EQ(messages[0].second, row.type) << row.name;
        EXPECT_EQ(events.contains(QStringLiteral("refresh")), row.refreshed) << row.name;
    }
}

TEST_F(CommonServicesTest, DeleteOutcomeAfterTheAskingScreenClosedShowsInTheCurrentOne)
{
    service.hold(QStringLiteral("delete"));
    CommonServices::deleteTask(12, asking);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.heldCount() == 1; }, 5000));
    // The page that asked goes while its request is still held, so the answer finds that context
    // gone. Unlike a save from a closed dialog, which stays silent, a delete still reports its
    // outcome.
    fixture->navigator()->pop();
    settleWidgets();
    // Makes sure that the page has really left the stack before the answer is let through.
    ASSERT_FALSE(fixture->navigator()->holds(asking));
    service.release(0, FakeErpAnswer::json(boost::json::object{{"result", true}}));
    ASSERT_TRUE(waitForMessages(1));
    EXPECT_EQ(messages[0].first, QStringLiteral("Görev Başarıyla Silindi"));
    EXPECT_TRUE(events.contains(QStringLiteral("refresh")));
}

// The state-change dialog's content: the form over a task with a completion form.
struct StateDialog
{
    std::shared_ptr<TaskModel> task;
    // Form and updateForm are given the same registry and the same task, so what the form ties to
    // its controls is what the operation sees.
    std::shared_ptr<ValueBindingRegistry> registry = std::make_shared<ValueBindingRegistry>();
    // Not freed by this struct: it becomes a dialog's content where one is opened, and the test
    // deletes it where none is.
    WebFormBuilder *form = nullptr;
};

// Builds the task from JSON text through TaskModel::fromJson instead of setting fields. With an
// empty argument the webform key is left out altogether, which gives a task without a form.
StateDialog stateDialog(const QString &webform)
{
    StateDialog d;
    QString json = QStringLiteral(R"({"reference": 12, "description": "Raf sayımı",)"
                                  R"( "taskStatus": 4, "priority": 3)");
    if (!webform.isEmpty())
        json += QStringLiteral(R"(, "webform": {"entries": %1})").arg(webform);
    json += QLatin1Char('}');
    // The parse result is used unchecked, so the entries passed in have to be valid JSON.
    d.task = std::make_shared<TaskModel>(TaskModel::fromJson(*UtilForJson::parseObject(json)));
    d.form = new WebFormBuilder({.task = d.task, .registry = d.registry});
    return d;
}

// The first entry has editType 1 and no value, so a completion stops at it. The second already has
// the value 4 and no editType; it is not asked for but is still sent.
const QString kForm = QStringLiteral(
        R"([{"type": 2, "variable": "not", "description": "Sayım notu", "editType": 1},)"
        R"( {"type": 3, "variable": "adet", "description": "Adet", "value": 4}])");

TEST_F(CommonServicesTest, CompletionWaitsForEveryRequiredEntry)
{
    StateDialog d = stateDialog(kForm);
    openDialog(d.form);
    focusWindow(dialog);
    // Nothing was filled in, so the first entry blocks the completion: warning, focus, no request.
    CommonServices::updateForm(
            9, {}, *d.registry, d.form, d.form->noteEditingController(), *d.task);
    ASSERT_TRUE(waitForMessages(1));
    EXPECT_EQ(messages[0].first,
              QStringLiteral("Sayım notu : Alan için değer verilmesi zorunludur."));
    EXPECT_EQ(messages[0].second, MessageTypes::warning);
    // Shown above the dialog that asked.
    if (TopCard *card = WidgetUtilForSnackBar::visibleCard())
        card->finishEntrance();
    saveScreenshot(dialog->window(), "task_required_entry_warning");
    // The focus goes to a control of entry 0, the one named in the warning.
    EXPECT_EQ(QApplication::focusWidget(), d.form->controlsOf(0).value(1));
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(service.requests().empty());

    // A required entry without a control: the same warning, the focus stays where it was.
    clock.advance(2000);
    StateDialog hidden = stateDialog(QStringLiteral(
            R"([{"type": 1, "variable": "gizli", "description": "Onay kodu", "editType": 1}])"));
    QWidget *focused = QApplication::focusWidget();
    // The visible form serves as the context, because the hidden one was never put into a window;
    // registry, note and task come from the hidden one.
    CommonServices::updateForm(
            7, {}, *hidden.registry, d.form, hidden.form->noteEditingController(), *hidden.task);
    ASSERT_TRUE(waitForMessages(2));
    EXPECT_EQ(messages[1].first,
              QStringLiteral("Onay kodu : Alan için değer verilmesi zorunludur."));
    EXPECT_EQ(QApplication::focusWidget(), focused);
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(service.requests().empty());
    // This form never became the content of a dialog, so the test deletes it itself.
    delete hidden.form;
}

// Two shapes of body. Actions 9 and 7 on a task with a form send the entries as variables, and an
// empty note becomes null there. Action 9 without a form and action 4 even with one send the whole
// task, and the empty note stays an empty text.
TEST_F(CommonServicesTest, StateBodiesWithAndWithoutTheForm)
{
    // Description and priority 3 come from stateDialog. Neither the status nor the form is part of
    // the task that goes out, and viewers is the text "[]", not a list.
    const QByteArray task12
            = R"({"reference":12,"description":"Raf sayımı","assigner":null,"assignedTo":null,)"
              R"("startDate":"","priority":3,"impact":2,"pc":0,"flag":0,"reminderTime":"null",)"
              R"("endDate":"","notes":"","viewers":"[]"})";
    const struct
    {
        const char *name;
        int action;
        bool withForm;
        const char *note;
        QByteArray body;
    } rows[] = {
            {"completion with the form",
             9,
             true,
             "",
             R"({"method":"state","reference":12,"action":9,"message":null,)"
             R"("variables":{"not":"tamam","adet":4}})"},
            {"completion with a note",
             7,
             true,
             "Bitti",
             R"({"method":"state","reference":12,"action":7,"message":"Bitti",)"
             R"("variables":{"not":"tamam","adet":4}})"},
            {"completion without a form",
             9,
             false,
             "",
             R"({"method":"state","reference":12,"action":9,"message":"","task":)" + task12 + "}"},
            {"start with a form",
             4,
             true,
             "",
             R"({"method":"state","reference":12,"action":4,"message":"","task":)" + task12 + "}"},
    };
    for (const auto &row : rows) {
        service.clearRequests();
        events.clear();
        service.enqueue(QStringLiteral("state"), taskAnswer(12));
        StateDialog d = stateDialog(row.withForm ? kForm : QString());
        // Fills the required entry; without it the two completions would stop at the warning and
        // send nothing.
        if (row.withForm)
            d.task->webform->entries[0].value = ValueVariant::ofText(QStringLiteral("tamam"));
        d.form->noteEditingController()->setText(QString::fromUtf8(row.note));
        openDialog(d.form);
        CommonServices::updateForm(
                row.action, {}, *d.registry, d.form, d.form->noteEditingController(), *d.task);
        // A successful state change shows no message, so the refresh is the sign that the answer
        // has been handled.
        ASSERT_TRUE(
                QTest::qWaitFor([&] { return events.contains(QStringLiteral("refresh")); }, 5000))
                << row.name;
        EXPECT_EQ(bodyOf(QStringLiteral("state")), row.body.toStdString()) << row.name;
        dialog->closeWith();
        settleWidgets();
    }
}

// An answer counts as success only if it is a task with a reference other than 0. Reference 0 and
// an answer that is no object give the same general message, while a fault shows its own text.
TEST_F(CommonServicesTest, StateOutcomes)
{
    const struct
    {
        const char *name;
        FakeErpAnswer answer;
        const char *shown; // "" for success
    } rows[] = {
            {"a task", taskAnswer(12), ""},
            {"reference 0", taskAnswer(0), "Ters Giden Bir Şeyler Var!!"},
            {"not an object",
             FakeErpAnswer::json(boost::json::array{}),
             "Ters Giden Bir Şeyler Var!!"},
            {"fault", FakeTaskService::faultAnswer(201, QStringLiteral("Yetki yok")), "Yetki yok"},
    };
    for (const auto &row : rows) {
        events.clear();
        messages.clear();
        clock.advance(2000);
        service.enqueue(QStringLiteral("state"), row.answer);
        StateDialog d = stateDialog(QString());
        openDialog(d.form);
        // The step handed to updateForm notes what it was given; -1 would stand for a result
        // without a task.
        const CommonServices::SuccessStep step = [this](const CommonServices::StateResult &r) {
            events.append(QStringLiteral("step:%1/%2")
                                  .arg(r.value ? r.value->reference : -1)
                                  .arg(r.value ? r.value->taskStatus : -1));
        };
        CommonServices::updateForm(
                4, step, *d.registry, d.form, d.form->noteEditingController(), *d.task);
        if (!*row.shown) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return events.contains(QStringLiteral("refresh")); },
                                        5000));
            // 12/9 comes from the answer, as the task sent had status 4. The step runs before the
            // refresh, and neither a closing nor a message is recorded, unlike after a save.
            EXPECT_EQ(events,
                      (QStringList{QStringLiteral("step:12/9"), QStringLiteral("refresh")}));
        } else {
            ASSERT_TRUE(waitForMessages(1)) << row.name;
            EXPECT_EQ(messages[0].first, QString::fromUtf8(row.shown)) << row.name;
            EXPECT_EQ(messages[0].second, MessageTypes::error);
            // No refresh after a failure, since the list on the main page has not changed.
            EXPECT_FALSE(events.contains(QStringLiteral("refresh"))) << row.name;
        }
        dialog->closeWith();
        settleWidgets();
    }
}

TEST_F(CommonServicesTest, PersonnelSearchBodyFiltersInOrder)
{
    const QString search = QStringLiteral("ay");
    const QPointer<QWidget> context(asking);
    // Not in ascending order on purpose of the check: the filter has to list them as given,
    // "12,7".
    const std::optional<QList<qint64>> excludes = QList<qint64>{12, 7};
    ASSERT_TRUE(runTask(CommonServices::getPersonnelsFromSoap(search, context, excludes)));
    // The expected body is cut in three, because without exclusions only the middle filter drops
    // out, together with its comma, and the rest stays the same.
    const QByteArray head
            = R"({"ws.getPage":{"params":{"InputType":"json","OutputType":"json2",)"
              R"("EntityName":"com.brumo.velmo.crmbase.objects.Personnel","ClassType":-1,)"
              R"("Fields":["reference","fullName","orgUnit.parent.description"],"PageSize":50,)"
              R"("Filters":[{"Type":"LONG","Property":"status","Operator":"=","NumValue":0},)"
              R"({"Type":"LONG","Property":"empStatus","Operator":"!=","NumValue":2},)";
    const QByteArray excluded
            = R"({"Type":"STRING","Property":"reference","Operator":"NOT IN","StringValue":"12,7"},)";
    // The percent sign is added behind the search text only, so "ay" finds names that begin with
    // it.
    const QByteArray tail
            = R"({"Type":"STRING","Property":"fullName","Operator":"LIKE","StringValue":"ay%"}],)"
              R"("OrderBy":{"Property":"fullName","Desc":false}}}})";
    EXPECT_EQ(bodyOf(QStringLiteral("ws.getPage")),
              QByteArray(head + excluded + tail).toStdString());

    ASSERT_TRUE(runTask(CommonServices::getPersonnelsFromSoap(search, context)));
    // Index 1, because the first search is still recorded: the requests are not cleared in
    // between.
    EXPECT_EQ(bodyOf(QStringLiteral("ws.getPage"), 1), QByteArray(head + tail).toStdString());
}

// The people may come as a bare list or wrapped inside Envelope, Body, getPageResponse and return;
// both have to give the same result. The second person has no department, which has to read as
// empty and not fail.
TEST_F(CommonServicesTest, PersonnelAnswersInBothShapesAndFaults)
{
    const boost::json::array people{
            boost::json::object{{"reference", 12},
                                {"fullName", "Ayşe Yılmaz"},
                                {"orgUnit.parent.description", "Depo"}},
            boost::json::object{{"reference", 7}, {"fullName", "Ayhan Kaya"}}};
    const QList<TaskPersonnel> expected{{12, QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Depo")},
                                        {7, QStringLiteral("Ayhan Kaya"), {}}};
    const boost::json::object wrapped{
            {"Envelope",
             boost::json::object{
                     {"Body",
                      boost::json::object{
                              {"getPageResponse", boost::json::object{{"return", people}}}}}}}};
    const QString search = QStringLiteral("ay");
    const QPointer<QWidget> context(asking);
    for (const boost::json::value &answer :
         {boost::json::value(people), boost::json::value(wrapped)}) {
        service.enqueue(QStringLiteral("ws.getPage"), FakeErpAnswer::json(answer));
        const auto found = runTask(CommonServices::getPersonnelsFromSoap(search, context));
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, expected);
        // Checked on its own, so the test does not rest on the comparison of two persons looking
        // at the department.
        EXPECT_EQ(found->value(0).department, QStringLiteral("Depo"));
    }
    service.enqueue(QStringLiteral("ws.getPage"),
                    FakeErpAnswer::json(boost::json::object{{"x", 1}}));
    // Had the search not finished, value_or would give the two expected people and the comparison
    // with an empty list would fail. An object that holds no list counts as nobody found.
    EXPECT_EQ(runTask(CommonServices::getPersonnelsFromSoap(search, context)).value_or(expected),
              QList<TaskPersonnel>());

    // A fault warns while the screen is shown, and never once it has gone.
    service.enqueue(QStringLiteral("ws.getPage"),
                    FakeTaskService::faultAnswer(201, QStringLiteral("Arama yapılamadı")));
    EXPECT_EQ(runTask(CommonServices::getPersonnelsFromSoap(search, context)).value_or(expected),
              QList<TaskPersonnel>());
    ASSERT_TRUE(waitForMessages(1));
    EXPECT_EQ(messages[0].first, QStringLiteral("Arama yapılamadı"));
    EXPECT_EQ(messages[0].second, MessageTypes::warning);

    clock.advance(2000);
    // Removes the asking page, so the next fault has no screen left to warn on; the search still
    // has to end with an empty list.
    fixture->navigator()->pop();
    settleWidgets();
    service.enqueue(QStringLiteral("ws.getPage"),
                    FakeTaskService::faultAnswer(201, QStringLiteral("Arama yapılamadı")));
    EXPECT_EQ(runTask(CommonServices::getPersonnelsFromSoap(search, context)).value_or(expected),
              QList<TaskPersonnel>());
    // Lets time pass so that a late warning would be counted by the check below.
    clock.advance(2000);
    settleWidgets();
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(CommonServicesTest, RefreshReachesTheMainPageOnlyWhileItIsOpen)
{
    TaskAlertDialogs::refreshPageRequests();
    EXPECT_EQ(events, QStringList{QStringLiteral("refresh")}) << "covered, but in the stack";
    // Two pops: the first takes the asking page away, the second the main page under it.
    fixture->navigator()->pop();
    fixture->navigator()->pop();
    settleWidgets();
    ASSERT_FALSE(fixture->navigator()->holds(mainPage));
    // The key may still be set although the page has left the stack, and after the next line it is
    // null; neither call may add an entry.
    TaskAlertDialogs::refreshPageRequests();
    TaskAlertDialogs::key() = nullptr;
    TaskAlertDialogs::refreshPageRequests();
    EXPECT_EQ(events.size(), 1);
}

} // namespace
