#pragma once

#include "shared/ui/lists/listable_item_search_result.h"

#include <QWidget>

#include <functional>
#include <memory>

// The result of a product search under a scanning page's field: an idle picture, a searching
// picture, "sonuc yok !", or the count and one tappable card per product.
class ArananUrunListesi : public QWidget
{
    Q_OBJECT

public:
    // The result is the page's; a tap disables it before onSelect runs.
    ArananUrunListesi(std::shared_ptr<ListableItemSearchResult> searchResult,
                      std::function<void(const SimpleListableItem &item)> onSelect,
                      QWidget *parent = nullptr);

    QList<QWidget *> cards() const { return m_cards; }
    // A tap on card `index`.
    void select(int index);

private:
    void buildListeSayfasi(QLayout *column);

    std::shared_ptr<ListableItemSearchResult> m_searchResult;
    std::function<void(const SimpleListableItem &)> m_onSelect;
    QList<QWidget *> m_cards;
};
