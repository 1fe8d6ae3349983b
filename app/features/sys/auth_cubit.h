#pragma once

#include "app/features/sys/auth_state.h"
#include "shared/base/cubit.h"

#include <qcoro/qcorotask.h>

class KavrentoAppServices;

// The state holder of the sign-in screen.
class AuthCubit : public Cubit<AuthState>
{
    Q_OBJECT

public:
    explicit AuthCubit(KavrentoAppServices *services, QObject *parent = nullptr);

    // True when the server signed the user in and handed out a token.
    QCoro::Task<bool> login(QString userName,
                            QString password,
                            bool rememberLogin,
                            bool rememberUserName);
    void setRememberLogin(bool value);
    void setRememberUserName(bool value);
    void setPasswordVisibility(bool value);
    void setPageStatus();
    void clearMessages();

private:
    void publish(AuthState next);

    KavrentoAppServices *m_services;
};
