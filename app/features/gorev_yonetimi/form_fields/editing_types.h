#pragma once

#include <QString>

// What a typed form field edits, and the text pattern it shows and reads. Every pattern is
// numeric, so the Turkish locale changes no character; "HH" is the 24-hour clock.
enum class DateEditingType {
    date,     // "dd.MM.yyyy"
    datelong, // "dd.MM.yyyy"
    datetime, // "dd.MM.yyyy HH:mm"
};

enum class TimeEditingType {
    minute,  // "HH:mm"
    seconds, // "HH:mm:ss"
};

// The longest text each kind takes as input.
enum class NumberEditingType {
    int_,    // 10 characters, digits only
    long_,   // 19 characters, digits only
    double_, // 30 characters, digits and one decimal comma
};

class EditingTypes
{
public:
    static QString pattern(DateEditingType kind)
    {
        return kind == DateEditingType::datetime ? QStringLiteral("dd.MM.yyyy HH:mm")
                                                 : QStringLiteral("dd.MM.yyyy");
    }
    static QString pattern(TimeEditingType kind)
    {
        return kind == TimeEditingType::seconds ? QStringLiteral("HH:mm:ss")
                                                : QStringLiteral("HH:mm");
    }
    static int maxLength(NumberEditingType kind)
    {
        switch (kind) {
        case NumberEditingType::int_:
            return 10;
        case NumberEditingType::long_:
            return 19;
        case NumberEditingType::double_:
            break;
        }
        return 30;
    }
};
