#pragma once

#include "shared/base/my_json.h"

#include <QtGlobal>

class ValueVariant;

// The readers of the form options.
class DataConverter
{
public:
    // A number truncated toward zero; a text that is a plain decimal integer ("3", "-12");
    // anything else ("2.5", true, none) 0.
    static qint64 toInt(const JsonValue &value);
    static qint64 toInt(const ValueVariant &value);
    // A truth value as it is; exactly the texts "1" and "true" are true; anything else false.
    static bool toBoolean(const JsonValue &value);
    static bool toBoolean(const ValueVariant &value);
};
