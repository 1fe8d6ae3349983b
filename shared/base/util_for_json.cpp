#include "shared/base/util_for_json.h"

#include "shared/base/util_for_string.h"

#include <cmath>

namespace {

void writeString(std::string &out, std::string_view text)
{
    static const char hex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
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
            if (u < 0x20) {
                out += "\\u00";
                out.push_back(hex[u >> 4]);
                out.push_back(hex[u & 0xF]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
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
        out += std::to_string(value.get_int64());
        break;
    case boost::json::kind::uint64:
        out += std::to_string(value.get_uint64());
        break;
    case boost::json::kind::double_: {
        const double d = value.get_double();
        if (std::isfinite(d))
            out += UtilForString::realToStdString(d);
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

std::string UtilForJson::toJsonUtf8(const JsonValue &value)
{
    std::string out;
    write(out, value);
    return out;
}

QString UtilForJson::toJsonText(const JsonValue &value)
{
    return toQString(toJsonUtf8(value));
}

QString UtilForJson::toJsonText(const JsonMap &map)
{
    std::string out;
    writeObject(out, map);
    return toQString(out);
}

QString UtilForJson::toJsonText(const JsonList &list)
{
    std::string out;
    writeArray(out, list);
    return toQString(out);
}
