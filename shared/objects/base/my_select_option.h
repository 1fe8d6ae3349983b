#pragma once

#include <QString>

// One option of a drop-down choice: `text` is shown, `value` handed back.
struct MySelectOption
{
    QString text;
    QString value;

    static MySelectOption textOption(QString text, QString value)
    {
        return {std::move(text), std::move(value)};
    }
};
