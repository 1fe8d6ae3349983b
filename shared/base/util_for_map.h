#pragma once

#include "shared/base/my_json.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// Readers over JSON maps. A map may be given as a pointer (nullptr = absent), a reference, or
// any JSON value (absent unless it is an object). Missing keys and null values read as absent.
// Nothing here throws or logs.
class UtilForMap
{
public:
    static bool hasKey(const JsonMap *map, const JsonKey &key);
    static bool hasKey(const JsonMap &map, const JsonKey &key) { return hasKey(&map, key); }
    static bool hasKey(const JsonValue &map, const JsonKey &key)
    {
        return hasKey(map.if_object(), key);
    }

    // The value under key, or nullptr when the map is absent or lacks the key.
    static const JsonValue *find(const JsonMap *map, const JsonKey &key);

    static bool getAsBool(const JsonMap *map, const JsonKey &key, bool defaultValue);
    static qint64 getAsInt(const JsonMap *map, const JsonKey &key, qint64 defaultValue);
    static double getAsDouble(const JsonMap *map, const JsonKey &key, double defaultValue);
    static QString getAsString(const JsonMap *map,
                               const JsonKey &key,
                               const QString &defaultValue = QString());
    static std::optional<QDateTime> getAsDateTime(const JsonMap *map, const JsonKey &key);

    static bool getAsBool(const JsonMap &map, const JsonKey &key, bool defaultValue)
    {
        return getAsBool(&map, key, defaultValue);
    }
    static qint64 getAsInt(const JsonMap &map, const JsonKey &key, qint64 defaultValue)
    {
        return getAsInt(&map, key, defaultValue);
    }
    static double getAsDouble(const JsonMap &map, const JsonKey &key, double defaultValue)
    {
        return getAsDouble(&map, key, defaultValue);
    }
    static QString getAsString(const JsonMap &map,
                               const JsonKey &key,
                               const QString &defaultValue = QString())
    {
        return getAsString(&map, key, defaultValue);
    }
    static std::optional<QDateTime> getAsDateTime(const JsonMap &map, const JsonKey &key)
    {
        return getAsDateTime(&map, key);
    }
    static bool getAsBool(const JsonValue &map, const JsonKey &key, bool defaultValue)
    {
        return getAsBool(map.if_object(), key, defaultValue);
    }
    static qint64 getAsInt(const JsonValue &map, const JsonKey &key, qint64 defaultValue)
    {
        return getAsInt(map.if_object(), key, defaultValue);
    }
    static double getAsDouble(const JsonValue &map, const JsonKey &key, double defaultValue)
    {
        return getAsDouble(map.if_object(), key, defaultValue);
    }
    static QString getAsString(const JsonValue &map,
                               const JsonKey &key,
                               const QString &defaultValue = QString())
    {
        return getAsString(map.if_object(), key, defaultValue);
    }
    static std::optional<QDateTime> getAsDateTime(const JsonValue &map, const JsonKey &key)
    {
        return getAsDateTime(map.if_object(), key);
    }

    // Alternative keys: the first key the map HAS decides, whatever its value holds.
    static qint64 getAsIntWithKeys(const JsonMap &map, const JsonKeys &keys);
    static double getAsDoubleWithKeys(const JsonMap *map,
                                      const JsonKeys &keys,
                                      double defaultValue);
    static double getAsDoubleWithKeys(const JsonMap &map, const JsonKeys &keys, double defaultValue)
    {
        return getAsDoubleWithKeys(&map, keys, defaultValue);
    }
    static QString getAsStringWithKeys(const JsonMap &map,
                                       const JsonKeys &keys,
                                       const QString &defaultValue = QString());

    static qint64 getAsIntWithKeys(const JsonMap &map, JsonKeyList keys);
    static double getAsDoubleWithKeys(const JsonMap *map, JsonKeyList keys, double defaultValue);
    static double getAsDoubleWithKeys(const JsonMap &map, JsonKeyList keys, double defaultValue)
    {
        return getAsDoubleWithKeys(&map, keys, defaultValue);
    }
    static QString getAsStringWithKeys(const JsonMap &map,
                                       JsonKeyList keys,
                                       const QString &defaultValue = QString());
    // The value under the first key the map has, or nullptr.
    static const JsonValue *findFirst(const JsonMap &map, JsonKeyList keys);
    // Alternative keys to look for in one walk over a map (findFirstOfEach). With
    // subMapsOnly, only values holding an object or a list count, as the sub-map readers
    // (getAsDynamicMapWithMultiKeys) take them.
    struct KeyChoice
    {
        JsonKeyList keys;
        bool subMapsOnly = false;
    };
    // For each choice the value under its first key that counts, found in one walk over the
    // map; nullptr when none. For readers that ask a small map for many keys.
    template<size_t N>
    static std::array<const JsonValue *, N> findFirstOfEach(const JsonMap &map,
                                                            const KeyChoice (&choices)[N])
    {
        std::array<const JsonValue *, N> found{};
        std::array<size_t, N> rank;
        rank.fill(SIZE_MAX);
        for (const auto &entry : map) {
            const std::string_view key = entry.key();
            const bool isSubMap = entry.value().is_object() || entry.value().is_array();
            for (size_t i = 0; i < N; ++i) {
                if (choices[i].subMapsOnly && !isSubMap)
                    continue;
                size_t position = 0;
                for (const std::string_view candidate : choices[i].keys) {
                    if (position >= rank[i])
                        break;
                    if (candidate == key) {
                        found[i] = &entry.value();
                        rank[i] = position;
                        break;
                    }
                    ++position;
                }
            }
        }
        return found;
    }
    // The sub-map a value found with subMapsOnly gives: the object itself, else storage
    // (given empty; left empty, or filled from a list).
    static const JsonMap &dynamicMapOf(const JsonValue *value, JsonMap &storage);

    // Sub-maps (always new maps; values are copies).
    // exclude given and key absent: map without the excluded keys; key holds an object: a copy
    // (without the excluded keys); key holds a list: keys "0", "1", ...; else empty.
    static JsonMap getAsDynamicMap(const JsonMap *map,
                                   const std::optional<JsonKey> &key,
                                   const std::optional<JsonKeys> &exclude = std::nullopt);
    static JsonMap getAsDynamicMap(const JsonMap &map,
                                   const std::optional<JsonKey> &key,
                                   const std::optional<JsonKeys> &exclude = std::nullopt)
    {
        return getAsDynamicMap(&map, key, exclude);
    }
    static JsonMap getAsDynamicMap(const JsonValue &map,
                                   const std::optional<JsonKey> &key,
                                   const std::optional<JsonKeys> &exclude = std::nullopt)
    {
        return getAsDynamicMap(map.if_object(), key, exclude);
    }
    // The first key holding an object (a copy) or a list (keys "0", "1", ...); others skipped.
    static JsonMap getAsDynamicMapWithMultiKeys(const JsonMap &map, const JsonKeys &keys);
    static JsonMap getAsDynamicMapWithMultiKeys(const JsonMap &map, JsonKeyList keys);
    // The same map without a copy: the object inside map itself, else storage (given empty; left
    // empty, or filled from a list). Valid while map and storage live.
    static const JsonMap &dynamicMapWithMultiKeys(const JsonMap &map,
                                                  JsonKeyList keys,
                                                  JsonMap &storage);
    static JsonMap getAsDynamicMapFromString(const QString &text);
    // An object itself, a text decoded, a list with keys "1", "2", ...; else empty.
    static JsonMap getAsDynamicMapFromDynamic(const JsonValue &value);

    // One map per list item: objects as they are, other items by getAsDynamicMapFromDynamic.
    static JsonMapList getAsListOfDynamicMap(const JsonMap *map, const JsonKey &key);
    static JsonMapList getAsListOfDynamicMap(const JsonMap &map, const JsonKey &key)
    {
        return getAsListOfDynamicMap(&map, key);
    }
    static JsonMapList getAsListOfDynamicMap(const JsonValue &map, const JsonKey &key)
    {
        return getAsListOfDynamicMap(map.if_object(), key);
    }
    static JsonMapList getAsListOfDynamicMapWithMultiKeys(const JsonMap &map, const JsonKeys &keys);
    static JsonMapList getAsListOfDynamicMapWithMultiKeys(const JsonMap &map, JsonKeyList keys);
    // The items that getAsListOfDynamicMap would copy, one at a time without a copy: objects
    // themselves, other items converted into a scratch map.
    template<typename Visit>
    static void forEachDynamicMap(const JsonValue *list, Visit visit)
    {
        if (!list || !list->is_array())
            return;
        for (const auto &item : list->get_array()) {
            if (const JsonMap *object = item.if_object()) {
                visit(*object);
            } else {
                const JsonMap converted = getAsDynamicMapFromDynamic(item);
                visit(converted);
            }
        }
    }
    // Only the items that are objects.
    static JsonMapList convertToDynamicMapList(const JsonValue &value);

    // Sets map[key] when map is an object and key is not empty.
    static void setData(JsonValue &map, const JsonKey &key, JsonValue value);
    static void setData(JsonMap &map, const JsonKey &key, JsonValue value);
    // a's entries, then b's (b wins, a key keeps its place from a).
    static JsonMap merge(const JsonValue &a, const JsonValue &b);
    static JsonMap merge(const JsonMap &a, const JsonMap &b);
    static void mergeTo(JsonMap &target, const JsonValue &source);
    static void mergeTo(JsonMap &target, const JsonMap &source);
    // A new map without the listed keys.
    static JsonMap filterKeys(const JsonMap &map, const JsonKeys &keys);
    static void removeItemsFromMap(JsonMap &map, const JsonKeys &keys);

    template<typename List, typename Test>
    static bool hasProperty(const List &list, Test test)
    {
        for (const auto &item : list)
            if (test(item))
                return true;
        return false;
    }

    // "" when the value is no date-time, else "dd.MM.yyyy HH:mm:ss".
    static QString getAttrAsFormDateTime(const JsonMap *map, const JsonKey &key);
    static QString getAttrAsFormDateTime(const JsonMap &map, const JsonKey &key)
    {
        return getAttrAsFormDateTime(&map, key);
    }
    // "" when the map lacks the key, else "dd.MM.yyyy".
    static QString getAsFormDate(const JsonMap &map, const JsonKey &key);
};
