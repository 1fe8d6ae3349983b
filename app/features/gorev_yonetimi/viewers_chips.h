#pragma once

#include "app/features/gorev_yonetimi/task_personnel.h"

#include <QList>
#include <QWidget>

#include <functional>

// The viewers of a task as chips that wrap onto further lines, each with a cross that asks the
// owner to remove that viewer. The owner keeps the list and builds the chips again.
class ViewersChips : public QWidget
{
    Q_OBJECT

public:
    ViewersChips(const QList<TaskPersonnel> &viewers,
                 std::function<void(const TaskPersonnel &)> onRemove,
                 QWidget *parent = nullptr);
};
