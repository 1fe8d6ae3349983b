#pragma once

#include "app/features/gorev_yonetimi/task_model.h"

#include <QAbstractListModel>
#include <QList>

// Tasks for a list view: the display text of a row is "<reference>: <description>".
class TaskListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit TaskListModel(QObject *parent = nullptr);

    // A list that is the same list again (shared data) changes nothing.
    void setTasks(const QList<TaskModel> &tasks);
    const QList<TaskModel> &tasks() const { return m_tasks; }
    const TaskModel &taskAt(int row) const { return m_tasks.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<TaskModel> m_tasks;
};
