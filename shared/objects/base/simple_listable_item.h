#pragma once

#include "shared/base/my_json_serializable_object.h"

#include "shared/base/my_json.h"
#include <QString>

#include <cstddef>
#include <optional>

// One row of a server list. A value type: equal rows have equal reference, code, desc,
// displayName and url.
class SimpleListableItem : public MyJsonSerializableObject
{
public:
    SimpleListableItem() = default;
    SimpleListableItem(std::optional<qint64> aReference,
                       std::optional<QString> aCode,
                       std::optional<QString> aDesc = std::nullopt,
                       std::optional<QString> aDisplayName = std::nullopt,
                       std::optional<QString> aUrl = std::nullopt,
                       std::optional<JsonMap> aAttributes = std::nullopt);

    std::optional<qint64> reference;
    std::optional<QString> code;
    std::optional<QString> desc;
    std::optional<QString> displayName;
    // The row's picture name or address.
    std::optional<QString> url;
    std::optional<JsonMap> attributes;

    static SimpleListableItem fromMap(const JsonMap &map);
    // The picture goes under "url"; attributes are not written.
    JsonMap toMap() const override;

    JsonMap getAttributes() const;
    qint64 getAttrAsInt(const QString &key) const;
    QString getAttrAsString(const QString &key) const;
    double getAttrAsDouble(const QString &key) const;

    bool operator==(const SimpleListableItem &other) const;
    std::size_t hashCode() const;
};
