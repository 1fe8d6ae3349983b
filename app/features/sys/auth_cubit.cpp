#include "app/features/sys/auth_cubit.h"

#include "shared/application/kavrento_app_services.h"
#include "shared/login/bussiness_logic_for_login.h"

#include <QPointer>

AuthCubit::AuthCubit(KavrentoAppServices *services, QObject *parent)
    : Cubit(AuthState{}, parent)
    , m_services(services)
{}

void AuthCubit::publish(AuthState next)
{
    if (next == state())
        return;
    emitState(std::move(next));
}

QCoro::Task<bool> AuthCubit::login(QString userName,
                                   QString password,
                                   bool rememberLogin,
                                   bool rememberUserName)
{
    QPointer<AuthCubit> self(this);
    setPageStatus();
    const MyApiResult answer = co_await BussinessLogicForLogin::loginWithUserNamePassword(
            m_services, std::move(userName), std::move(password), rememberLogin, rememberUserName);
    const bool ok = answer.succeeded() && !answer.getAttributeAsString("token").isEmpty();
    if (!self)
        co_return ok;
    AuthState next = state();
    next.status = PageStatus::initial;
    if (!ok)
        next.errorMessages = answer.httpResult;
    publish(std::move(next));
    co_return ok;
}

void AuthCubit::setRememberLogin(bool value)
{
    AuthState next = state();
    next.rememberLogin = value;
    publish(std::move(next));
}

void AuthCubit::setRememberUserName(bool value)
{
    AuthState next = state();
    next.rememberUserName = value;
    publish(std::move(next));
}

void AuthCubit::setPasswordVisibility(bool value)
{
    AuthState next = state();
    next.isPasswordVisible = value;
    publish(std::move(next));
}

void AuthCubit::setPageStatus()
{
    AuthState next = state();
    next.status = PageStatus::loading;
    publish(std::move(next));
}

void AuthCubit::clearMessages()
{
    AuthState next = state();
    next.errorMessages.reset();
    publish(std::move(next));
}
