#pragma once

#include "shared/base/my_json.h"

#include <QString>

#include <optional>

// One accounting period as "ListeleDonem" lists it; a value over its six fields.
class Period
{
public:
    std::optional<qint64> reference;
    std::optional<QString> code;
    std::optional<QString> from;
    std::optional<QString> thru;
    // The company the period belongs to.
    std::optional<QString> entityCode;
    std::optional<QString> entityDesc;

    // Strict: an integer field takes only a JSON integer, a text field only a JSON string; a
    // present value of another type fails the read. Null reads as absent, as toMap writes it.
    static std::optional<Period> fromMap(const JsonMap &map);
    // "reference", "code", "from", "thru", "entity_code", "entity_desc"; absent as null.
    JsonMap toMap() const;
    QString toJson() const;

    friend bool operator==(const Period &, const Period &) = default;
};
