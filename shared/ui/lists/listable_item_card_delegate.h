#pragma once

#include <QStyledItemDelegate>

// Draws one row of a search result as a card: its picture at the left (a turning arc while it
// loads, nothing when there is none), the code as a small bold title and the description below.
class ListableItemCardDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static constexpr int cardHeight = 72;
    static constexpr int pictureSide = 52;
};
