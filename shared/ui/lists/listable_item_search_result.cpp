/*
 * Carries one search through its states: loading empties the rows, a load method appends the
 * parsed ones, and ready lowers both flags while keeping the rows.
 */
#include "shared/ui/lists/listable_item_search_result.h"

#include "shared/base/util_for_map.h"

// Leaves isDisabled, the messages and the typed value as they are.
void ListableItemSearchResult::clear()
{
    isLoading = false;
    itemList = {};
    attributes = {};
}

void ListableItemSearchResult::setAsLoading()
{
    clear();
    isDisabled = false;
    isLoading = true;
}

void ListableItemSearchResult::setAsDisabled()
{
    clear();
    isLoading = false;
    isDisabled = true;
}

void ListableItemSearchResult::setAsReady()
{
    isLoading = false;
    isDisabled = false;
}

void ListableItemSearchResult::loadFromList(const JsonMapList &list)
{
    // Appends, so rows of an earlier answer stay unless clear ran first.
    for (const auto &map : list)
        itemList.append(SimpleListableItem::fromMap(map));
}

void ListableItemSearchResult::loadFromCustomParser(const JsonMapList &list,
                                                    const CustomParser &parser)
{
    for (const auto &map : list) {
        SimpleListableItem row = SimpleListableItem::fromMap(map);
        // The parser gets a row already filled from the map and can adjust it. An empty parser is
        // skipped, since calling it would throw.
        if (parser)
            parser(row, map);
        itemList.append(std::move(row));
    }
}

SimpleListableItem ListableItemSearchResult::getItemWithIndex(qsizetype index) const
{
    return index >= 0 && index < itemList.size() ? itemList.at(index) : SimpleListableItem();
}

bool ListableItemSearchResult::hasCustomValueOf() const
{
    return customValueType == QLatin1String("stok_yeri") && !customValue.empty();
}

QString ListableItemSearchResult::getCustomValueAsString() const
{
    return UtilForMap::getAsString(customValue, "code", QString());
}

qint64 ListableItemSearchResult::getCustomValueAsRef() const
{
    return customValue.empty() ? 0 : UtilForMap::getAsInt(customValue, "reference", 0);
}

JsonMap ListableItemSearchResult::toMap() const
{
    JsonList rows;
    for (const auto &row : itemList)
        rows.push_back(row.toMap());
    JsonMap map;
    // Only the rows are written; the flags, attributes, messages and typed value are left out.
    map["itemList"] = std::move(rows);
    return map;
}
