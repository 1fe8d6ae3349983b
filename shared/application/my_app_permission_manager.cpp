/*
 * Keeps the granted rights in a list without duplicate codes and answers lookups, climbing to
 * parent codes for looks only.
 */
#include "shared/application/my_app_permission_manager.h"

#include "shared/base/util_for_string.h"

void MyAppPermissionManager::loadFromList(const JsonMapList &list)
{
    clear();
    for (const JsonMap &element : list) {
        MyAppPermission permission;
        permission.loadFromMap(element);
        // Entries with a blank code are dropped, so a stored right has a usable code.
        if (permission.code.trimmed().isEmpty())
            continue;
        bool replaced = false;
        for (auto &entry : m_permissions) {
            if (entry.first == permission.code) {
                // For a repeated code the last entry wins but keeps the first one's place.
                entry.second = permission;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            m_permissions.append({permission.code, permission});
    }
}

const MyAppPermission *MyAppPermissionManager::find(const QString &code) const
{
    for (const auto &entry : m_permissions) {
        if (entry.first == code)
            return &entry.second;
    }
    return nullptr;
}

MyAppPermission MyAppPermissionManager::getPermission(const QString &code) const
{
    if (const MyAppPermission *granted = find(code))
        return *granted;
    const std::optional<QString> parent = UtilForString::getParentCode(code, QStringLiteral("."));
    if (parent && !parent->trimmed().isEmpty()) {
        // The call repeats itself upwards until a granted right is found or no parent is left. If
        // x is granted and is the parent of x.y, asking for x.y gives x's colour and icon with an
        // empty code and level 0, so it is not granted.
        const MyAppPermission ancestor = getPermission(*parent);
        MyAppPermission inherited;
        inherited.color = ancestor.color;
        inherited.iconUrl = ancestor.iconUrl;
        return inherited;
    }
    return MyAppPermission();
}

QStringList MyAppPermissionManager::codes() const
{
    QStringList list;
    for (const auto &entry : m_permissions)
        list.append(entry.first);
    return list;
}
