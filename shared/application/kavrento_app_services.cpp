/*
 * Creates the session services and points the menu items at their rights manager, taking that
 * pointer back on destruction.
 */
#include "shared/application/kavrento_app_services.h"

#include "shared/application/kavrento_menu_item.h"
#include "shared/application/keychain_protected_store.h"

KavrentoAppServices::KavrentoAppServices(QNetworkAccessManager *manager,
                                         std::shared_ptr<MyProtectedStore> protectedStore,
                                         QString settingsFile)
    : localData(protectedStore ? std::move(protectedStore)
                               : std::make_shared<KeychainProtectedStore>(),
                std::move(settingsFile))
    , apiClient(manager)
    , m_context(std::make_unique<QObject>())
{
    // Menu items ask these rights (the latest services made are the application's).
    KavrentoMenuItem::setPermissionManager(&permissionManager);
}

KavrentoAppServices::~KavrentoAppServices()
{
    // A later services object may have set its own manager, which must stay. Clearing only this
    // one's pointer keeps menu items from asking a destroyed member.
    if (KavrentoMenuItem::permissionManager() == &permissionManager)
        KavrentoMenuItem::setPermissionManager(nullptr);
}

QCoro::Task<> KavrentoAppServices::initNewSocket(QString)
{
    co_return;
}
