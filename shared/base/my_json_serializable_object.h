#pragma once

#include "shared/base/my_json.h"

#include <QString>

#include <string>

// Gives a data object its JSON form. Nested data objects are stored into toMap() already
// converted (their toJson()), so the text is written recursively.
class MyJsonSerializableObject
{
public:
    virtual ~MyJsonSerializableObject() = default;

    virtual JsonMap toMap() const = 0;

    JsonMap toJson() const { return toMap(); }
    // Appends the compact JSON of toMap(). Heirs on a hot path write themselves without
    // building the map first; their text stays toMap()'s, byte for byte.
    virtual void writeJson(std::string &out) const;
    // Compact JSON: keys in map order, "2.0" for integral reals, Turkish letters as UTF-8.
    QString toJsonString() const;
};
