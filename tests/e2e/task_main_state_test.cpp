// The task main page's operations without widgets, against the fake task service: the opening
// with and without a session, the refused sign-ins, the answers of every shape, the loading
// flags, the search, the row texts, the remaining times and the calendar order.
#include "app/features/gorev_yonetimi/date_time_extension.h"
#include "app/features/gorev_yonetimi/gorev_yonetimi_mixin.h"
#include "tests/e2e/task_test_base.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

boost::json::object taskJson(qint64 reference,
                             const char *description,
                             boost::json::object more = {})
{
    boost::json::object task{{"reference", reference}, {"description", description}};
    for (const auto &member : more)
        task[member.key()] = member.value();
    return task;
}

FakeErpAnswer listOf(std::initializer_list<boost::json::object> tasks)
{
    boost::json::array list;
    for (const auto &task : tasks)
        list.push_back(task);
    return FakeErpAnswer::json(list);
}

QList<qint64> references(const QList<TaskModel> &tasks)
{
    QList<qint64> out;
    for (const TaskModel &task : tasks)
        out << task.reference;
    return out;
}

class TaskMainStateTest : public TaskScreenTest
{
protected:
    TaskMainStateTest() { DrawerModel::personnels.clear(); }

    // The mixin past its first frame.
    std::unique_ptr<GorevYonetimiMixin> open()
    {
        auto mixin = std::make_unique<GorevYonetimiMixin>();
        mixin->initState();
        mixin->afterFirstFrame();
        return mixin;
    }
    // The "type" of every "list" request so far.
    QStringList listTypes() const
    {
        QStringList types;
        for (const FakeTaskRequest &r : service.requestsOf(QStringLiteral("list")))
            types << QString::fromStdString(std::string(r.json->at("type").as_string()));
        return types;
    }
    bool waitForHeld(int count)
    {
        return QTest::qWaitFor([&] { return service.heldCount() >= count; }, 5000);
    }
    // The index among the held requests of the first one matching; all of stat, list and
    // worker held.
    int held(const char *operation, const char *type = nullptr) const
    {
        int index = 0;
        for (const FakeTaskRequest &r : service.requests()) {
            if (r.operation == FakeTaskService::signIn)
                continue;
            if (r.operation == QLatin1String(operation) && (!type || r.json->at("type") == type))
                return index;
            ++index;
        }
        return -1;
    }
    void holdAll()
    {
        for (const char *operation : {"stat", "list", "worker"})
            service.hold(QString::fromLatin1(operation));
    }
};

TEST_F(TaskMainStateTest, WithoutASessionSignsInOnceThenPostsAllFourBeforeAnyAnswer)
{
    tasks().sessionId.reset();
    holdAll();
    auto mixin = open();
    QSignalSpy rebuilds(mixin.get(), &GorevYonetimiMixin::changed);
    ASSERT_TRUE(waitForHeld(4));
    // Posted in this order; four connections may reach the service in another.
    QStringList operations = service.operations();
    ASSERT_EQ(operations.size(), 5);
    EXPECT_EQ(operations.takeFirst(), FakeTaskService::signIn);
    EXPECT_THAT(operations, UnorderedElementsAre("stat", "list", "list", "worker"));
    EXPECT_THAT(listTypes(), UnorderedElementsAre("active", "in_progress"));
    EXPECT_EQ(lastBody(QStringLiteral("stat")), R"({"method":"stat"})");
    EXPECT_EQ(lastBody(QStringLiteral("worker")), R"({"method":"worker"})");
    EXPECT_TRUE(mixin->state().isListLoading);
    EXPECT_TRUE(mixin->state().isInProgressLoading);

    // Released in reverse order, each answer fills its own field.
    const int before = int(rebuilds.size());
    service.release(held("worker"),
                    FakeErpAnswer::json(boost::json::object{
                            {"personnel", boost::json::array{{{"reference", 2}, {"name", "Ayşe"}}}},
                            {"workers", boost::json::array{}}}));
    ASSERT_TRUE(QTest::qWaitFor([] { return DrawerModel::personnels.size() == 1; }, 5000));
    EXPECT_EQ(DrawerModel::personnels.first().name, "Ayşe");
    idle();
    EXPECT_EQ(rebuilds.size(), before) << "the people need no rebuild";

    service.release(held("list", "in_progress"),
                    listOf({taskJson(7, "Sevk"), taskJson(8, "Paket")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mixin->state().isInProgressLoading; }, 5000));
    EXPECT_THAT(references(mixin->state().inProgressTasks), ElementsAre(7, 8));
    EXPECT_TRUE(mixin->state().shownTasks.isEmpty());
    EXPECT_TRUE(mixin->state().isListLoading);

    service.release(held("list", "active"), listOf({taskJson(12, "Raf sayımı")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mixin->state().isListLoading; }, 5000));
    EXPECT_THAT(references(mixin->state().shownTasks), ElementsAre(12));
    EXPECT_THAT(references(mixin->state().situationTasks), ElementsAre(12));
    EXPECT_THAT(references(mixin->state().inProgressTasks), ElementsAre(7, 8));

    service.release(held("stat"),
                    FakeErpAnswer::json(boost::json::object{{"countActive", 3}, {"countView", 1}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mixin->state().counts.countActive == 3; }, 5000));
    EXPECT_EQ(mixin->state().counts.countView, 1);
    EXPECT_EQ(service.signInCount(), 1);
}

TEST_F(TaskMainStateTest, WithASessionThereIsNoSignIn)
{
    auto mixin = open();
    ASSERT_TRUE(service.waitForRequests(4));
    idle();
    EXPECT_THAT(service.operations(), UnorderedElementsAre("stat", "list", "list", "worker"));
    // The first situation is the active one at every opening.
    DrawerModel::setSituationActive(3);
    auto again = open();
    EXPECT_TRUE(DrawerModel::situations().first().active);
}

TEST_F(TaskMainStateTest, WithoutTheTaskRightNothingIsAskedAndTheRefreshStaysSilent)
{
    tasks().sessionId.reset();
    service.script(FakeTaskService::signIn,
                   FakeTaskService::faultAnswer(500, KavrentoSoapClient::noRightReason));
    auto mixin = open();
    ASSERT_TRUE(waitForSnack(KavrentoSoapClient::noRightText, MessageTypes::error));
    idle();
    EXPECT_THAT(service.operations(), ElementsAre(FakeTaskService::signIn));

    mixin->handleInitialRequests();
    idle();
    EXPECT_THAT(service.operations(), ElementsAre(FakeTaskService::signIn));
    EXPECT_TRUE(mixin->state().shownTasks.isEmpty());
    EXPECT_EQ(mixin->state().counts, CountsModel());
    EXPECT_FALSE(mixin->state().isListLoading);
}

TEST_F(TaskMainStateTest, AfterAnotherRefusalOnlyTheRefreshAsksAndEachRequestSignsInAgain)
{
    tasks().sessionId.reset();
    service.script(FakeTaskService::signIn, FakeTaskService::loginAnswer(QString()));
    auto mixin = open();
    ASSERT_TRUE(waitForSnack(KavrentoSoapClient::noSessionText, MessageTypes::error));
    idle();
    EXPECT_THAT(service.operations(), ElementsAre(FakeTaskService::signIn));

    service.clearScripts();
    service.clearRequests();
    mixin->handleInitialRequests();
    ASSERT_TRUE(waitForRequests(QStringLiteral("worker"), 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mixin->state().isListLoading; }, 5000));
    EXPECT_EQ(service.signInCount(), 4);
    EXPECT_EQ(service.requestsOf(QStringLiteral("list")).size(), 2u);
}

TEST_F(TaskMainStateTest, AnswersOfOtherShapesGiveEmptyListsZeroCountsAndKeepThePeople)
{
    DrawerModel::personnels = {ali};
    service.script(QStringLiteral("list"), FakeErpAnswer::json(boost::json::object{{"a", 1}}));
    service.script(QStringLiteral("stat"), FakeErpAnswer::json(boost::json::array{1, 2}));
    service.script(QStringLiteral("worker"), FakeErpAnswer::json(boost::json::array{}));
    auto mixin = open();
    ASSERT_TRUE(waitForRequests(QStringLiteral("worker"), 1));
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !mixin->state().isListLoading && !mixin->state().isInProgressLoading; },
            5000));
    idle();
    EXPECT_TRUE(mixin->state().shownTasks.isEmpty());
    EXPECT_TRUE(mixin->state().inProgressTasks.isEmpty());
    EXPECT_EQ(mixin->state().counts, CountsModel());
    EXPECT_THAT(DrawerModel::personnels, ElementsAre(ali));
}

TEST_F(TaskMainStateTest, AFaultWithATextWarnsAndTheListsKeepTheirValues)
{
    service.script(QStringLiteral("list"), listOf({taskJson(5, "Yükle")}));
    service.script(QStringLiteral("stat"),
                   FakeErpAnswer::json(boost::json::object{{"countActive", 1}}));
    auto mixin = open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mixin->state().counts.countActive == 1; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mixin->state().inProgressTasks.size() == 1; }, 5000));

    service.script(QStringLiteral("list"), FakeTaskService::exceptionAnswer("Liste kilitli"));
    service.script(QStringLiteral("stat"), FakeTaskService::exceptionAnswer("Sayılar yok"));
    mixin->handleInitialRequests();
    ASSERT_TRUE(waitForSnack(QStringLiteral("Liste kilitli"), MessageTypes::warning));
    ASSERT_TRUE(waitForSnack(QStringLiteral("Sayılar yok"), MessageTypes::warning));
    EXPECT_FALSE(mixin->state().isListLoading);
    EXPECT_THAT(references(mixin->state().shownTasks), ElementsAre(5));
    EXPECT_THAT(references(mixin->state().inProgressTasks), ElementsAre(5));
    EXPECT_EQ(mixin->state().counts.countActive, 1);
}

TEST_F(TaskMainStateTest, TheLoadingFlagsStandOnlyWhileTheirRequestRuns)
{
    holdAll();
    auto mixin = std::make_unique<GorevYonetimiMixin>();
    mixin->initState();
    EXPECT_FALSE(mixin->state().isListLoading);
    EXPECT_FALSE(mixin->state().isInProgressLoading);
    mixin->afterFirstFrame();
    ASSERT_TRUE(waitForHeld(4));
    EXPECT_TRUE(mixin->state().isListLoading);
    EXPECT_TRUE(mixin->state().isInProgressLoading);
    service.release(held("list", "active"), FakeTaskService::exceptionAnswer("Hata"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mixin->state().isListLoading; }, 5000));
    EXPECT_TRUE(mixin->state().isInProgressLoading);
    service.release(held("list", "in_progress"), listOf({}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mixin->state().isInProgressLoading; }, 5000));
}

TEST_F(TaskMainStateTest, ChoosingASituationPostsOnlyItsListAndOnlyTheNewestAnswerCounts)
{
    auto mixin = open();
    ASSERT_TRUE(service.waitForRequests(4));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mixin->state().isListLoading; }, 5000));
    EXPECT_EQ(mixin->listHeader(), "Aktif Görevler");
    service.clearRequests();

    service.hold(QStringLiteral("list"));
    mixin->selectSituation(1);
    EXPECT_EQ(mixin->listHeader(), "İzlediğim Görevler");
    mixin->selectSituation(2);
    ASSERT_TRUE(waitForHeld(2));
    EXPECT_THAT(service.operations(), ElementsAre("list", "list"));
    EXPECT_THAT(listTypes(), UnorderedElementsAre("viewed", "completed"));
    EXPECT_EQ(
            UtilForJson::toJsonText(JsonValue(*service.requests().at(held("list", "viewed")).json)),
            R"({"method":"list","type":"viewed"})");

    // The newer list answers first; the older one, coming later, is not the chosen list.
    service.release(held("list", "completed"), listOf({taskJson(2, "Tamam")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mixin->state().isListLoading; }, 5000));
    service.release(held("list", "viewed"), listOf({taskJson(1, "İzlenen")}));
    idle();
    EXPECT_THAT(references(mixin->state().shownTasks), ElementsAre(2));
    EXPECT_EQ(mixin->listHeader(), "Tamamlanmış Görevler");
}

TEST_F(TaskMainStateTest, SearchMatchesReferenceDigitsFollowedByTheDescription)
{
    service.script(QStringLiteral("list"),
                   listOf({taskJson(12, "Yükle"),
                           taskJson(123, "fatura kes"),
                           taskJson(512, "Say"),
                           taskJson(7, "Koli 12 adet"),
                           taskJson(30, "Raf sayımı"),
                           taskJson(3, "Fon")}));
    auto mixin = open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mixin->state().situationTasks.size() == 6; }, 5000));

    const struct
    {
        QString text;
        QList<qint64> found;
    } rows[] = {
            {"12", {12, 123, 512, 7}},
            {"3f", {123, 3}},
            {"RAF", {30}},
            {"", {12, 123, 512, 7, 30, 3}},
            {"yok", {}},
    };
    for (const auto &row : rows) {
        mixin->search(row.text);
        EXPECT_EQ(references(mixin->state().shownTasks), row.found) << qPrintable(row.text);
    }

    // A situation chosen while the text stands shows its list unfiltered.
    mixin->search(QStringLiteral("12"));
    mixin->selectSituation(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mixin->state().isListLoading; }, 5000));
    EXPECT_EQ(mixin->state().shownTasks.size(), 6);
}

TEST_F(TaskMainStateTest, RowTextsAndInitials)
{
    TaskModel task;
    task.reference = 12;
    task.description = QStringLiteral("Raf sayımı");
    task.assigner = TaskPersonnel{1, QStringLiteral("Ali Kaya"), {}};
    task.lastModified = QDateTime::fromMSecsSinceEpoch(MyClock::now() - 3 * 3'600'000);
    EXPECT_EQ(GorevYonetimiMixin::titleOf(task), "12: Raf sayımı");
    EXPECT_EQ(GorevYonetimiMixin::changeLineOf(task), "Ali Kaya  · 3 saat önce güncellendi");
    task.assigner.reset();
    task.lastModified.reset();
    EXPECT_EQ(GorevYonetimiMixin::changeLineOf(task), "  · az önce güncellendi");

    const struct
    {
        std::optional<QString> name;
        QString initials;
    } rows[] = {
            {QStringLiteral("Depo Sorumlusu"), "DS"},
            {QStringLiteral("Depocu"), "DD"},
            {QStringLiteral("ayşe nur demir"), "AD"},
            {QStringLiteral("Ali "), "A"},
            {QString(), ""},
            {std::nullopt, ""},
    };
    for (const auto &row : rows) {
        std::optional<TaskPersonnel> person;
        if (row.name)
            person = TaskPersonnel{5, *row.name, {}};
        EXPECT_EQ(GorevYonetimiMixin::initialsOf(person), row.initials)
                << qPrintable(row.name.value_or("<none>"));
    }
}

TEST_F(TaskMainStateTest, TheDateHeaderAndTheListTitles)
{
    clock.setNow(QDateTime(QDate(2026, 12, 26), QTime(9, 30)).toMSecsSinceEpoch());
    GorevYonetimiMixin mixin;
    mixin.initState();
    EXPECT_EQ(mixin.dateHeader(), "26 Aralık 2026");
    QStringList titles;
    for (const TasksSituation &s : DrawerModel::situations())
        titles << GorevYonetimiMixin::listTitle(s);
    EXPECT_THAT(titles,
                ElementsAre("Aktif Görevler",
                            "İzlediğim Görevler",
                            "Tamamlanmış Görevler",
                            "Ekibe Ait Görevler",
                            "Bitmesi Gereken Görevler",
                            "Atadığım Görevler"));
}

TEST_F(TaskMainStateTest, RemainingTimeByWholeUnits)
{
    const qint64 now = MyClock::now();
    const struct
    {
        qint64 aheadMs;
        QString text;
    } rows[] = {
            {36 * 3'600'000LL, "36 Saat"},
            {48 * 3'600'000LL, "2 Gün"},
            {61 * 60'000LL, "61 Dakika"},
            {90'000, "90 Saniye"},
            {1'500, "Gecikmiş"},
            {-60'000, "Gecikmiş"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(DateTimeExtension::dueDate(QDateTime::fromMSecsSinceEpoch(now + row.aheadMs)),
                  row.text)
                << row.aheadMs;
    }
}

TEST_F(TaskMainStateTest, CalendarByKeyDateThenTheUndatedInListOrder)
{
    const auto at = [](int day, int hour) {
        return QDateTime(QDate(2026, 12, day), QTime(hour, 5));
    };
    QList<TaskModel> tasks(6);
    tasks[0].reference = 1; // none of the three dates
    tasks[1].reference = 2;
    tasks[1].completionTime = at(20, 8);
    tasks[1].endDate = at(5, 9); // the completion time decides
    tasks[2].reference = 3;
    tasks[2].reminderTime = at(10, 14);
    tasks[3].reference = 4;
    tasks[3].endDate = at(10, 14); // the same key date as task 3: list order
    tasks[4].reference = 5;
    tasks[5].reference = 6;
    tasks[5].endDate = at(1, 7);

    const QList<CalendarEntry> entries = GorevYonetimiMixin::calenderItems(tasks);
    QList<qint64> order;
    QStringList labels;
    QStringList times;
    for (const CalendarEntry &e : entries) {
        order << tasks.at(e.task).reference;
        labels << e.label;
        times << e.time;
    }
    EXPECT_THAT(order, ElementsAre(6, 3, 4, 2, 1, 5));
    EXPECT_THAT(labels, ElementsAre("1 Aralık", "10 Aralık", "10 Aralık", "20 Aralık", "", ""));
    EXPECT_THAT(times, ElementsAre("07:05", "14:05", "14:05", "08:05", "", ""));
}

} // namespace
