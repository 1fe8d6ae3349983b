#include "shared/base/util_for_map.h"

#include "shared/base/util_for_string.h"

namespace {

bool inKeys(std::string_view key, const JsonKeys &keys)
{
    for (const auto &k : keys)
        if (k.view() == key)
            return true;
    return false;
}

JsonMap positionMap(const JsonList &list, int firstPosition)
{
    JsonMap out;
    out.reserve(list.size());
    int position = firstPosition;
    for (const auto &item : list)
        out[std::to_string(position++)] = item;
    return out;
}

} // namespace

const JsonValue *UtilForMap::find(const JsonMap *map, const JsonKey &key)
{
    if (!map)
        return nullptr;
    return map->if_contains(key.view());
}

bool UtilForMap::hasKey(const JsonMap *map, const JsonKey &key)
{
    return find(map, key) != nullptr;
}

bool UtilForMap::getAsBool(const JsonMap *map, const JsonKey &key, bool defaultValue)
{
    const JsonValue *v = find(map, key);
    return v ? UtilForString::getAsBool(*v, defaultValue) : defaultValue;
}

qint64 UtilForMap::getAsInt(const JsonMap *map, const JsonKey &key, qint64 defaultValue)
{
    const JsonValue *v = find(map, key);
    return v ? UtilForString::getAsInt(*v, defaultValue) : defaultValue;
}

double UtilForMap::getAsDouble(const JsonMap *map, const JsonKey &key, double defaultValue)
{
    const JsonValue *v = find(map, key);
    return v ? UtilForString::getAsDouble(*v, defaultValue) : defaultValue;
}

QString UtilForMap::getAsString(const JsonMap *map, const JsonKey &key, const QString &defaultValue)
{
    const JsonValue *v = find(map, key);
    return v ? UtilForString::getAsString(*v, defaultValue) : defaultValue;
}

std::optional<QDateTime> UtilForMap::getAsDateTime(const JsonMap *map, const JsonKey &key)
{
    const JsonValue *v = find(map, key);
    return v ? UtilForString::getAsDateTime(*v) : std::nullopt;
}

qint64 UtilForMap::getAsIntWithKeys(const JsonMap &map, const JsonKeys &keys)
{
    for (const auto &key : keys)
        if (const JsonValue *v = find(&map, key))
            return UtilForString::getAsInt(*v, 0);
    return 0;
}

double UtilForMap::getAsDoubleWithKeys(const JsonMap *map,
                                       const JsonKeys &keys,
                                       double defaultValue)
{
    for (const auto &key : keys)
        if (const JsonValue *v = find(map, key))
            return UtilForString::getAsDouble(*v, defaultValue);
    return defaultValue;
}

QString UtilForMap::getAsStringWithKeys(const JsonMap &map,
                                        const JsonKeys &keys,
                                        const QString &defaultValue)
{
    for (const auto &key : keys)
        if (const JsonValue *v = find(&map, key))
            return UtilForString::getAsString(*v, defaultValue);
    return defaultValue;
}

qint64 UtilForMap::getAsIntWithKeys(const JsonMap &map, JsonKeyList keys)
{
    const JsonValue *v = findFirst(map, keys);
    return v ? UtilForString::getAsInt(*v, 0) : 0;
}

double UtilForMap::getAsDoubleWithKeys(const JsonMap *map, JsonKeyList keys, double defaultValue)
{
    const JsonValue *v = map ? findFirst(*map, keys) : nullptr;
    return v ? UtilForString::getAsDouble(*v, defaultValue) : defaultValue;
}

QString UtilForMap::getAsStringWithKeys(const JsonMap &map,
                                        JsonKeyList keys,
                                        const QString &defaultValue)
{
    const JsonValue *v = findFirst(map, keys);
    return v ? UtilForString::getAsString(*v, defaultValue) : defaultValue;
}

const JsonValue *UtilForMap::findFirst(const JsonMap &map, JsonKeyList keys)
{
    for (const std::string_view key : keys)
        if (const JsonValue *v = map.if_contains(key))
            return v;
    return nullptr;
}

JsonMap UtilForMap::getAsDynamicMap(const JsonMap *map,
                                    const std::optional<JsonKey> &key,
                                    const std::optional<JsonKeys> &exclude)
{
    if (!map)
        return JsonMap();
    if (exclude && !key)
        return filterKeys(*map, *exclude);
    if (!key)
        return JsonMap();
    const JsonValue *v = find(map, *key);
    if (!v)
        return JsonMap();
    if (const JsonMap *object = v->if_object()) {
        if (exclude && !exclude->empty())
            return filterKeys(*object, *exclude);
        return *object;
    }
    if (const JsonList *list = v->if_array())
        return positionMap(*list, 0);
    return JsonMap();
}

JsonMap UtilForMap::getAsDynamicMapWithMultiKeys(const JsonMap &map, const JsonKeys &keys)
{
    for (const auto &key : keys) {
        const JsonValue *v = find(&map, key);
        if (!v)
            continue;
        if (const JsonMap *object = v->if_object())
            return *object;
        if (const JsonList *list = v->if_array())
            return positionMap(*list, 0);
    }
    return JsonMap();
}

JsonMap UtilForMap::getAsDynamicMapWithMultiKeys(const JsonMap &map, JsonKeyList keys)
{
    JsonMap storage;
    const JsonMap &found = dynamicMapWithMultiKeys(map, keys, storage);
    if (&found == &storage)
        return storage;
    return found;
}

const JsonMap &UtilForMap::dynamicMapWithMultiKeys(const JsonMap &map,
                                                   JsonKeyList keys,
                                                   JsonMap &storage)
{
    for (const std::string_view key : keys) {
        const JsonValue *v = map.if_contains(key);
        if (!v)
            continue;
        if (const JsonMap *object = v->if_object())
            return *object;
        if (const JsonList *list = v->if_array()) {
            storage = positionMap(*list, 0);
            return storage;
        }
    }
    return storage;
}

const JsonMap &UtilForMap::dynamicMapOf(const JsonValue *value, JsonMap &storage)
{
    if (!value)
        return storage;
    if (const JsonMap *object = value->if_object())
        return *object;
    if (const JsonList *list = value->if_array())
        storage = positionMap(*list, 0);
    return storage;
}

JsonMap UtilForMap::getAsDynamicMapFromString(const QString &text)
{
    return UtilForString::getAsMap(text);
}

JsonMap UtilForMap::getAsDynamicMapFromDynamic(const JsonValue &value)
{
    if (const JsonMap *object = value.if_object())
        return *object;
    if (value.is_string())
        return getAsDynamicMapFromString(toQString(value.get_string()));
    if (const JsonList *list = value.if_array())
        return positionMap(*list, 1);
    return JsonMap();
}

JsonMapList UtilForMap::getAsListOfDynamicMap(const JsonMap *map, const JsonKey &key)
{
    JsonMapList out;
    if (!map || key.empty())
        return out;
    const JsonValue *v = find(map, key);
    if (!v || !v->is_array())
        return out;
    const JsonList &list = v->get_array();
    out.reserve(list.size());
    for (const auto &item : list)
        out.push_back(getAsDynamicMapFromDynamic(item));
    return out;
}

JsonMapList UtilForMap::getAsListOfDynamicMapWithMultiKeys(const JsonMap &map, const JsonKeys &keys)
{
    for (const auto &key : keys)
        if (hasKey(&map, key))
            return getAsListOfDynamicMap(&map, key);
    return JsonMapList();
}

JsonMapList UtilForMap::getAsListOfDynamicMapWithMultiKeys(const JsonMap &map, JsonKeyList keys)
{
    for (const std::string_view key : keys)
        if (map.contains(key))
            return getAsListOfDynamicMap(&map, JsonKey(key));
    return JsonMapList();
}

JsonMapList UtilForMap::convertToDynamicMapList(const JsonValue &value)
{
    JsonMapList out;
    if (const JsonList *list = value.if_array()) {
        for (const auto &item : *list)
            if (const JsonMap *object = item.if_object())
                out.push_back(*object);
    }
    return out;
}

void UtilForMap::setData(JsonValue &map, const JsonKey &key, JsonValue value)
{
    if (JsonMap *object = map.if_object())
        setData(*object, key, std::move(value));
}

void UtilForMap::setData(JsonMap &map, const JsonKey &key, JsonValue value)
{
    if (key.empty())
        return;
    map[key.view()] = std::move(value);
}

void UtilForMap::mergeTo(JsonMap &target, const JsonMap &source)
{
    for (const auto &entry : source)
        target[entry.key()] = entry.value();
}

void UtilForMap::mergeTo(JsonMap &target, const JsonValue &source)
{
    if (const JsonMap *object = source.if_object())
        mergeTo(target, *object);
}

JsonMap UtilForMap::merge(const JsonMap &a, const JsonMap &b)
{
    JsonMap out;
    mergeTo(out, a);
    mergeTo(out, b);
    return out;
}

JsonMap UtilForMap::merge(const JsonValue &a, const JsonValue &b)
{
    JsonMap out;
    mergeTo(out, a);
    mergeTo(out, b);
    return out;
}

JsonMap UtilForMap::filterKeys(const JsonMap &map, const JsonKeys &keys)
{
    JsonMap out;
    for (const auto &entry : map)
        if (!inKeys(entry.key(), keys))
            out[entry.key()] = entry.value();
    return out;
}

void UtilForMap::removeItemsFromMap(JsonMap &map, const JsonKeys &keys)
{
    if (map.empty() || keys.empty())
        return;
    // Plain erase moves the last entry into the gap; the order must stay.
    for (const auto &key : keys)
        map.stable_erase(key.view());
}

QString UtilForMap::getAttrAsFormDateTime(const JsonMap *map, const JsonKey &key)
{
    return UtilForString::getAsFormDateTime(getAsDateTime(map, key));
}

QString UtilForMap::getAsFormDate(const JsonMap &map, const JsonKey &key)
{
    const JsonValue *v = find(&map, key);
    return v ? UtilForString::getAsFormDate(*v) : QString();
}
