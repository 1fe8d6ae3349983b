#pragma once

#include "shared/base/my_json.h"
#include <QDateTime>
#include <QString>

#include <cstddef>
#include <optional>

// An accounting period. Read once from a map and never changed afterwards.
class DonemResponse
{
public:
    explicit DonemResponse(const JsonMap &map);
    static DonemResponse fromMap(const JsonMap &map);

    qint64 reference() const { return m_reference; }
    QString code() const { return m_code; }
    std::optional<QDateTime> from() const { return m_from; }
    std::optional<QDateTime> thru() const { return m_thru; }
    QString entityCode() const { return m_entityCode; }
    QString entityDesc() const { return m_entityDesc; }

    // Date-times as ISO 8601 text with milliseconds (and "Z" in UTC), which reads back as the
    // same value; null when absent.
    JsonMap toMap() const;
    QString toJson() const;
    // "2024.1.1 - 2024.12.31"; absent when neither date is known, a missing side stays empty.
    std::optional<QString> getFullDonemAsString() const;

    bool operator==(const DonemResponse &other) const;
    std::size_t hashCode() const;

private:
    qint64 m_reference = 0;
    QString m_code;
    std::optional<QDateTime> m_from;
    std::optional<QDateTime> m_thru;
    QString m_entityCode;
    QString m_entityDesc;
};
