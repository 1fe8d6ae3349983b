#pragma once

#include <QStyledItemDelegate>

// A row of the task list (a TaskListModel): a box with "<reference>: <description>" over the
// assigner and the age of the last change, and at the right a circle with the assignee's
// initials (empty without an assignee).
class TaskRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static constexpr int rowHeight = 60;
    // Between two rows.
    static constexpr int gap = 6;
};
