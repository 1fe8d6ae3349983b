#pragma once

#include <QStyledItemDelegate>

// A calendar row (a TaskCalendarModel): the key date's day and month as a label above the
// entry itself: the time, a short bar, then "<reference>: <description>" over the assigner.
// The heading row is a divider over the centred "Tarih Verilmemiş".
class TaskInfoAtDate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static constexpr int entryHeight = 70;
    static constexpr int headingHeight = 44;
};
