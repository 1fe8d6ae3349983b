/*
 * Reads typed values out of a JSON object and writes optional values back as JSON or null. A value
 * of the wrong type returns none just as an absent key does, but also sets a flag that stays set,
 * so a caller can read all its keys and ask failed() once at the end.
 */
#include "app/features/sys/strict_json_reader.h"

std::optional<qint64> StrictJsonReader::integer(std::string_view key)
{
    const JsonValue *value = m_map.if_contains(key);
    if (!value || value->is_null())
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    // 9223372036854775807 still fits; one more marks the line bad instead of wrapping to a
    // negative number.
    if (value->is_uint64() && value->get_uint64() <= quint64(INT64_MAX))
        return qint64(value->get_uint64());
    m_failed = true;
    return std::nullopt;
}

std::optional<QString> StrictJsonReader::text(std::string_view key)
{
    const JsonValue *value = m_map.if_contains(key);
    if (!value || value->is_null())
        return std::nullopt;
    if (value->is_string())
        return toQString(value->get_string());
    m_failed = true;
    return std::nullopt;
}

JsonValue StrictJsonReader::nullable(const std::optional<QString> &value)
{
    return value ? JsonValue(value->toStdString()) : JsonValue(nullptr);
}

JsonValue StrictJsonReader::nullable(const std::optional<qint64> &value)
{
    return value ? JsonValue(*value) : JsonValue(nullptr);
}
