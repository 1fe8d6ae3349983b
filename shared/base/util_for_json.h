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
    // Decodes into one growing block of memory that the value and every part moved out of it
    // share; the block lives while any of them does. For a large answer read once into
    // objects that take its parts: nothing is freed piece by piece.
    static std::optional<JsonValue> parseIntoBlock(std::string_view utf8);
    // The decoded object, or nothing when text is no JSON object.
    static std::optional<JsonMap> parseObject(const QString &text);

    // Compact JSON text: keys in map order, whole numbers without fraction, reals in their
    // shortest text form (2.0, 0.1, 1e+21), non-ASCII characters as UTF-8. Reals that JSON
    // cannot carry (not-a-number, infinities) are written as null.
    static std::string toJsonUtf8(const JsonValue &value);
    // The same without first copying the map or list into a value.
    static std::string toJsonUtf8(const JsonMap &map);
    static std::string toJsonUtf8(const JsonList &list);
    static void appendJson(std::string &out, const JsonValue &value);
    static void appendJson(std::string &out, const JsonMap &map);
    static QString toJsonText(const JsonValue &value);
    static QString toJsonText(const JsonMap &map);
    static QString toJsonText(const JsonList &list);
};

// Writes one JSON object entry by entry in toJsonUtf8's form, for objects that give their
// text without building a map first. The object closes when the writer goes.
class JsonObjectWriter
{
public:
    explicit JsonObjectWriter(std::string &out)
        : m_out(out)
    {
        m_out.push_back('{');
    }
    ~JsonObjectWriter() { m_out.push_back('}'); }
    JsonObjectWriter(const JsonObjectWriter &) = delete;
    JsonObjectWriter &operator=(const JsonObjectWriter &) = delete;

    // Writes the key; the caller appends the value to the returned text.
    std::string &key(std::string_view key);
    void integer(std::string_view key, qint64 value);
    void real(std::string_view key, double value);
    void text(std::string_view key, const QString &value);
    void value(std::string_view key, const JsonValue &value);

private:
    std::string &m_out;
    bool m_first = true;
};
