/*
 * Stacks one button per search row, in row order, and passes the clicked row to the callback. Each
 * button's handler holds its own copy of the row, so the result needn't outlive the constructor.
 */
#include "shared/ui/lists/listable_item_selection.h"

#include "shared/ui/lists/listable_item_search_result.h"

#include <QPushButton>
#include <QVBoxLayout>

ListableItemSelection::ListableItemSelection(
        const ListableItemSearchResult &result,
        std::function<void(const SimpleListableItem &row)> onSelect,
        QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    for (const SimpleListableItem &row : result.itemList) {
        auto *button = new QPushButton(row.code.value_or(QString()), this);
        button->setMinimumHeight(40);
        connect(button, &QPushButton::clicked, this, [row, onSelect] {
            if (onSelect)
                onSelect(row);
        });
        layout->addWidget(button);
        m_buttons.append(button);
    }
    // With no rows, the widget takes no height in the layout around it.
    if (m_buttons.isEmpty())
        setFixedHeight(0);
}
