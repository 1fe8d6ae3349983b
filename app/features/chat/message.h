#pragma once

#include "shared/base/my_json.h"

#include <QString>

// One message of a conversation.
struct Message
{
    qint64 reference = 0;
    qint64 src = 0;
    QString txt;
    QString dosyaAdi;
    qint64 dosyaRef = 0;
    QString dosyaUrl;

    static Message fromJson(const JsonMap &map);

    // How a message is shown, in this order of precedence.
    enum class Kind { text, image, download, none };
    Kind kind() const;
};
