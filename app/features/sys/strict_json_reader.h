#pragma once

#include "shared/base/my_json.h"

#include <QString>

#include <optional>

// Reads keys of one server line strictly: an integer only from a JSON integer, a text only
// from a JSON string. Absent and null keys read as none; any other type marks the line bad.
class StrictJsonReader
{
public:
    explicit StrictJsonReader(const JsonMap &map)
        : m_map(map)
    {}

    std::optional<qint64> integer(std::string_view key);
    std::optional<QString> text(std::string_view key);
    bool failed() const { return m_failed; }

    static JsonValue nullable(const std::optional<QString> &value);
    static JsonValue nullable(const std::optional<qint64> &value);

private:
    const JsonMap &m_map;
    bool m_failed = false;
};
