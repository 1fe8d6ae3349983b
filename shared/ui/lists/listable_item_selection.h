#pragma once

#include "shared/objects/base/simple_listable_item.h"

#include <QList>
#include <QWidget>

#include <functional>

class ListableItemSearchResult;
class QPushButton;

// One plain raised button per row, labelled with the row's code, in a column that takes only
// the height it needs. Empty for a result without rows.
class ListableItemSelection : public QWidget
{
    Q_OBJECT

public:
    ListableItemSelection(const ListableItemSearchResult &result,
                          std::function<void(const SimpleListableItem &row)> onSelect,
                          QWidget *parent = nullptr);

    const QList<QPushButton *> &buttons() const { return m_buttons; }

private:
    QList<QPushButton *> m_buttons;
};
