#pragma once

#include "app/features/gorev_yonetimi/gorev_yonetimi_mixin.h"

#include <QAbstractListModel>
#include <QList>

// The calendar's rows: the dated tasks by key date, then, when some have none, the heading
// "Tarih Verilmemiş" and those tasks.
class TaskCalendarModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { LabelRole = Qt::UserRole + 1, TimeRole, AssignerRole, HeadingRole };

    explicit TaskCalendarModel(QObject *parent = nullptr);

    // A list that is the same list again (shared data) changes nothing.
    void setTasks(const QList<TaskModel> &tasks);
    bool isHeading(int row) const;
    // The task of an entry row; nullptr for the heading.
    const TaskModel *taskAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    static inline const QString undatedHeading = QStringLiteral("Tarih Verilmemiş");

private:
    QList<TaskModel> m_tasks;
    QList<CalendarEntry> m_entries;
    // Where the heading stands; -1 without undated tasks.
    int m_heading = -1;
};
