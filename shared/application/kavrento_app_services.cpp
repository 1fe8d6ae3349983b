#include "shared/application/kavrento_app_services.h"

#include "shared/application/keychain_protected_store.h"

KavrentoAppServices::KavrentoAppServices(QNetworkAccessManager *manager,
                                         std::shared_ptr<MyProtectedStore> protectedStore,
                                         QString settingsFile)
    : localData(protectedStore ? std::move(protectedStore)
                               : std::make_shared<KeychainProtectedStore>(),
                std::move(settingsFile))
    , apiClient(manager)
    , m_context(std::make_unique<QObject>())
{}

KavrentoAppServices::~KavrentoAppServices() = default;

QCoro::Task<> KavrentoAppServices::initNewSocket(QString)
{
    co_return;
}
