#pragma once

#include "shared/application/my_app_permission.h"

#include <QString>

#include <memory>
#include <optional>

class KavrentoMenu;
class MyAppPermissionManager;

// One item of a menu: its right code, the route it opens and its own caption. Whether it is
// offered is decided by the user's right of the same code.
class KavrentoMenuItem
{
public:
    KavrentoMenuItem(QString aCode, QString aRoute, QString aCaption);

    QString code;
    QString route;
    QString caption;
    std::shared_ptr<KavrentoMenu> subMenu; // none for a leaf
    std::optional<MyAppPermission> permission;

    // The granted permission of this code, cached; a permission with an empty code is asked
    // for again next time, so only granted ones stay.
    MyAppPermission getAsPermission();
    // The server's caption when the right of this code is granted, else the item's own.
    QString getCaption();
    bool hasPermission();
    void clearCache();

    // The rights every item asks; the application sets its manager once. Without one nothing
    // is granted.
    static void setPermissionManager(const MyAppPermissionManager *manager);
    static const MyAppPermissionManager *permissionManager();
};
