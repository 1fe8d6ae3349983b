/*
 * Answers what a menu item may show and open by asking one shared rights manager for the item's
 * code and keeping the answer.
 */
#include "kavrento_menu_item.h"

#include "shared/application/kavrento_menu.h"
#include "shared/application/my_app_permission_manager.h"

namespace {

const MyAppPermissionManager *g_permissionManager = nullptr;

} // namespace

KavrentoMenuItem::KavrentoMenuItem(QString aCode, QString aRoute, QString aCaption)
    : code(std::move(aCode))
    , route(std::move(aRoute))
    , caption(std::move(aCaption))
{}

MyAppPermission KavrentoMenuItem::getAsPermission()
{
    // An answer with an empty code does not count as cached, so a right loaded later is found
    // without clearCache().
    if (permission && !permission->code.isEmpty())
        return *permission;
    MyAppPermission answer
            = g_permissionManager ? g_permissionManager->getPermission(code) : MyAppPermission();
    // A different code means the right was not granted; the item's own caption then fills the
    // answer.
    if (answer.code != code)
        answer.caption = caption;
    permission = answer;
    return answer;
}

QString KavrentoMenuItem::getCaption()
{
    const MyAppPermission granted = getAsPermission();
    return granted.code == code ? granted.caption : caption;
}

bool KavrentoMenuItem::hasPermission()
{
    return getAsPermission().level > 0;
}

void KavrentoMenuItem::clearCache()
{
    permission.reset();
    if (subMenu)
        subMenu->clearCache();
}

void KavrentoMenuItem::setPermissionManager(const MyAppPermissionManager *manager)
{
    // The pointer is borrowed: whoever sets it must clear it before the manager is destroyed.
    g_permissionManager = manager;
}

const MyAppPermissionManager *KavrentoMenuItem::permissionManager()
{
    return g_permissionManager;
}
