#pragma once

#include "shared/base/my_json.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One value of a server-defined form entry: the JSON value as the service sent it (text,
// number, truth value, ...), a date-time that a control set, or none.
class ValueVariant
{
public:
    // How a date-time set by a control goes back to the service.
    enum class DateKind {
        date,     // "yyyy-MM-dd"
        dateTime, // "yyyy-MM-dd HH:mm:ss", for date-and-time and time entries
    };

    ValueVariant() = default;
    // A JSON null is none.
    explicit ValueVariant(JsonValue value);
    static ValueVariant ofText(const QString &text) { return ValueVariant(toJsonValue(text)); }
    // An invalid date-time is none.
    static ValueVariant ofDateTime(const QDateTime &dateTime, DateKind kind);

    bool isNone() const { return !m_dateTime && m_json.is_null(); }
    bool isDateTime() const { return m_dateTime.has_value(); }
    // The JSON value as it came; null for none and for a date-time.
    const JsonValue &json() const { return m_json; }
    const std::optional<QDateTime> &dateTime() const { return m_dateTime; }
    DateKind dateKind() const { return m_kind; }

    // The value's text ("null" for none); a date-time as "yyyy-MM-dd HH:mm:ss.zzz".
    QString toString() const;
    // What is sent: a date-time in the text of its kind, none as null, anything else as it came.
    JsonValue toJson() const;

    friend bool operator==(const ValueVariant &a, const ValueVariant &b);

private:
    JsonValue m_json;
    std::optional<QDateTime> m_dateTime;
    DateKind m_kind = DateKind::date;
};
