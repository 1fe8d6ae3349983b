/*
 * Serves a list of tasks to a view as read-only rows, replacing the whole list in one reset.
 */
#include "app/features/gorev_yonetimi/task_list_model.h"

#include "app/features/gorev_yonetimi/gorev_yonetimi_mixin.h"

TaskListModel::TaskListModel(QObject *parent)
    : QAbstractListModel(parent)
{}

void TaskListModel::setTasks(const QList<TaskModel> &tasks)
{
    // Compares buffers, not contents: m_tasks keeps its buffer alive, so an equal address means
    // shared data. Equal tasks in another buffer still reset the model.
    if (tasks.constData() == m_tasks.constData() && tasks.size() == m_tasks.size())
        return;
    beginResetModel();
    m_tasks = tasks;
    endResetModel();
}

int TaskListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_tasks.size());
}

QVariant TaskListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_tasks.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return GorevYonetimiMixin::titleOf(m_tasks.at(index.row()));
    return {};
}
