#pragma once

#include "shared/objects/base/simple_listable_item.h"

#include <QList>

#include <functional>

class ListableItemSearchResult;
class QWidget;

// Tappable cards for the rows of a search result (short lists, laid in a column).
class ListableItemSearchResultListWidget
{
public:
    // `position` counts from 1.
    using OnTap = std::function<void(const SimpleListableItem &row, int position)>;

    // For each row in order: its card, then a small gap. Nothing for an empty result.
    static void addToCurrentList(QWidget *context,
                                 QList<QWidget *> &elements,
                                 const ListableItemSearchResult &result,
                                 OnTap onTap);
    // The row's code as a small bold title and, when there is one, its description below.
    static QWidget *getDefaultButton(QWidget *context,
                                     const SimpleListableItem &row,
                                     int position,
                                     OnTap onTap);
};
