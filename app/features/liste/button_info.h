#pragma once

#include "shared/base/my_json.h"

#include <QString>

// One operation the server offers on a record: its caption, the server's type text, the address
// the button calls and its colour type. Every field is text, empty when missing.
class ButtonInfo
{
public:
    QString baslik;
    QString tip;
    QString url;
    QString btnType;

    static ButtonInfo fromMap(const JsonMap &map);
    void loadFromMap(const JsonMap &map);

    bool operator==(const ButtonInfo &other) const = default;
};
