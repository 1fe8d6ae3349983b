#pragma once

#include <QString>

// A person of the task service. Two persons are the same when reference and name agree; the
// department does not count.
struct TaskPersonnel
{
    int reference = 0;
    QString name;
    QString department;

    friend bool operator==(const TaskPersonnel &a, const TaskPersonnel &b)
    {
        return a.reference == b.reference && a.name == b.name;
    }
};
