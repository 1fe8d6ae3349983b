/*
 * Lays the tasks out as flat list rows, with one heading row inserted before the first undated
 * entry. setTasks computes the entries and the heading's place together, and the heading shifts
 * the rows after it by one, which taskAt and data undo before they look up an entry.
 */
#include "app/features/gorev_yonetimi/task_calendar_model.h"

TaskCalendarModel::TaskCalendarModel(QObject *parent)
    : QAbstractListModel(parent)
{}

void TaskCalendarModel::setTasks(const QList<TaskModel> &tasks)
{
    // The held list shares its buffer with the caller's, so a caller that edits its copy detaches
    // to another address, and the same address and size mean unchanged content.
    if (tasks.constData() == m_tasks.constData() && tasks.size() == m_tasks.size())
        return;
    beginResetModel();
    m_tasks = tasks;
    m_entries = GorevYonetimiMixin::calenderItems(m_tasks);
    m_heading = -1;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (!m_entries.at(i).keyDate) {
            m_heading = int(i);
            break;
        }
    }
    endResetModel();
}

bool TaskCalendarModel::isHeading(int row) const
{
    return row == m_heading;
}

const TaskModel *TaskCalendarModel::taskAt(int row) const
{
    if (row < 0 || isHeading(row))
        return nullptr;
    // With three dated tasks the heading is row 3: row 2 is entry 2, and row 4 is entry 3.
    const int entry = m_heading >= 0 && row > m_heading ? row - 1 : row;
    if (entry >= m_entries.size())
        return nullptr;
    // Entries hold indexes into m_tasks, so the pointer is good only until the next setTasks.
    return &m_tasks.at(m_entries.at(entry).task);
}

int TaskCalendarModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_entries.size()) + (m_heading >= 0 ? 1 : 0);
}

QVariant TaskCalendarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    if (isHeading(row)) {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return undatedHeading;
        if (role == HeadingRole)
            return true;
        return {};
    }
    const TaskModel *task = taskAt(row);
    if (!task)
        return {};
    // The same shift as in taskAt, which has already checked the range.
    const int entry = m_heading >= 0 && row > m_heading ? row - 1 : row;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return GorevYonetimiMixin::titleOf(*task);
    case LabelRole:
        return m_entries.at(entry).label;
    case TimeRole:
        return m_entries.at(entry).time;
    case AssignerRole:
        return task->assigner ? task->assigner->name : QString();
    case HeadingRole:
        return false;
    default:
        return {};
    }
}
