#pragma once

#include "shared/base/my_json.h"

#include <QString>

// Gives a data object its JSON form. Nested data objects are stored into toMap() already
// converted (their toJson()), so the text is written recursively.
class MyJsonSerializableObject
{
public:
    virtual ~MyJsonSerializableObject() = default;

    virtual JsonMap toMap() const = 0;

    JsonMap toJson() const { return toMap(); }
    // Compact JSON: keys in map order, "2.0" for integral reals, Turkish letters as UTF-8.
    QString toJsonString() const;
};
