#pragma once

#include "shared/base/my_json.h"

#include <QString>

// One right the server granted to the signed-in user.
class MyAppPermission
{
public:
    QString code;
    QString caption;
    QString description;
    QString color;
    QString iconUrl;
    qint64 level = 0;

    void loadFromMap(const JsonMap &map);
    // Without the level.
    JsonMap toJson() const;
};
