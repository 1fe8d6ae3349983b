/*
 * Converts a period between its JSON object and the optional fields of the class. Two helpers read
 * the fields and separate an absent value, which is accepted, from one of the wrong type, which
 * makes fromMap() fail as a whole.
 */
#include "app/features/sys/period.h"

#include "shared/base/util_for_json.h"

namespace {

// False when the key holds a value of another type.
bool readInt(const JsonMap &map, const char *key, std::optional<qint64> &out)
{
    // A missing key and an explicit null both succeed and leave `out` untouched.
    const auto *value = map.if_contains(key);
    if (!value || value->is_null())
        return true;
    if (value->is_int64()) {
        out = value->as_int64();
        return true;
    }
    // 9223372036854775807 still fits; one more fails the read instead of wrapping to a negative
    // number.
    if (value->is_uint64() && value->as_uint64() <= quint64(std::numeric_limits<qint64>::max())) {
        out = qint64(value->as_uint64());
        return true;
    }
    return false;
}

bool readText(const JsonMap &map, const char *key, std::optional<QString> &out)
{
    const auto *value = map.if_contains(key);
    if (!value || value->is_null())
        return true;
    if (!value->is_string())
        return false;
    const auto &text = value->as_string();
    out = QString::fromUtf8(text.data(), qsizetype(text.size()));
    return true;
}

} // namespace

std::optional<Period> Period::fromMap(const JsonMap &map)
{
    Period period;
    // The chain stops at the first bad field, and the partly filled period is discarded.
    if (!readInt(map, "reference", period.reference) || !readText(map, "code", period.code)
        || !readText(map, "from", period.from) || !readText(map, "thru", period.thru)
        || !readText(map, "entity_code", period.entityCode)
        || !readText(map, "entity_desc", period.entityDesc))
        return std::nullopt;
    return period;
}

JsonMap Period::toMap() const
{
    JsonMap map;
    // An absent reference still writes its key, with null, which readInt() takes back as absent.
    map["reference"] = reference ? JsonValue(*reference) : JsonValue(nullptr);
    map["code"] = toJsonValue(code);
    map["from"] = toJsonValue(from);
    map["thru"] = toJsonValue(thru);
    map["entity_code"] = toJsonValue(entityCode);
    map["entity_desc"] = toJsonValue(entityDesc);
    return map;
}

QString Period::toJson() const
{
    return UtilForJson::toJsonText(toMap());
}
