#include "shared/base/util_for_json.h"

#include "shared/base/util_for_string.h"

#include <QStringEncoder>

#include <charconv>
#include <cmath>

namespace {

// Runs of characters that need no escape go in with one append.
void writeString(std::string &out, std::string_view text)
{
    static const char hex[] = "0123456789abcdef";
    out.push_back('"');
    size_t runStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto u = static_cast<unsigned char>(text[i]);
        if (u >= 0x20 && u != '"' && u != '\\')
            continue;
        out.append(text.data() + runStart, i - runStart);
        runStart = i + 1;
        switch (u) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out.push_back(hex[u >> 4]);
            out.push_back(hex[u & 0xF]);
        }
    }
    out.append(text.data() + runStart, text.size() - runStart);
    out.push_back('"');
}

template<typename Integer>
void writeInteger(std::string &out, Integer value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void writeArray(std::string &out, const JsonList &list);
void writeObject(std::string &out, const JsonMap &map);

void write(std::string &out, const JsonValue &value)
{
    switch (value.kind()) {
    case boost::json::kind::null:
        out += "null";
        break;
    case boost::json::kind::bool_:
        out += value.get_bool() ? "true" : "false";
        break;
    case boost::json::kind::int64:
        writeInteger(out, value.get_int64());
        break;
    case boost::json::kind::uint64:
        writeInteger(out, value.get_uint64());
        break;
    case boost::json::kind::double_: {
        const double d = value.get_double();
        if (std::isfinite(d))
            UtilForString::appendReal(out, d);
        else
            out += "null";
        break;
    }
    case boost::json::kind::string:
        writeString(out, value.get_string());
        break;
    case boost::json::kind::array:
        writeArray(out, value.get_array());
        break;
    case boost::json::kind::object:
        writeObject(out, value.get_object());
        break;
    }
}

void writeArray(std::string &out, const JsonList &list)
{
    out.push_back('[');
    bool first = true;
    for (const auto &item : list) {
        if (!first)
            out.push_back(',');
        first = false;
        write(out, item);
    }
    out.push_back(']');
}

void writeObject(std::string &out, const JsonMap &map)
{
    out.push_back('{');
    bool first = true;
    for (const auto &entry : map) {
        if (!first)
            out.push_back(',');
        first = false;
        writeString(out, entry.key());
        out.push_back(':');
        write(out, entry.value());
    }
    out.push_back('}');
}

} // namespace

std::optional<JsonValue> UtilForJson::parse(std::string_view utf8)
{
    boost::system::error_code ec;
    try {
        JsonValue value = boost::json::parse(utf8, ec);
        if (ec)
            return std::nullopt;
        return value;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<JsonValue> UtilForJson::parseIntoBlock(std::string_view utf8)
{
    boost::system::error_code ec;
    try {
        // Sized for the text: the parsed tree takes somewhat more than its text.
        JsonValue value = boost::json::parse(
                utf8,
                ec,
                boost::json::make_shared_resource<boost::json::monotonic_resource>(utf8.size() * 2
                                                                                   + 1024));
        if (ec)
            return std::nullopt;
        return value;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<JsonValue> UtilForJson::parse(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return parse(std::string_view(utf8.constData(), size_t(utf8.size())));
}

std::optional<JsonMap> UtilForJson::parseObject(const QString &text)
{
    auto value = parse(text);
    if (!value || !value->is_object())
        return std::nullopt;
    return std::move(value->as_object());
}

bool UtilForJson::isJsonString(const QString &text)
{
    return !text.isEmpty() && parseObject(text).has_value();
}

bool UtilForJson::isJsonStringOrSeemsToBeJson(const QString &text)
{
    return isJsonString(text.trimmed());
}

void UtilForJson::appendJson(std::string &out, const JsonValue &value)
{
    write(out, value);
}

void UtilForJson::appendJson(std::string &out, const JsonMap &map)
{
    writeObject(out, map);
}

std::string &JsonObjectWriter::key(std::string_view key)
{
    if (!m_first)
        m_out.push_back(',');
    m_first = false;
    writeString(m_out, key);
    m_out.push_back(':');
    return m_out;
}

void JsonObjectWriter::integer(std::string_view key, qint64 value)
{
    writeInteger(this->key(key), value);
}

void JsonObjectWriter::real(std::string_view key, double value)
{
    write(this->key(key), JsonValue(value));
}

void JsonObjectWriter::text(std::string_view key, const QString &value)
{
    std::string &out = this->key(key);
    // Short texts go through the stack as toJsonString encodes them.
    constexpr qsizetype shortText = 64;
    if (value.size() <= shortText) {
        char buffer[shortText * 3];
        QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        const char *end = encoder.appendToBuffer(buffer, value);
        writeString(out, std::string_view(buffer, size_t(end - buffer)));
    } else {
        const QByteArray utf8 = value.toUtf8();
        writeString(out, std::string_view(utf8.constData(), size_t(utf8.size())));
    }
}

void JsonObjectWriter::value(std::string_view key, const JsonValue &value)
{
    write(this->key(key), value);
}

std::string UtilForJson::toJsonUtf8(const JsonValue &value)
{
    std::string out;
    write(out, value);
    return out;
}

std::string UtilForJson::toJsonUtf8(const JsonMap &map)
{
    std::string out;
    writeObject(out, map);
    return out;
}

std::string UtilForJson::toJsonUtf8(const JsonList &list)
{
    std::string out;
    writeArray(out, list);
    return out;
}

QString UtilForJson::toJsonText(const JsonValue &value)
{
    return toQString(toJsonUtf8(value));
}

QString UtilForJson::toJsonText(const JsonMap &map)
{
    return toQString(toJsonUtf8(map));
}

QString UtilForJson::toJsonText(const JsonList &list)
{
    return toQString(toJsonUtf8(list));
}
