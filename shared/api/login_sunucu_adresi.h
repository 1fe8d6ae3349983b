#pragma once

#include "shared/base/my_json.h"

#include <QString>

// One known ERP server of the server list.
class LoginSunucuAdresi
{
public:
    QString name;
    QString url;
    QString host;
    QString token;     // carried through, never set by this system
    QString kullanici; // carried through like token
    qint64 sortindex = 0;
    qint64 selected = 0;

    static LoginSunucuAdresi fromMap(const JsonMap &map);
    JsonMap toMap() const;
    QString toJsonString() const;
    // Nothing for an empty name; `host` follows an http or https address.
    void setServerNameAndUrl(const QString &serverName, const QString &serverUrl);
};
