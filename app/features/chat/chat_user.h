#pragma once

#include "shared/base/my_json.h"

#include <QString>

// One person of the chat user list.
struct ChatUser
{
    qint64 reference = 0;
    QString userName;
    QString nameSurname;
    bool isOnline = false;
    QString avatar;

    static ChatUser fromJson(const JsonMap &map);
    // The full name, or the user name when the full name is empty.
    QString title() const { return nameSurname.isEmpty() ? userName : nameSurname; }
};
