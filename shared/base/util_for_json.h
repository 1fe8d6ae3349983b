#pragma once

#include "shared/base/my_json.h"

#include <QString>

#include <optional>
#include <string>

class UtilForJson
{
public:
    // True when text is not empty and decodes to a JSON object.
    static bool isJsonString(const QString &text);
    // The same test on the text trimmed of white space.
    static bool isJsonStringOrSeemsToBeJson(const QString &text);

    // Decodes text; nothing when it is not JSON. Never throws.
    static std::optional<JsonValue> parse(const QString &text);
    static std::optional<JsonValue> parse(std::string_view utf8);
    // The decoded object, or nothing when text is no JSON object.
    static std::optional<JsonMap> parseObject(const QString &text);

    // Compact JSON text: keys in map order, whole numbers without fraction, reals in their
    // shortest text form (2.0, 0.1, 1e+21), non-ASCII characters as UTF-8. Reals that JSON
    // cannot carry (not-a-number, infinities) are written as null.
    static std::string toJsonUtf8(const JsonValue &value);
    static QString toJsonText(const JsonValue &value);
    static QString toJsonText(const JsonMap &map);
    static QString toJsonText(const JsonList &list);
};
