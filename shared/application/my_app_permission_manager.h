#pragma once

#include "shared/application/my_app_permission.h"
#include "shared/base/my_json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The user's rights by code, in the order the server listed them. A right never holds by
// inheritance; only the colour and icon of the nearest granted ancestor are passed down.
class MyAppPermissionManager
{
public:
    void loadFromList(const JsonMapList &list);
    void clear() { m_permissions.clear(); }
    MyAppPermission getPermission(const QString &code) const;
    bool hasPermission(const QString &code) const { return getPermission(code).level > 0; }
    qsizetype size() const { return m_permissions.size(); }
    QStringList codes() const;

private:
    const MyAppPermission *find(const QString &code) const;

    QList<std::pair<QString, MyAppPermission>> m_permissions;
};
