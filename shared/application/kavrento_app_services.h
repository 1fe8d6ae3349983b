#pragma once

#include "shared/api/kavrento_api_client.h"
#include "shared/application/app_local_data.h"
#include "shared/application/my_app_permission_manager.h"
#include "shared/application/my_application_login_data.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class QNetworkAccessManager;

// The session services the application object owns for the whole process: the local store,
// the one API client, the login data and the rights. The sign-in logic works on these.
class KavrentoAppServices
{
public:
    // Without a protected store the secret service of the desktop is used.
    explicit KavrentoAppServices(QNetworkAccessManager *manager = nullptr,
                                 std::shared_ptr<MyProtectedStore> protectedStore = nullptr,
                                 QString settingsFile = QString());
    virtual ~KavrentoAppServices();
    KavrentoAppServices(const KavrentoAppServices &) = delete;
    KavrentoAppServices &operator=(const KavrentoAppServices &) = delete;

    // Opens the session web socket; the base does nothing.
    virtual QCoro::Task<> initNewSocket(QString address);

    // Lives as long as these services: delayed session work is tied to it.
    QObject *sessionContext() const { return m_context.get(); }

    AppLocalData localData;
    KavrentoApiClient apiClient;
    MyApplicationLoginData loginData;
    MyAppPermissionManager permissionManager;

private:
    std::unique_ptr<QObject> m_context;
};
