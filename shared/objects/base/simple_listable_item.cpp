/*
 * Turns a server map into a list row, writes the row back and gives typed access to its
 * attributes. fromMap hands over a default for a missing reference or text, so those fields are
 * absent only in rows built or changed in code. Equality and hash cover the same five fields.
 */
#include "simple_listable_item.h"

#include "shared/base/util_for_map.h"

#include <QHash>

SimpleListableItem::SimpleListableItem(std::optional<qint64> aReference,
                                       std::optional<QString> aCode,
                                       std::optional<QString> aDesc,
                                       std::optional<QString> aDisplayName,
                                       std::optional<QString> aUrl,
                                       std::optional<JsonMap> aAttributes)
    : reference(aReference)
    , code(std::move(aCode))
    , desc(std::move(aDesc))
    , displayName(std::move(aDisplayName))
    , url(std::move(aUrl))
    , attributes(std::move(aAttributes))
{}

SimpleListableItem SimpleListableItem::fromMap(const JsonMap &map)
{
    return SimpleListableItem(
            UtilForMap::getAsInt(map, "reference", 0),
            UtilForMap::getAsString(map, "code", QString()),
            UtilForMap::getAsStringWithKeys(map, {"desc", "description"}, QString()),
            UtilForMap::getAsStringWithKeys(map, {"displayName", "displayname"}, QString()),
            UtilForMap::getAsStringWithKeys(map, {"img", "image"}, QString()),
            UtilForMap::getAsDynamicMap(map, "attributes"));
}

JsonMap SimpleListableItem::toMap() const
{
    JsonMap map;
    // An absent reference is written as null and not as 0, which keeps the two cases apart in the
    // output.
    map["reference"] = reference ? JsonValue(*reference) : JsonValue(nullptr);
    map["code"] = toJsonValue(code);
    map["desc"] = toJsonValue(desc);
    map["displayName"] = toJsonValue(displayName);
    map["url"] = toJsonValue(url);
    return map;
}

JsonMap SimpleListableItem::getAttributes() const
{
    return attributes ? *attributes : JsonMap();
}

qint64 SimpleListableItem::getAttrAsInt(const QString &key) const
{
    // A row without attributes answers like one whose key is missing, with 0 here and an empty
    // text in getAttrAsString.
    return attributes ? UtilForMap::getAsInt(*attributes, key, 0) : 0;
}

QString SimpleListableItem::getAttrAsString(const QString &key) const
{
    return attributes ? UtilForMap::getAsString(*attributes, key, QString()) : QString();
}

double SimpleListableItem::getAttrAsDouble(const QString &key) const
{
    return attributes ? UtilForMap::getAsDouble(*attributes, key, 0) : 0;
}

bool SimpleListableItem::operator==(const SimpleListableItem &other) const
{
    // Attributes take no part, here or in hashCode: two rows that differ only in them are equal.
    return reference == other.reference && code == other.code && desc == other.desc
           && displayName == other.displayName && url == other.url;
}

std::size_t SimpleListableItem::hashCode() const
{
    const auto textHash = [](const std::optional<QString> &text) -> std::size_t {
        // Adding 1 separates present from absent: a present text whose own hash is 0 counts as 1,
        // an absent one as 0.
        return text ? qHash(*text) + 1 : 0;
    };
    return qHashMulti(0,
                      reference ? qHash(*reference) + 1 : 0,
                      textHash(code),
                      textHash(desc),
                      textHash(displayName),
                      textHash(url));
}
