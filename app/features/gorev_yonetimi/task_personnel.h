#pragma once

#include "shared/base/my_json.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

// A person of the task service. Two persons are the same when reference and name agree; the
// department does not count.
struct TaskPersonnel
{
    qint64 reference = 0;
    QString name;
    QString department;

    // "name" else "fullName", "department" else "orgUnit.parent.description" (the keys of the
    // personnel search); the first key present decides.
    static TaskPersonnel fromJson(const JsonMap &json);
    // A person for an object, none for anything else.
    static std::optional<TaskPersonnel> fromDynamic(const JsonValue &value);

    friend bool operator==(const TaskPersonnel &a, const TaskPersonnel &b)
    {
        return a.reference == b.reference && a.name == b.name;
    }
};

size_t qHash(const TaskPersonnel &person, size_t seed = 0) noexcept;
