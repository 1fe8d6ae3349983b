#pragma once

#include "shared/base/my_json.h"
#include "shared/base/my_message_list.h"
#include "shared/objects/base/simple_listable_item.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The model of one server search: the rows, the answer's attributes, the loading and disabled
// flags, the answer's messages and the typed value the server may send beside the rows.
class ListableItemSearchResult
{
public:
    using CustomParser = std::function<void(SimpleListableItem &row, const JsonMap &map)>;

    void clear();
    void setAsLoading();
    void setAsDisabled();
    void setAsReady();
    bool hasItems() const { return !itemList.isEmpty(); }
    void loadFromList(const JsonMapList &list);
    void loadFromCustomParser(const JsonMapList &list, const CustomParser &parser);
    SimpleListableItem getItemWithIndex(qsizetype index) const;
    // The server read the search text as a shelf place.
    bool hasCustomValueOf() const;
    QString getCustomValueAsString() const;
    qint64 getCustomValueAsRef() const;
    JsonMap toMap() const;

    QList<SimpleListableItem> itemList;
    JsonMap attributes;
    bool isLoading = false;
    bool isDisabled = false;
    QString customValueType;
    JsonMap customValue;
    std::optional<MyMessageList> messages;
};
