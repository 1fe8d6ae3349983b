#pragma once

#include <QString>

class StringExtension
{
public:
    // `alternative` when text is empty or exactly one blank; two blanks are kept.
    static QString ifEmpty(const QString &text, const QString &alternative)
    {
        return text.isEmpty() || text == QLatin1String(" ") ? alternative : text;
    }
};
