#pragma once

#include "app/features/gorev_yonetimi/task_personnel.h"

#include <QList>

// The process-wide state of the task page.
class DrawerModel
{
public:
    // The people of the task service's last "worker" answer.
    static QList<TaskPersonnel> personnels;

    // Forgets the people: a new empty list.
    static void clear();
};
