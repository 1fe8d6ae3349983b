/*
 * Pins how tasks, people, counts and drawer situations are read from JSON, compared, hashed and
 * written back. Small builders make the inputs, and the longer expected texts lie in data files
 * that are compared character for character. Most checks build a model with fromJson or by hand,
 * then look at its fields or at the text that toJson gives. The drawer's situations and people are
 * static, so what one check sets there stays for the rest of the process.
 */
#include "app/features/gorev_yonetimi/counts_model.h"
#include "app/features/gorev_yonetimi/drawer_model.h"
#include "app/features/gorev_yonetimi/task_model.h"
#include "app/features/gorev_yonetimi/task_states.h"
#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"

#include <QFile>
#include <QStringList>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

namespace {

// Throws when the text is not JSON or its top value is not an object, so a slip in a literal fails
// the test instead of passing as an empty map.
JsonMap object(std::string_view text)
{
    return boost::json::parse(text).as_object();
}

// The JSON files beside this test, as written bytes.
std::string fixture(const char *name)
{
    // The path starts at the source directory given by the build, so the tests find their data
    // from whatever directory they are run in.
    QFile file(QStringLiteral(LUPRADIN_SOURCE_DIR "/tests/unit/gorev_yonetimi/data/")
               + QLatin1StringView(name));
    // A file that cannot be opened gives a text naming it, so a failed comparison shows which file
    // was wanted. Where the result is parsed as JSON, the same text makes the parser throw.
    if (!file.open(QIODevice::ReadOnly))
        return "missing " + std::string(name);
    // Trimming drops the line end an editor leaves at the end of a file, which the written JSON
    // does not have. It also drops blank lines at the end, so an expected text cannot rely on
    // them.
    return file.readAll().trimmed().toStdString();
}

// The names hold Turkish letters as UTF-8 bytes, so they go through fromUtf8; a Latin-1 conversion
// would split each such letter in two.
TaskPersonnel person(qint64 reference, const char *name, const char *department = "")
{
    return {reference, QString::fromUtf8(name), QString::fromUtf8(department)};
}

// Builds a wall time in the machine's own zone. The expected values are built the same way as
// dates without an offset are read, so the checks hold in whatever zone they run.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

TEST(TaskModelTest, ReadsTolerantly)
{
    // Numbers may come as text, and a fraction is cut, not rounded: "3.9" gives 3. Keys that are
    // missing leave the defaults, which are 2 for impact and 0 for taskStatus.
    const TaskModel numbers
            = TaskModel::fromJson(object(R"({"reference": "12", "priority": "3.9"})"));
    EXPECT_EQ(numbers.reference, 12);
    EXPECT_EQ(numbers.priority, 3);
    EXPECT_EQ(numbers.impact, 2);
    EXPECT_EQ(numbers.taskStatus, 0);
    EXPECT_EQ(numbers.description, QString());
    EXPECT_FALSE(numbers.assigner);
    ASSERT_TRUE(numbers.viewers); // a read task has a list, empty without the key
    EXPECT_TRUE(numbers.viewers->isEmpty());
    EXPECT_FALSE(numbers.webform);
    EXPECT_FALSE(numbers.nstates);

    // A person must be an object, so the bare 5 in assignedTo gives none. The department comes
    // from one flat key whose name contains dots; it is not a path through nested objects.
    const TaskModel people = TaskModel::fromJson(object(R"({
            "assignedTo": 5,
            "assigner": {"reference": 5, "fullName": "Ayşe Yılmaz",
                         "orgUnit.parent.description": "Depo"},
            "viewer": {"reference": 9},
            "viewers": [{"reference": 7, "name": "Ali", "fullName": "Ali Veli"}, 3, "x"]})"));
    EXPECT_FALSE(people.assignedTo);
    ASSERT_TRUE(people.assigner);
    EXPECT_EQ(people.assigner->reference, 5);
    EXPECT_EQ(people.assigner->name, QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(people.assigner->department, QStringLiteral("Depo"));
    // Entries that are no objects keep their place as empty people, so the list still has three
    // entries after 3 and "x" are read.
    ASSERT_EQ(people.viewers->size(), 3);
    EXPECT_EQ(people.viewers->at(0).name, QStringLiteral("Ali")); // "name" comes first
    EXPECT_EQ(people.viewers->at(1), TaskPersonnel());
    EXPECT_EQ(people.viewers->at(2).reference, 0);

    // A value of the wrong shape counts as missing and does not fail the read. An object in place
    // of the viewers still gives an empty list, while webform and nstates become none. Dates are
    // taken year first: "07.05.2024" is refused, and "2024-05-07" alone means midnight.
    const TaskModel shapes = TaskModel::fromJson(object(R"({
            "webform": [1], "nstates": {"a": 4}, "viewers": {"reference": 1},
            "startDate": "07.05.2024", "endDate": "2024-05-07",
            "lastModified": "2024-05-07 14:05:00", "reminderTime": 7})"));
    EXPECT_FALSE(shapes.webform);
    EXPECT_FALSE(shapes.nstates);
    EXPECT_TRUE(shapes.viewers->isEmpty());
    EXPECT_FALSE(shapes.startDate);
    EXPECT_EQ(shapes.endDate, local(2024, 5, 7));
    EXPECT_EQ(shapes.lastModified, local(2024, 5, 7, 14, 5));
    EXPECT_FALSE(shapes.reminderTime);

    // Unlike the viewers, nstates drops what is no number: the null goes, "5" is read as 5, and
    // 100 stays although no caption exists for that code.
    const TaskModel form = TaskModel::fromJson(object(R"({
            "webform": {"entries": [{"type": 2, "variable": "not"}]}, "nstates": [4, "5", 100, null]})"));
    ASSERT_TRUE(form.webform);
    EXPECT_EQ(form.webform->entries.size(), 1);
    EXPECT_EQ(form.nstates, (QList<int>{4, 5, 100}));
}

// Every value a read task holds, one per line, then the form it writes back.
std::string describe(const TaskModel &task)
{
    // A missing date is spelled out as "none", so it cannot be mistaken for an empty text. Only
    // milliseconds show here; finer digits of a reminder show in the written form at the end.
    const auto date = [](const std::optional<QDateTime> &d) -> QString {
        return d ? d->toString(Qt::ISODateWithMs) : QStringLiteral("none");
    };
    const auto who = [](const std::optional<TaskPersonnel> &p) -> QString {
        // Name and department go into one arg call, which fills both places in a single pass. With
        // chained calls a "%3" inside a name would be taken for a place to fill.
        return p ? QStringLiteral("%1 '%2' '%3'").arg(p->reference).arg(p->name, p->department)
                 : QStringLiteral("none");
    };
    QStringList lines{
            QStringLiteral("reference %1").arg(task.reference),
            QStringLiteral("description '%1'").arg(task.description),
            QStringLiteral("assigner ") + who(task.assigner),
            QStringLiteral("assignedTo ") + who(task.assignedTo),
            QStringLiteral("startDate ") + date(task.startDate),
            QStringLiteral("endDate ") + date(task.endDate),
            QStringLiteral("taskStatus %1 priority %2 impact %3 pc %4 flag %5")
                    .arg(task.taskStatus)
                    .arg(task.priority)
                    .arg(task.impact)
                    .arg(task.pc)
                    .arg(task.flag),
            QStringLiteral("reminderTime ") + date(task.reminderTime),
            QStringLiteral("completionTime ") + date(task.completionTime),
            QStringLiteral("lastModified ") + date(task.lastModified),
            QStringLiteral("notes '%1'").arg(task.notes),
            QStringLiteral("webform ")
                    + (task.webform ? QString::number(task.webform->entries.size())
                                    : QStringLiteral("none")),
    };
    // No viewers and an empty list both print as "[]" here, whereas nstates below tells none from
    // empty.
    QStringList viewers;
    for (const TaskPersonnel &viewer : task.viewers.value_or(QList<TaskPersonnel>()))
        viewers.push_back(who(viewer));
    lines.push_back(QStringLiteral("viewers [") + viewers.join(QStringLiteral(", ")) + u']');
    QStringList next;
    for (const int code : task.nstates.value_or(QList<int>()))
        next.push_back(QString::number(code));
    lines.push_back(QStringLiteral("nstates ")
                    + (task.nstates ? u'[' + next.join(u',') + u']' : QStringLiteral("none")));
    return lines.join(u'\n').toStdString() + "\nwritten " + UtilForJson::toJsonUtf8(task.toJson());
}

// Numbers as text, nulls, both date forms and what is no date: read and written as they always
// were.
TEST(TaskModelTest, OddInputsReadAndWriteAsRecorded)
{
    // Tasks are described in file order, so adding or moving one in the list means changing the
    // expected text at the same place.
    const boost::json::value list = boost::json::parse(fixture("tasks_odd_list.json"));
    std::string described;
    for (const boost::json::value &task : list.as_array())
        described += describe(TaskModel::fromJson(task.as_object())) + "\n\n";
    // The closing "end" guards the blank lines after the last task: the expected file is trimmed
    // when read, and without a last word those lines would be missing on one side only.
    EXPECT_EQ(described + "end", fixture("tasks_odd_read.txt"));
}

// The base for both the written form and the equality checks. Changing a sent value here means
// changing the two task_12 data files as well.
TaskModel task12()
{
    TaskModel task;
    task.reference = 12;
    task.description = QStringLiteral("Raf sayımı");
    task.assigner = person(1, "Ayşe");
    task.assignedTo = person(2, "Mehmet");
    task.startDate = local(2024, 3, 5, 14, 7, 9);
    task.priority = 3;
    task.pc = 40;
    task.flag = 1;
    task.completionTime = local(2024, 3, 6, 18, 0, 0);
    task.viewers = QList<TaskPersonnel>{person(12, "Can"), person(7, "Ece")};
    // Never sent.
    task.taskStatus = 9;
    // Set to a moment other than completionTime, so the written text shows which of the two dates
    // went out.
    task.endDate = local(2024, 3, 8, 9, 0);
    task.lastModified = local(2024, 3, 5, 15, 0);
    task.webform = WebFormModel::fromJson(object(R"({"entries": {"variable": "a"}})"));
    task.nstates = QList<int>{4, 5};
    return task;
}

TEST(TaskModelTest, WritesTheServiceFormByteForByte)
{
    // The same task is changed step by step and written again, so the second file differs from the
    // first only by the four changes between them.
    TaskModel task = task12();
    EXPECT_EQ(UtilForJson::toJsonUtf8(task.toJson()), fixture("task_12_written.json"));

    task.reminderTime = local(2024, 3, 6, 8, 30, 0, 250);
    task.completionTime.reset(); // the end date the service gave is not sent in its place
    task.viewers = QList<TaskPersonnel>();
    task.notes = QStringLiteral("Önce A rafı");
    EXPECT_EQ(UtilForJson::toJsonUtf8(task.toJson()), fixture("task_12_reminder_written.json"));

    // A task with nothing set pins which keys and defaults go out for a new one.
    EXPECT_EQ(UtilForJson::toJsonUtf8(TaskModel().toJson()), fixture("task_new_written.json"));
}

// QDateTime stops at milliseconds, but a reminder must keep its microseconds through reading and
// writing, or saving an untouched task would change it.
TEST(TaskModelTest, AReminderComesBackAsItWasRead)
{
    // The fraction is written with three digits when nothing lies below the millisecond, and with
    // six otherwise: .250000 becomes .250, while ,25012 becomes .250120. A seventh digit is
    // dropped. A time with an offset is written in UTC, so 08:30 at +03:00 comes out as 05:30.
    const struct
    {
        const char *read;
        const char *written;
    } cases[] = {
            {"2024-03-06 08:30:00.250125", "2024-03-06 08:30:00.250125"},
            {"2024-03-06 08:30:00.000001", "2024-03-06 08:30:00.000001"},
            {"2024-03-06 08:30:00.250", "2024-03-06 08:30:00.250"},
            {"2024-03-06 08:30:00.250000", "2024-03-06 08:30:00.250"},
            {"2024-03-06 08:30:00", "2024-03-06 08:30:00.000"},
            {"2024-03-06T08:30:00.9876543", "2024-03-06 08:30:00.987654"},
            {"2024-03-06 08:30:00,25012", "2024-03-06 08:30:00.250120"},
            {"2024-03-06 08:30:00.2501+03:00", "2024-03-06 05:30:00.250100"},
    };
    for (const auto &c : cases) {
        JsonMap read;
        read["reference"] = 12;
        read["reminderTime"] = c.read;
        const TaskModel task = TaskModel::fromJson(read);
        EXPECT_EQ(UtilForMap::getAsString(task.toJson(), "reminderTime"), c.written) << c.read;
        // Reading the written text again must give an equal task, also in the last row, where the
        // offset is no longer in the text.
        EXPECT_EQ(TaskModel::fromJson(task.toJson()), task) << c.read;
    }
    // One microsecond apart: both have the same milliseconds, so a comparison of the QDateTime
    // values alone would call them equal.
    JsonMap a{{"reminderTime", "2024-03-06 08:30:00.250125"}};
    JsonMap b{{"reminderTime", "2024-03-06 08:30:00.250126"}};
    EXPECT_FALSE(TaskModel::fromJson(a) == TaskModel::fromJson(b));
}

// Notes, viewers, webform and nstates stand outside equality. Two tasks that differ only there are
// equal, so == cannot be used to find out whether one of these was edited.
TEST(TaskModelTest, EqualityAndHashOverTheFourteenValues)
{
    const TaskModel a = task12();
    TaskModel b = a;
    b.notes = QStringLiteral("başka");
    b.viewers = QList<TaskPersonnel>();
    b.webform.reset();
    b.nstates = QList<int>{9};
    EXPECT_EQ(a, b);
    // Equal tasks must have equal hashes, or a QHash or QSet would hold both as separate entries.
    // A field added to the hash must therefore be part of equality too.
    EXPECT_EQ(qHash(a), qHash(b));

    // Each change is made on a fresh copy, so one difference cannot hide behind another.
    const auto differs = [&a](auto change) {
        TaskModel c = a;
        change(c);
        return !(c == a);
    };
    EXPECT_TRUE(differs([](TaskModel &t) { t.lastModified.reset(); }));
    EXPECT_TRUE(differs([](TaskModel &t) { t.reminderTime = local(2024, 1, 1); }));
    EXPECT_TRUE(differs([](TaskModel &t) { t.assignedTo->name = QStringLiteral("Zeki"); }));
    EXPECT_TRUE(differs([](TaskModel &t) { t.pc = 41; }));

    // Reference and name decide whether two people are the same; the department is left out of
    // both equality and hash.
    const TaskPersonnel depo = person(5, "Ayşe", "Depo");
    const TaskPersonnel satis = person(5, "Ayşe", "Satış");
    EXPECT_EQ(depo, satis);
    EXPECT_EQ(qHash(depo), qHash(satis));
    EXPECT_NE(depo, person(5, "Ayşe Y."));
    EXPECT_EQ(TaskPersonnel::fromDynamic(boost::json::value(5)), std::nullopt);
}

TEST(TaskModelTest, StatesAndTransitions)
{
    // Shifted by one, so the entry for code -1 stands at index 0 and the one for 12 at index 13.
    // The valid codes are 0 to 11, and the loop goes one past each end to reach the unknown
    // caption.
    const char *captions[] = {"Bilinmeyen Durum",
                              "Atama Bekliyor",
                              "Kabul Bekliyor",
                              "Kabul Edildi",
                              "Kabul Edilmedi",
                              "Yürütülüyor",
                              "Beklemede",
                              "Yeniden Açıldı",
                              "Tamamlandı(Onay Bekliyor)",
                              "Başarısız Oldu(Onay Bekliyor)",
                              "Tamamlandı",
                              "İptal Edildi",
                              "Başarısız Oldu",
                              "Bilinmeyen Durum"};
    for (int code = -1; code <= 12; ++code) {
        EXPECT_EQ(TaskStates::caption(code), QString::fromUtf8(captions[code + 1])) << code;
        TaskModel task;
        task.taskStatus = code;
        // Open only for accepted (2), running (4) and on hold (5). Reopened, code 6, is not among
        // them.
        EXPECT_EQ(task.transitionEnabled(), code == 2 || code == 4 || code == 5) << code;
    }
}

TEST(TaskModelTest, CountsBySituationTitle)
{
    // Each count has its own number, so two titles mixed up would show. The "2" given as text must
    // count like a number.
    const CountsModel counts = CountsModel::fromJson(boost::json::parse(
            R"({"countActive": 1, "countView": "2", "countTeam": 3, "countCompleted": 4,
                "countDueRecent": 5, "countAssigned": 6})"));
    const char *titles[] = {"Aktif Görevler",
                            "İzlediğim",
                            "Ekibe Ait",
                            "Tamamlanmış",
                            "Bitmesi Gereken",
                            "Atadığım"};
    const qint64 expected[] = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(counts.getCountForActiveSituation(QString::fromUtf8(titles[i])), expected[i]);
    // A title that is no situation gives 0, not an error.
    EXPECT_EQ(counts.getCountForActiveSituation(QStringLiteral("Görevler")), 0);

    // An array in place of the object reads like an empty object: all counts at their defaults.
    EXPECT_EQ(CountsModel::fromJson(boost::json::parse("[1, 2]")), CountsModel());
    EXPECT_EQ(CountsModel::fromJson(boost::json::parse("{}")), CountsModel());
    CountsModel other = counts;
    EXPECT_EQ(qHash(other), qHash(counts));
    other.countAssigned = 7;
    EXPECT_NE(other, counts);
}

TEST(DrawerModelTest, SituationsActiveOneAndRelatedPeople)
{
    // Here "Tamamlanmış" stands before "Ekibe Ait", the reverse of the counts test above. The
    // index is what setSituationActive takes, so the order is part of the contract.
    const QList<TasksSituation> &all = DrawerModel::situations();
    const char *titles[] = {"Aktif Görevler",
                            "İzlediğim",
                            "Tamamlanmış",
                            "Ekibe Ait",
                            "Bitmesi Gereken",
                            "Atadığım"};
    const char *types[] = {"active", "viewed", "completed", "teamtask", "urgent", "assigned"};
    ASSERT_EQ(all.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(all[i].title, QString::fromUtf8(titles[i]));
        // Comparing two JSON objects ignores the order of their keys; the written text checked
        // after the loop pins that "method" comes first.
        EXPECT_EQ(all[i].request, (JsonMap{{"method", "list"}, {"type", types[i]}}));
        EXPECT_FALSE(all[i].active);
    }
    EXPECT_EQ(UtilForJson::toJsonUtf8(all[3].request), R"({"method":"list","type":"teamtask"})");
    // Holds only while nothing earlier in the process has made a situation active, as the list is
    // static.
    EXPECT_FALSE(DrawerModel::getActiveSituation());

    // Setting 0 and then 3 shows that the earlier mark is taken away and one situation at most is
    // active.
    DrawerModel::setSituationActive(0);
    DrawerModel::setSituationActive(3);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(DrawerModel::situations()[i].active, i == 3);
    ASSERT_TRUE(DrawerModel::getActiveSituation());
    EXPECT_EQ(DrawerModel::getActiveSituation()->title, QStringLiteral("Ekibe Ait"));

    const TaskPersonnel a = person(1, "A"), b = person(2, "B"), c = person(3, "C");
    TaskModel first, second, lonely;
    first.assigner = a;
    first.assignedTo = b;
    second.assigner = b;
    second.assignedTo = c;
    // For each task the assignee goes before the assigner, and a person already listed is skipped:
    // the first task gives b and a, the second adds c and meets b again, and the task without
    // people adds nothing.
    EXPECT_EQ(DrawerModel::getRelatedPersonelList({first, second, lonely}),
              (QList<TaskPersonnel>{b, a, c}));

    DrawerModel::personnels = {a, b};
    DrawerModel::clear();
    EXPECT_TRUE(DrawerModel::personnels.isEmpty());
}

} // namespace
