/*
 * Reads a person out of the service's JSON, with a second key where the first is absent, and
 * hashes persons for Qt's hash containers.
 */
#include "app/features/gorev_yonetimi/task_personnel.h"

#include "shared/base/util_for_map.h"

TaskPersonnel TaskPersonnel::fromJson(const JsonMap &json)
{
    TaskPersonnel person;
    person.reference = UtilForMap::getAsInt(json, "reference", 0);
    person.name = UtilForMap::getAsStringWithKeys(json, {"name", "fullName"});
    person.department
            = UtilForMap::getAsStringWithKeys(json, {"department", "orgUnit.parent.description"});
    return person;
}

std::optional<TaskPersonnel> TaskPersonnel::fromDynamic(const JsonValue &value)
{
    if (const JsonMap *object = value.if_object())
        return fromJson(*object);
    return std::nullopt;
}

size_t qHash(const TaskPersonnel &person, size_t seed) noexcept
{
    // The department stays out because operator== ignores it: persons that compare equal must hash
    // alike.
    return qHashMulti(seed, QLatin1StringView("TaskPersonnel"), person.reference, person.name);
}
