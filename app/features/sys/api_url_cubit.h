#pragma once

#include "app/features/sys/api_url_state.h"
#include "shared/base/cubit.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

class KavrentoAppServices;

// The state holder of the server-choice screen: the list of known servers and the address test.
class ApiUrlCubit : public Cubit<ApiUrlState>
{
    Q_OBJECT

public:
    ApiUrlCubit(KavrentoAppServices *services,
                std::shared_ptr<LoginSunucuListesi> list,
                QObject *parent = nullptr);

    QCoro::Task<> sunucuListesiniOku();
    QCoro::Task<> sunucuListesiniYerelDiskeYaz();
    QCoro::Task<> onSunucuAdresiGirildi(QString address);
    // Makes the entry the current server and opens the sign-in page above `context`.
    QCoro::Task<> chooseServer(QPointer<QWidget> context, QString key);
    QCoro::Task<> setDefaultServerAdress(QString key);
    QCoro::Task<> deleteServerAddress(QString key);
    void clearMessages();
    void setPageStatus(PageStatus status);

    static constexpr auto listKey = "sunucu_listesi";
    // The maker's default server; its host is a setting of the build (see defaultServerHost).
    static QString defaultServerName();
    static QString defaultServerUrl();
    static QString defaultServerHost();

private:
    void publish(ApiUrlState next);

    KavrentoAppServices *m_services;
};
