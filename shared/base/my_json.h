#pragma once

#include <QString>

#include <optional>

#include <boost/json.hpp>

#include <initializer_list>

#include <string>
#include <string_view>
#include <vector>

// The JSON values that travel through the system. A null value and a missing key both read as
// "absent"; only the key tests (hasKey, the alternative-key readers) tell them apart.
using JsonValue = boost::json::value;
using JsonMap = boost::json::object;
using JsonList = boost::json::array;
using JsonMapList = std::vector<boost::json::object>;

// A map key given as a literal, a std::string or a QString.
class JsonKey
{
public:
    JsonKey(const char *key)
        : m_key(key ? key : "")
    {}
    JsonKey(std::string_view key)
        : m_key(key)
    {}
    JsonKey(std::string key)
        : m_key(std::move(key))
    {}
    JsonKey(const QString &key)
        : m_key(key.toStdString())
    {}

    std::string_view view() const { return m_key; }
    const std::string &str() const { return m_key; }
    bool empty() const { return m_key.empty(); }

private:
    std::string m_key;
};

using JsonKeys = std::vector<JsonKey>;
// Alternative keys written in place ({"code", "kod"}): no vector, no copied key. A braced list
// of literals picks the readers' overloads taking this.
using JsonKeyList = std::initializer_list<std::string_view>;

// boost::json texts to QString and back (UTF-8).
inline QString toQString(const boost::json::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
inline QString toQString(boost::json::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
inline QString toQString(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
inline QString toQString(const char *text)
{
    return QString::fromUtf8(text);
}
boost::json::string toJsonString(const QString &text);
inline boost::json::value toJsonValue(const QString &text)
{
    return boost::json::value(toJsonString(text));
}

// A text that may be absent: absent is JSON null.
inline boost::json::value toJsonValue(const std::optional<QString> &text)
{
    return text ? toJsonValue(*text) : boost::json::value(nullptr);
}
