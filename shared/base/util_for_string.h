#pragma once

#include "shared/base/my_json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class MyDate;

// Tolerant readers of loosely typed values and small text helpers. A null JsonValue is an
// absent value. Nothing here throws or logs.
// What HTML escaping changes besides & < and >:
// - entities: also " and ' (a text placed anywhere in markup, also in attributes);
// - text: a no-break space as &nbsp; (element text, as the HTML writer serialises it);
// - attribute: a no-break space and " (a double-quoted attribute value).
enum class HtmlEscape { entities, text, attribute };

class UtilForString
{
public:
    // Only "true"/"TRUE"/"True" and "false"/"FALSE"/"False" are words; numbers and numeric
    // text are true above 0; anything else gives the default.
    static bool getAsBool(const JsonValue &value, bool defaultValue);
    static bool getAsBool(const QString &text, bool defaultValue);
    static bool getAsBool(const char *text, bool defaultValue);
    // Through the value's text form and a real number, truncated toward zero. Not-a-number,
    // infinities and values outside the 64-bit range give the default.
    static qint64 getAsInt(const JsonValue &value, qint64 defaultValue);
    static qint64 getAsInt(const QString &text, qint64 defaultValue);
    static qint64 getAsInt(const char *text, qint64 defaultValue);
    static double getAsDouble(const JsonValue &value, double defaultValue);
    static double getAsDouble(const QString &text, double defaultValue);
    static double getAsDouble(const char *text, double defaultValue);
    // A text as it is, a whole number's digits, a real's text form ("5.0"), "true"/"false";
    // lists and maps as compact JSON text; absent gives defVal.
    static QString getAsString(const JsonValue &value, const QString &defVal = QString());
    // Text for the local store: "TRUE"/"FALSE", a real's text form, a text itself, a map as
    // JSON text, other values the name of their kind ("null", "int", "list").
    static QString toStr(const JsonValue &value);

    // The real number's shortest round-trip text; a whole value keeps ".0"; exponent form
    // from 1e21 up and below 1e-6; "NaN", "Infinity", "-Infinity".
    static QString realToString(double value);
    static std::string realToStdString(double value);
    static void appendReal(std::string &out, double value);
    // The value of a numeric text (spaces around it allowed), nothing otherwise.
    static std::optional<double> parseNumeric(QStringView text);

    static bool isNumeric(const QString &text);
    static bool isInt(const QString &text);
    static bool isNotEmpty(const QString &text);
    static bool isNotEmpty(const std::optional<QString> &text);
    static bool inArray(const QString &text, const QStringList &list);
    static QString toLowerString(const QString &text);
    static QString leftHandSide(const QString &text, const QString &separator);
    static QString rightHandSide(const QString &text, const QString &separator);
    static bool contains(const QString &text, const QString &part);
    static bool endsWith(const QString &text, const QString &last);
    static std::optional<QString> getParentCode(const QString &code,
                                                const QString &separator = QStringLiteral("."));
    static QString withMaxLength(const QString &text);
    static int getNewLineCount(const QString &text);
    static QString getGuid();
    static QString base64Encode(const QString &text);
    // The one HTML escaping, by where the text goes (HtmlEscape).
    static QString escapeHtml(const QString &text, HtmlEscape mode);
    // escapeHtml in the `entities` mode.
    static QString encodeForHtmlEntities(const QString &text);
    static QString decodeForHtmlEntities(const QString &text);
    // A shape test only: "{" ... "}" after trimming.
    static bool isJsonString(const QString &text);
    // The decoded object when text decodes to a non-empty object; an empty map otherwise.
    static JsonMap getAsMap(const QString &text);
    // "{" + "\"key\" : text" entries joined by "," + "}"; entries whose value is absent or
    // whose text is empty are left out. Keys are not escaped.
    static QString mapToJsonString(const JsonMap &map,
                                   const std::function<QString(const JsonValue &)> &valueToText);

    // Dates. Patterns are Qt date-time formats, written with ASCII digits.
    static std::optional<QDateTime> getAsDateTime(const JsonValue &value);
    static std::optional<QDateTime> getAsDateTime(const QString &text);
    static std::optional<QDateTime> getAsDateTime(const QDateTime &dateTime);
    static QString getAsDateFormated(const JsonValue &value, const QString &pattern);
    static QString getAsDateFormated(const QString &text, const QString &pattern);
    static QString getAsDateFormated(const QDateTime &dateTime, const QString &pattern);
    static QString getAsDateFormated(const std::optional<QDateTime> &dateTime,
                                     const QString &pattern);
    static QString getAsDateFormated(const MyDate &date, const QString &pattern);

    // "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "dd.MM.yyyy", "dd.MM.yyyy HH:mm:ss" (24-hour).
    static QString dbDatePattern() { return QStringLiteral("yyyy-MM-dd"); }
    static QString dbDateTimePattern() { return QStringLiteral("yyyy-MM-dd HH:mm:ss"); }
    static QString formDatePattern() { return QStringLiteral("dd.MM.yyyy"); }
    static QString formDateTimePattern() { return QStringLiteral("dd.MM.yyyy HH:mm:ss"); }

    template<typename T>
    static QString getAsDbDate(const T &value)
    {
        return getAsDateFormated(value, dbDatePattern());
    }
    template<typename T>
    static QString getAsDbDateTime(const T &value)
    {
        return getAsDateFormated(value, dbDateTimePattern());
    }
    template<typename T>
    static QString getAsFormDate(const T &value)
    {
        return getAsDateFormated(value, formDatePattern());
    }
    template<typename T>
    static QString getAsFormDateTime(const T &value)
    {
        return getAsDateFormated(value, formDateTimePattern());
    }

    // "###.#####" in Turkish: decimal comma, at most five decimals, no trailing zeros.
    static QString getAsCleanNumber(double number);
};
