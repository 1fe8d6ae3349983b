#include "app/features/sys/api_url_cubit.h"

#include "shared/application/kavrento_app_services.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/login/bussiness_logic_for_login.h"

#include <QTimer>

ApiUrlCubit::ApiUrlCubit(KavrentoAppServices *services,
                         std::shared_ptr<LoginSunucuListesi> list,
                         QObject *parent)
    : Cubit(ApiUrlState{PageStatus::initial, nullptr, std::move(list)}, parent)
    , m_services(services)
{}

QString ApiUrlCubit::defaultServerHost()
{
    // An endpoint of the deployment, not of the code: the build's default can be overridden.
    const QString host = qEnvironmentVariable("LUPRADIN_DEFAULT_SERVER_HOST");
    return host.isEmpty() ? QStringLiteral("erp.kavrento.example") : host;
}

QString ApiUrlCubit::defaultServerName()
{
    return QStringLiteral("KAVRENTO 8090 ") + defaultServerHost();
}

QString ApiUrlCubit::defaultServerUrl()
{
    return QStringLiteral("https://") + defaultServerHost() + QStringLiteral("/api8090/");
}

void ApiUrlCubit::publish(ApiUrlState next)
{
    if (next == state())
        return;
    emitState(std::move(next));
}

QCoro::Task<> ApiUrlCubit::sunucuListesiniOku()
{
    QPointer<ApiUrlCubit> self(this);
    const QString text = co_await m_services->localData.getValueAsString(QLatin1String(listKey));
    if (!self)
        co_return;
    auto list = std::make_shared<LoginSunucuListesi>();
    list->getListFromJson(text);
    list->addSunucu(defaultServerName(), defaultServerUrl());
    ApiUrlState next = state();
    next.loginSunucuListesi = std::move(list);
    publish(std::move(next));
}

QCoro::Task<> ApiUrlCubit::sunucuListesiniYerelDiskeYaz()
{
    QPointer<ApiUrlCubit> self(this);
    const QString text = state().loginSunucuListesi->toJsonString();
    const bool stored = co_await m_services->localData.setValue(QLatin1String(listKey), text);
    if (self && stored)
        co_await sunucuListesiniOku();
}

QCoro::Task<> ApiUrlCubit::onSunucuAdresiGirildi(QString address)
{
    QPointer<ApiUrlCubit> self(this);
    ApiUrlState next = state();
    next.status = PageStatus::loading;
    publish(next);
    const MyFunctionResult result
            = co_await BussinessLogicForLogin::callTestApiUrl(m_services, std::move(address));
    if (!self)
        co_return;
    next = state();
    if (result.isOk) {
        next.loginSunucuListesi->addSunucu(result.getAttribute("server_name"),
                                           result.getAttribute("server"));
        // Stored after this test's states are out: its read-back publishes the stored list.
        QTimer::singleShot(0, this, [self] {
            if (self)
                AppErrorHandler::detach(self->sunucuListesiniYerelDiskeYaz(),
                                        QStringLiteral("sunucu_listesi"));
        });
        next.status = PageStatus::success;
    } else {
        next.status = PageStatus::failed;
        next.errorMessages = std::make_shared<const MyFunctionResult>(result);
    }
    publish(next);
    next = state();
    next.status = PageStatus::initial;
    publish(std::move(next));
}

QCoro::Task<> ApiUrlCubit::chooseServer(QPointer<QWidget> context, QString key)
{
    const std::shared_ptr<LoginSunucuListesi> list = state().loginSunucuListesi;
    // Named, not a temporary of the awaited call (g++ 12 destroys those twice).
    std::function<void()> openSignIn = [context] {
        if (context)
            KavrentoApplication::getApp().redirectToPage(
                    context, QStringLiteral("/AuthView"), true);
    };
    co_await BussinessLogicForLogin::sunucuSecimi(m_services, *list, key, openSignIn);
}

QCoro::Task<> ApiUrlCubit::setDefaultServerAdress(QString key)
{
    QPointer<ApiUrlCubit> self(this);
    const std::shared_ptr<LoginSunucuListesi> list = state().loginSunucuListesi;
    co_await BussinessLogicForLogin::sunucuAdresiniVarsayilanYap(m_services, *list, key);
    if (self)
        co_await sunucuListesiniYerelDiskeYaz();
}

QCoro::Task<> ApiUrlCubit::deleteServerAddress(QString key)
{
    state().loginSunucuListesi->removeServerWithKey(key);
    co_await sunucuListesiniYerelDiskeYaz();
}

void ApiUrlCubit::clearMessages()
{
    ApiUrlState next = state();
    next.errorMessages.reset();
    publish(std::move(next));
}

void ApiUrlCubit::setPageStatus(PageStatus status)
{
    ApiUrlState next = state();
    next.status = status;
    publish(std::move(next));
}
