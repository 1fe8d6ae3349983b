#pragma once

#include "app/features/gorev_yonetimi/task_personnel.h"
#include "app/features/gorev_yonetimi/tasks_situation.h"

#include <QList>

#include <optional>

struct TaskModel;

// The process-wide state of the task page.
class DrawerModel
{
public:
    // The people of the task service's last "worker" answer.
    static QList<TaskPersonnel> personnels;

    // Forgets the people: a new empty list.
    static void clear();

    // The six list filters in their order, made at the first use, all inactive at first.
    static QList<TasksSituation> &situations();
    // Situation i becomes the only active one (none for an index outside the six).
    static void setSituationActive(qsizetype i);
    // The first active situation.
    static std::optional<TasksSituation> getActiveSituation();
    // Each task's assignee, then its assigner, when present and not already listed.
    static QList<TaskPersonnel> getRelatedPersonelList(const QList<TaskModel> &tasks);
};
