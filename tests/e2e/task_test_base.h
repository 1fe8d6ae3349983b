#pragma once

// What the task page and dialog tests share: the application signed in to the fake task
// service, the workers, a recording main page, the top cards shown, and small screen helpers.
#include "app/features/gorev_yonetimi/drawer_model.h"
#include "app/features/gorev_yonetimi/gorev_yonetimi_mixin.h"
#include "app/features/gorev_yonetimi/kavrento_soap_client.h"
#include "app/features/gorev_yonetimi/task_alert_dialogs.h"
#include "app/lupradin_application.h"
#include "shared/base/util_for_json.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "tests/support/app_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_task_service.h"
#include "tests/support/run_task.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <source_location>

// Stands in for the task main page behind TaskAlertDialogs::key: counts its reloads.
class RecordingMainPage : public QWidget
{
    struct Recorder : GorevYonetimiMixin
    {
        explicit Recorder(RecordingMainPage *page)
            : GorevYonetimiMixin(page)
            , m_page(page)
        {}
        void handleInitialRequests() override { ++m_page->reloads; }
        RecordingMainPage *m_page;
    };

public:
    RecordingMainPage() { new Recorder(this); }
    int reloads = 0;
};

class TaskScreenTest : public ::testing::Test
{
protected:
    TaskScreenTest()
    {
        EXPECT_TRUE(service.start());
        qputenv(KavrentoSoapClient::addressSetting, service.baseUrl().toUtf8());
        tasks().clear();
        fixture.emplace();
        useAppTheme();
        app().loginData.userName = QStringLiteral("depo");
        app().loginData.userPass = QStringLiteral("gizli");
        fixture->root->show();
        runTask(tasks().login());
        EXPECT_TRUE(tasks().sessionId.has_value());
        service.clearRequests();
        DrawerModel::personnels = {ali, ayse, can};
        TaskAlertDialogs::key() = &mainPage;
        QObject::connect(WidgetUtilForSnackBar::events(),
                         &SnackBarEvents::messageShown,
                         &context,
                         [this](const QString &text, MessageTypes type, int) {
                             snacks.append({text, type});
                         });
    }
    ~TaskScreenTest() override
    {
        TaskAlertDialogs::key() = nullptr;
        tasks().clear();
        fixture.reset();
        qunsetenv(KavrentoSoapClient::addressSetting);
        clock.advance(300'000);
    }

    static KavrentoSoapClient &tasks() { return KavrentoSoapClient::getInstance(); }
    LupradinApplication &app() { return *fixture->app; }
    QWidget *opener() { return fixture->navigator()->topPage(); }

    // The open (not closing) dialog of that name anywhere in the application.
    static KitDialog *dialog(const QString &name)
    {
        for (QWidget *w : QApplication::allWidgets()) {
            auto *d = qobject_cast<KitDialog *>(w);
            if (d && d->objectName() == name && !d->isClosing() && d->isVisible())
                return d;
        }
        return nullptr;
    }
    static KitDialog *waitForDialog(const QString &name)
    {
        (void)QTest::qWaitFor([&] { return dialog(name) != nullptr; }, 5000);
        settleWidgets();
        return dialog(name);
    }
    static void press(QAbstractButton *button,
                      std::source_location where = std::source_location::current())
    {
        if (tapWidget(button, QStringLiteral("the button"), QPoint(), where))
            settleWidgets();
    }
    // The captions of the visible buttons of a dialog's own row.
    static QStringList dialogButtons(KitDialog *d)
    {
        QStringList captions;
        for (const QString &caption : {QStringLiteral("Kaydet"),
                                       QStringLiteral("İptal"),
                                       QStringLiteral("Kapat"),
                                       QStringLiteral("Tamamla"),
                                       QStringLiteral("Başlat")}) {
            if (d->button(caption))
                captions << caption;
        }
        return captions;
    }
    bool waitForRequests(const QString &operation, int count)
    {
        return QTest::qWaitFor([&] { return int(service.requestsOf(operation).size()) >= count; },
                               5000);
    }
    // The body of the last request of `operation` as JSON text.
    QString lastBody(const QString &operation) const
    {
        const std::vector<FakeTaskRequest> all = service.requestsOf(operation);
        if (all.empty() || !all.back().json)
            return {};
        return UtilForJson::toJsonText(JsonValue(*all.back().json));
    }
    bool sawSnack(const QString &text, MessageTypes type) const
    {
        return snacks.contains({text, type});
    }
    bool waitForSnack(const QString &text, MessageTypes type)
    {
        // Top cards that follow one another wait on the clock.
        return QTest::qWaitFor(
                [&] {
                    clock.advance(200);
                    return sawSnack(text, type);
                },
                5000);
    }
    // Lets answers that should not come show that they did not.
    static void idle()
    {
        for (int i = 0; i < 10; ++i)
            QTest::qWait(10);
    }

    // The task 12 as the service loads it; `members` add or replace.
    static FakeErpAnswer task12(const boost::json::object &members = {})
    {
        boost::json::object task{
                {"reference", 12},
                {"description", "Rafları say"},
                {"assigner", {{"reference", 1}, {"name", "Ali Kaya"}}},
                {"assignedTo", {{"reference", 2}, {"name", "Ayşe Demir"}}},
                {"startDate", "2024-03-01 08:00:00"},
                {"endDate", "2024-03-05 09:07:00"},
                {"completionTime", "2024-03-04 17:30:00"},
                {"taskStatus", 2},
                {"priority", 3},
                {"impact", 1},
                {"pc", 40},
                {"flag", 2},
                {"viewers", boost::json::array{{{"reference", 3}, {"name", "Can Öz"}}}},
                {"notes", "Koridor B"},
                {"nstates", boost::json::array{4, 5}}};
        for (const auto &member : members)
            task[member.key()] = member.value();
        return FakeErpAnswer::json(task);
    }
    static TaskModel modelOf(const FakeErpAnswer &answer)
    {
        return TaskModel::fromJson(
                UtilForJson::parseObject(QString::fromUtf8(answer.body)).value_or(JsonMap()));
    }

    // Each test's clock starts past the last one's: the top cards' spacing is process-wide.
    static qint64 nextStart()
    {
        static qint64 start = 1'800'000'000'000;
        start += 1'000'000'000;
        return start;
    }

    const TaskPersonnel ali{1, QStringLiteral("Ali Kaya"), {}};
    const TaskPersonnel ayse{2, QStringLiteral("Ayşe Demir"), {}};
    const TaskPersonnel can{3, QStringLiteral("Can Öz"), {}};

    FakeClock clock{nextStart()};
    FakeTaskService service;
    std::optional<AppFixture<>> fixture;
    RecordingMainPage mainPage;
    QObject context;
    QList<std::pair<QString, MessageTypes>> snacks;
};
