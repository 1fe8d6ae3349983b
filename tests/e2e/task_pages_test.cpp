// The task detail and creation pages against the fake task service: what the load shows, the
// end and start dates, the assignee and viewer searches, the choosers, the progress, and load
// failures.
#include "app/features/gorev_yonetimi/common_services.h"
#include "app/features/gorev_yonetimi/create_new_task_page.h"
#include "app/features/gorev_yonetimi/dropdown_for_effect.h"
#include "app/features/gorev_yonetimi/person_search_field.h"
#include "app/features/gorev_yonetimi/task_action_button.h"
#include "app/features/gorev_yonetimi/task_detail_page.h"
#include "app/features/gorev_yonetimi/task_state_button.h"
#include "app/features/gorev_yonetimi/viewers_chips.h"
#include "tests/e2e/task_test_base.h"

#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include <memory>

namespace {

QDateTime local(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

class TaskPagesTest : public TaskScreenTest
{
protected:
    // A detail page over the window, once its load has answered with `loaded`.
    TaskDetailPage *loadPage(const FakeErpAnswer &loaded, bool changeFlag = true)
    {
        service.script(QStringLiteral("load"), loaded);
        page.reset(new TaskDetailPage(12, changeFlag, fixture->root));
        page->setGeometry(0, 0, 450, 700);
        page->show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return page->isLoaded(); }, 5000));
        settleWidgets();
        return page.get();
    }
    static QStringList statusRow(QWidget *p)
    {
        QStringList texts;
        QLayout *row = p->findChild<QWidget *>(QStringLiteral("statusRow"))->layout();
        for (int i = 0; i < row->count(); ++i) {
            QWidget *w = row->itemAt(i)->widget();
            if (auto *badge = qobject_cast<TaskStateButton *>(w))
                texts << "badge:" + badge->text();
            else if (auto *button = qobject_cast<TaskActionButton *>(w))
                texts << button->text();
        }
        return texts;
    }
    static QStringList chooserOrder(QWidget *p)
    {
        QList<DropdownForEffect *> all = p->findChildren<DropdownForEffect *>();
        std::sort(all.begin(), all.end(), [p](QWidget *a, QWidget *b) {
            return a->mapTo(p, QPoint()).y() < b->mapTo(p, QPoint()).y();
        });
        QStringList captions;
        for (DropdownForEffect *d : all)
            captions << d->caption();
        return captions;
    }
    static QString fieldText(QWidget *p, const QString &name)
    {
        auto *field = p->findChild<QLineEdit *>(name);
        return field ? field->text() : QStringLiteral("<none>");
    }
    // Runs the date-and-time picker of `field` on the clock's moment: today, then its time.
    void pickNow(QWidget *p, const QString &field)
    {
        QLineEdit *edit = p->findChild<QLineEdit *>(field);
        ASSERT_TRUE(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        KitDialog *date = waitForDialog(QStringLiteral("dateChooserDialog"));
        ASSERT_TRUE(date);
        press(date->button(QStringLiteral("Tamam")));
        KitDialog *time = waitForDialog(QStringLiteral("timeChooserDialog"));
        ASSERT_TRUE(time);
        press(time->button(QStringLiteral("Tamam")));
    }
    // Types into a search field and waits for the search it starts.
    void typeInto(PersonSearchField *field, const QString &text)
    {
        const int before = int(service.requestsOf(QStringLiteral("ws.getPage")).size());
        QTest::keyClicks(field, text);
        ASSERT_TRUE(waitForRequests(QStringLiteral("ws.getPage"), before + int(text.size())));
        settleWidgets();
    }
    // The "NOT IN" value of the last personnel search, none without that filter.
    std::optional<QString> lastExcluded() const
    {
        const FakeTaskRequest last = service.requestsOf(QStringLiteral("ws.getPage")).back();
        const auto &filters = last.json->at("ws.getPage").at("params").at("Filters").as_array();
        for (const auto &filter : filters) {
            if (filter.at("Operator") == "NOT IN")
                return QString::fromStdString(std::string(filter.at("StringValue").as_string()));
        }
        return std::nullopt;
    }

    std::unique_ptr<TaskDetailPage> page;
};

TEST_F(TaskPagesTest, StatusRowByNextStatesAndTheChangeFlag)
{
    const struct
    {
        const char *name;
        boost::json::object members;
        bool changeFlag;
        QStringList row;
    } rows[] = {
            {"next states", {}, true, {"badge:Kabul Edildi", "Başlat", "Beklet", "Sil"}},
            {"no next states", {{"nstates", nullptr}}, true, {"badge:Kabul Edildi", "Sil"}},
            {"no change flag", {}, false, {"badge:Kabul Edildi"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(statusRow(loadPage(task12(row.members), row.changeFlag)), row.row);
    }
    saveScreenshot(page.get(), QStringLiteral("task_detail_page"));
}

TEST_F(TaskPagesTest, LoadedValuesAndTheEndDateShownLoadedAndChosen)
{
    TaskDetailPage *p = loadPage(task12());
    EXPECT_EQ(p->findChild<QLabel *>(QStringLiteral("taskHeading"))->text(),
              QStringLiteral("12: Rafları say"));
    EXPECT_EQ(fieldText(p, "Bitiş Tarihi"), QStringLiteral("05.03.2024 09:07"));
    EXPECT_EQ(fieldText(p, "Başlangıç Tarihi"), QStringLiteral("01.03.2024 08:00"));
    EXPECT_EQ(fieldText(p, "Görev Atanacak Personel"), QStringLiteral("Ayşe Demir"));
    EXPECT_EQ(fieldText(p, "readOnlyField"), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(chooserOrder(p), QStringList({"Önem", "Etki", "Bayrak"}));
    EXPECT_EQ(p->findChild<QLabel *>(QStringLiteral("progressText"))->text(), "% 40");

    clock.setNow(local(2024, 3, 5, 9, 7).toMSecsSinceEpoch());
    pickNow(p, QStringLiteral("Bitiş Tarihi"));
    EXPECT_EQ(fieldText(p, "Bitiş Tarihi"), QStringLiteral("5.3.2024 - 9:7"));
    EXPECT_EQ(p->task().completionTime, local(2024, 3, 5, 9, 7));

    clock.setNow(local(2025, 11, 20, 14, 35).toMSecsSinceEpoch());
    press(p->findChildren<QToolButton *>(QStringLiteral("Bugünü seç")).first());
    EXPECT_EQ(fieldText(p, "Bitiş Tarihi"), QStringLiteral("20.11.2025 - 14:35"));
    EXPECT_EQ(p->task().completionTime, local(2025, 11, 20, 14, 35));
}

TEST_F(TaskPagesTest, TypingAfterTheChoiceDropsTheAssignee)
{
    TaskDetailPage *p = loadPage(task12());
    auto *assignee = p->findChild<PersonSearchField *>(QStringLiteral("Görev Atanacak Personel"));
    ASSERT_TRUE(p->task().assignedTo);
    assignee->setFocus();
    QTest::keyClick(assignee, Qt::Key_A);
    EXPECT_FALSE(p->task().assignedTo);
    CommonServices::createAndUpdateTask(
            p->task(), p, p->focusNodeforAssigner(), p->focusNodeforDescription());
    EXPECT_TRUE(waitForSnack(QStringLiteral("Atanacak Personel Boş Bırakılamaz!"),
                             MessageTypes::error));
    EXPECT_TRUE(service.requestsOf(QStringLiteral("save")).empty());
}

TEST_F(TaskPagesTest, ViewerSearchLeavesOutTheViewersUntilTheirChipGoes)
{
    TaskDetailPage *p = loadPage(task12());
    auto *viewers = p->findChild<PersonSearchField *>(QStringLiteral("viewerSearch"));
    service.script(
            QStringLiteral("ws.getPage"),
            FakeErpAnswer::json(boost::json::array{{{"reference", 5}, {"fullName", "Deniz Ak"}}}));
    typeInto(viewers, QStringLiteral("D"));
    EXPECT_EQ(lastExcluded(), QStringLiteral("3"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewers->suggestions().size() == 1; }, 5000));
    // A tap on the suggestion, as the list reports it.
    QCompleter *list = viewers->suggestionList();
    Q_EMIT list->activated(list->completionModel()->index(0, 0));
    settleWidgets();
    EXPECT_EQ(viewers->text(), QString());
    EXPECT_EQ(p->task().viewers->size(), 2);
    typeInto(viewers, QStringLiteral("D"));
    EXPECT_EQ(lastExcluded(), QStringLiteral("3,5"));

    // The cross of Can's chip.
    QToolButton *cross = nullptr;
    for (QWidget *chip : p->findChildren<QWidget *>(QStringLiteral("viewerChip"))) {
        if (chip->findChild<QLabel *>()->text() == QStringLiteral("Can Öz"))
            cross = chip->findChild<QToolButton *>();
    }
    press(cross);
    EXPECT_EQ(p->task().viewers->size(), 1);
    viewers->clear();
    typeInto(viewers, QStringLiteral("C"));
    EXPECT_EQ(lastExcluded(), QStringLiteral("5"));
}

TEST_F(TaskPagesTest, AnAnswerForAnOlderTextIsDropped)
{
    TaskDetailPage *p = loadPage(task12());
    auto *assignee = p->findChild<PersonSearchField *>(QStringLiteral("Görev Atanacak Personel"));
    assignee->clear();
    service.hold(QStringLiteral("ws.getPage"));
    QTest::keyClicks(assignee, QStringLiteral("Ay"));
    ASSERT_TRUE(waitForRequests(QStringLiteral("ws.getPage"), 2));
    const FakeErpAnswer one = FakeErpAnswer::json(
            boost::json::array{{{"reference", 2}, {"fullName", "Ayşe Demir"}}});
    // The answer for "Ay" first, then the late one for "A".
    service.release(1, one);
    ASSERT_TRUE(QTest::qWaitFor([&] { return assignee->suggestions().size() == 1; }, 5000));
    service.release(0, FakeErpAnswer::json(boost::json::array{}));
    idle();
    EXPECT_EQ(assignee->suggestions().size(), 1);
}

TEST_F(TaskPagesTest, SliderInTenthsAndAnEmptyDescriptionHidesTheHeading)
{
    TaskDetailPage *p = loadPage(task12({{"description", ""}}));
    EXPECT_FALSE(p->findChild<QLabel *>(QStringLiteral("taskHeading"))->isVisible());
    p->findChild<QSlider *>(QStringLiteral("progressSlider"))->setValue(378);
    EXPECT_EQ(p->task().pc, 37);
    EXPECT_EQ(p->findChild<QLabel *>(QStringLiteral("progressText"))->text(), "% 37");
}

TEST_F(TaskPagesTest, LoadFaultsAndOtherAnswersShowTheEmptyTask)
{
    const struct
    {
        const char *name;
        FakeErpAnswer answer;
        std::optional<QString> warning;
    } rows[] = {
            {"fault with text",
             FakeTaskService::exceptionAnswer("Görev yok"),
             QString("Görev yok")},
            {"not an object", FakeErpAnswer::json(boost::json::array{1, 2}), std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        snacks.clear();
        TaskDetailPage *p = loadPage(row.answer);
        if (row.warning)
            EXPECT_TRUE(waitForSnack(*row.warning, MessageTypes::warning));
        else
            EXPECT_TRUE(snacks.isEmpty());
        EXPECT_EQ(p->task(), TaskModel());
        EXPECT_EQ(statusRow(p), QStringList({"badge:Atama Bekliyor", "Sil"}));
        EXPECT_FALSE(p->findChild<QLabel *>(QStringLiteral("taskHeading"))->isVisible());
        EXPECT_EQ(fieldText(p, "Bitiş Tarihi"), QString());
        clock.advance(10'000);
    }
}

TEST_F(TaskPagesTest, CreationPageAssignerChoosersAndStartDate)
{
    auto created = std::make_unique<CreateNewTaskPage>(fixture->root);
    created->setGeometry(0, 0, 450, 700);
    created->show();
    settleWidgets();
    EXPECT_EQ(created->task().assigner, ali);
    EXPECT_EQ(created->assignerChooser()->count(), 3);
    EXPECT_EQ(created->assignerChooser()->currentText(), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(created->task().viewers, QList<TaskPersonnel>());
    EXPECT_EQ(chooserOrder(created.get()), QStringList({"Etki", "Önem", "Bayrak"}));

    clock.setNow(local(2024, 3, 5, 9, 7).toMSecsSinceEpoch());
    pickNow(created.get(), QStringLiteral("Başlangıç Tarihi"));
    EXPECT_EQ(fieldText(created.get(), "Başlangıç Tarihi"), QStringLiteral("05.03.2024 09:07"));
    EXPECT_EQ(created->task().startDate, local(2024, 3, 5, 9, 7));
    saveScreenshot(created.get(), QStringLiteral("task_create_page"));

    DrawerModel::personnels.clear();
    auto empty = std::make_unique<CreateNewTaskPage>(fixture->root);
    EXPECT_EQ(empty->task().assigner, TaskPersonnel());
    EXPECT_EQ(empty->task().assigner->reference, 0);
    EXPECT_EQ(empty->assignerChooser()->count(), 0);
}

TEST_F(TaskPagesTest, TheScannerKeepsStillWhileTheUserTypesInTheFields)
{
    TaskDetailPage *p = loadPage(task12());
    RawKeyboardListenerForApp &scanner = app().keyboardListener;
    QApplication::setActiveWindow(fixture->root);
    for (const char *name : {"Görev Açıklaması", "Görev Atanacak Personel", "viewerSearch"}) {
        SCOPED_TRACE(name);
        scanner.resumeListener();
        QWidget *field = p->findChild<QWidget *>(QString::fromUtf8(name));
        ASSERT_TRUE(field);
        field->setFocus();
        EXPECT_TRUE(scanner.isPaused());
        field->clearFocus();
        EXPECT_FALSE(scanner.isPaused());
    }
}

} // namespace
