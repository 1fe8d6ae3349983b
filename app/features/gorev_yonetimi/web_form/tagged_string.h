#pragma once

#include "shared/base/my_json.h"

#include <QString>

// One item of an entry's choice list: the text shown and the tag sent.
struct TaggedString
{
    QString text;
    qint64 tag = 0;

    // "value" is read by the service's own clients only and dropped here.
    static TaggedString fromJson(const JsonMap &json);

    friend bool operator==(const TaggedString &, const TaggedString &) = default;
};
