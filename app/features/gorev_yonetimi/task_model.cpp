/*
 * Reads a task from the service's JSON, writes it back, and gives tasks equality and a hash. The
 * two directions are not mirror images: persons are read whole but written as bare references, and
 * the viewers go out as one text. The reminder is kept in two parts, since QDateTime stops at
 * milliseconds: reminderTime and, for the three digits after them, reminderMicros. Code that sets
 * one must keep the other in step.
 */
#include "app/features/gorev_yonetimi/task_model.h"

#include "shared/base/util_for_map.h"
#include "shared/base/util_for_string.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

// A missing key gives no person; whatever is present is left to fromDynamic() to judge.
std::optional<TaskPersonnel> personAt(const JsonMap &json, const char *key)
{
    const JsonValue *value = json.if_contains(key);
    return value ? TaskPersonnel::fromDynamic(*value) : std::nullopt;
}

JsonValue referenceOf(const std::optional<TaskPersonnel> &person)
{
    return person ? JsonValue(person->reference) : JsonValue(nullptr);
}

// An unset date-time is the empty text.
QString dbDateTime(const std::optional<QDateTime> &dateTime)
{
    return UtilForString::getAsDbDateTime(dateTime);
}

// Whether a value is set goes into the hash too, and each result seeds the next call. The same
// date as start or as end therefore leads to different hashes.
template<typename T>
size_t hashOptional(const std::optional<T> &value, size_t seed)
{
    return value ? qHashMulti(seed, true, *value) : qHash(false, seed);
}

// The digits after the milliseconds of a date-time text's fraction ("…:00.250125" gives 125).
int microsBeyondMillis(const JsonMap &json, std::string_view key)
{
    const JsonValue *value = json.if_contains(key);
    if (!value || !value->is_string())
        return 0;
    const boost::json::string &text = value->get_string();
    const auto isAscii = [](char c) {
        return static_cast<unsigned char>(c) < 0x80;
    };
    if (!std::all_of(text.begin(), text.end(), isAscii)) {
        // Digits of other scripts, as the pattern knows them.
        static const QRegularExpression fraction(QStringLiteral(R"(:\d\d[.,](\d+))"));
        const QRegularExpressionMatch m = fraction.match(toQString(text));
        // Zeros are appended so that positions four to six exist: "2501" becomes "2501000000",
        // whose part from index 3 is "100".
        return m.hasMatch() ? QString(m.captured(1) + QStringLiteral("000000")).mid(3, 3).toInt()
                            : 0;
    }
    // The first ":" with two digits, a point or comma and digits: the fourth to sixth of those.
    const std::string_view view(text.data(), text.size());
    // Checks the bound itself, so the loop below may ask about positions past the end.
    const auto digit = [&view](size_t i) {
        return i < view.size() && view[i] >= '0' && view[i] <= '9';
    };
    // In "10:20:00.250125" the first colon is passed over because another colon follows its two
    // digits; the second one is followed by "00." and matches.
    for (size_t i = view.find(':'); i != std::string_view::npos; i = view.find(':', i + 1)) {
        if (!digit(i + 1) || !digit(i + 2) || i + 3 >= view.size()
            || (view[i + 3] != '.' && view[i + 3] != ',') || !digit(i + 4))
            continue;
        size_t end = i + 4;
        while (digit(end))
            ++end;
        const std::string_view run = view.substr(i + 4, end - i - 4);
        int micros = 0;
        // Missing digits count as zero and those after the sixth are ignored: a run of "25" gives
        // 0, "2501" gives 100.
        for (size_t k = 3; k < 6; ++k)
            micros = micros * 10 + (k < run.size() ? run[k] - '0' : 0);
        return micros;
    }
    return 0;
}

} // namespace

TaskModel TaskModel::fromJson(const JsonMap &json)
{
    TaskModel task;
    task.reference = UtilForMap::getAsInt(json, "reference", 0);
    task.description = UtilForMap::getAsString(json, "description");
    task.assigner = personAt(json, "assigner");
    task.assignedTo = personAt(json, "assignedTo");
    task.startDate = UtilForMap::getAsDateTime(json, "startDate");
    task.endDate = UtilForMap::getAsDateTime(json, "endDate");
    task.taskStatus = int(UtilForMap::getAsInt(json, "taskStatus", 0));
    task.priority = int(UtilForMap::getAsInt(json, "priority", 2));
    task.impact = int(UtilForMap::getAsInt(json, "impact", 2));
    task.pc = int(UtilForMap::getAsInt(json, "pc", 0));
    task.flag = int(UtilForMap::getAsInt(json, "flag", 0));
    task.reminderTime = UtilForMap::getAsDateTime(json, "reminderTime");
    // Read only beside a valid reminder, so no microseconds are taken over without a time they
    // belong to.
    if (task.reminderTime)
        task.reminderMicros = microsBeyondMillis(json, "reminderTime");
    task.completionTime = UtilForMap::getAsDateTime(json, "completionTime");
    task.lastModified = UtilForMap::getAsDateTime(json, "lastModified");
    QList<TaskPersonnel> viewers;
    if (const JsonValue *list = json.if_contains("viewers")) {
        if (const JsonList *array = list->if_array()) {
            viewers.reserve(qsizetype(array->size()));
            // An element that gives no person stays as a default one, so the list keeps the length
            // of the array.
            for (const JsonValue &element : *array)
                viewers.push_back(TaskPersonnel::fromDynamic(element).value_or(TaskPersonnel()));
        }
    }
    // Set even when the key is missing or holds no array, so a task read from JSON has a viewer
    // list, possibly empty.
    task.viewers = std::move(viewers);
    task.notes = UtilForMap::getAsString(json, "notes");
    if (const JsonValue *form = json.if_contains("webform")) {
        if (const JsonMap *object = form->if_object())
            task.webform = WebFormModel::fromJson(*object);
    }
    // Without an array, nstates is not assigned at all, which differs from an empty array, where
    // it becomes an empty list.
    if (const JsonValue *next = json.if_contains("nstates")) {
        if (const JsonList *array = next->if_array()) {
            QList<int> codes;
            codes.reserve(qsizetype(array->size()));
            // The codes as numbers; an element that is no number cannot be offered.
            for (const JsonValue &element : *array) {
                const bool numeric
                        = element.is_number()
                          || (element.is_string()
                              && UtilForString::parseNumeric(toQString(element.get_string())));
                // Elements that are not numeric are skipped, since the fallback 0 could otherwise
                // pass for a state code.
                if (numeric)
                    codes.push_back(int(UtilForString::getAsInt(element, 0)));
            }
            task.nstates = std::move(codes);
        }
    }
    return task;
}

// taskStatus, lastModified, webform and nstates are read by fromJson() but not written here.
JsonMap TaskModel::toJson() const
{
    JsonMap json;
    json.reserve(13);
    json.emplace("reference", reference);
    json.emplace("description", toJsonValue(description));
    json.emplace("assigner", referenceOf(assigner));
    json.emplace("assignedTo", referenceOf(assignedTo));
    json.emplace("startDate", toJsonValue(dbDateTime(startDate)));
    json.emplace("priority", priority);
    json.emplace("impact", impact);
    json.emplace("pc", pc);
    json.emplace("flag", flag);
    // The standard text of a local date-time; the service reads the four letters as no reminder.
    QString reminder = QStringLiteral("null");
    if (reminderTime) {
        reminder = UtilForString::getAsDateFormated(*reminderTime,
                                                    QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        // Padded to three digits because they continue the milliseconds: 5 after ".250" must give
        // ".250005", which fromJson() reads back as 5, while ".2505" would come back as 500.
        if (reminderMicros > 0)
            reminder += QStringLiteral("%1").arg(reminderMicros, 3, 10, QLatin1Char('0'));
    }
    json.emplace("reminderTime", toJsonValue(reminder));
    json.emplace("endDate", toJsonValue(dbDateTime(completionTime)));
    json.emplace("notes", toJsonValue(notes));
    // Written as one string such as "[12, 34]", not as a JSON array. An unset list leaves the key
    // out, and an empty one is sent as "[]".
    if (viewers) {
        QStringList references;
        references.reserve(viewers->size());
        for (const TaskPersonnel &viewer : *viewers)
            references.push_back(QString::number(viewer.reference));
        json.emplace("viewers",
                     toJsonValue(QString(u'[' + references.join(QStringLiteral(", ")) + u']')));
    }
    return json;
}

// Viewers, notes, webform and nstates take no part, so two tasks that differ only in these compare
// equal.
bool operator==(const TaskModel &a, const TaskModel &b)
{
    return a.reference == b.reference && a.description == b.description && a.assigner == b.assigner
           && a.assignedTo == b.assignedTo && a.startDate == b.startDate && a.endDate == b.endDate
           && a.taskStatus == b.taskStatus && a.priority == b.priority && a.impact == b.impact
           && a.pc == b.pc && a.flag == b.flag && a.reminderTime == b.reminderTime
           && a.reminderMicros == b.reminderMicros && a.completionTime == b.completionTime
           && a.lastModified == b.lastModified;
}

// Covers the same fields as operator==. A field hashed here but not compared there would let equal
// tasks get different hashes and break lookups in QHash and QSet.
size_t qHash(const TaskModel &t, size_t seed) noexcept
{
    seed = qHashMulti(seed,
                      QLatin1StringView("TaskModel"),
                      t.reference,
                      t.description,
                      t.taskStatus,
                      t.priority,
                      t.impact,
                      t.pc,
                      t.flag,
                      t.reminderMicros);
    seed = hashOptional(t.assigner, seed);
    seed = hashOptional(t.assignedTo, seed);
    for (const auto *date :
         {&t.startDate, &t.endDate, &t.reminderTime, &t.completionTime, &t.lastModified})
        seed = hashOptional(*date, seed);
    return seed;
}
