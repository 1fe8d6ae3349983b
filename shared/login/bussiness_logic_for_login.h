#pragma once

#include "shared/api/my_api_result.h"
#include "shared/base/my_function_result.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class KavrentoAppServices;
class LoginSunucuListesi;

// The logic behind the session screens: start-up check, address test, server choice,
// sign-in and "UserInfo". The password and the session token only ever go to the protected
// store, never to the plain store or the log.
class BussinessLogicForLogin
{
public:
    // Completes with true after exactly one of the three actions ran.
    static QCoro::Task<bool> initAppLoginData(KavrentoAppServices *app,
                                              std::function<void()> onNeedLogin,
                                              std::function<void()> onNeedServer,
                                              std::function<void()> onLoggedIn);
    static QCoro::Task<MyApiResult> loginWithUserNamePassword(KavrentoAppServices *app,
                                                              QString userName,
                                                              QString password,
                                                              bool rememberLogin,
                                                              bool rememberUserName);
    // Completes when the login data is stored (the protected-store read of the password is
    // not waited for).
    static QCoro::Task<> userInfoSonucunuIsle(KavrentoAppServices *app,
                                              MyApiResult result,
                                              bool rememberUserName,
                                              bool rememberLogin,
                                              bool forceSave = false);
    static QCoro::Task<bool> refreshLoginData(KavrentoAppServices *app);
    static QCoro::Task<MyFunctionResult> callTestApiUrl(KavrentoAppServices *app, QString address);
    static QCoro::Task<bool> sunucuSecimi(KavrentoAppServices *app,
                                          const LoginSunucuListesi &list,
                                          QString key,
                                          std::function<void()> onDone);
    static QCoro::Task<> sunucuAdresiniVarsayilanYap(KavrentoAppServices *app,
                                                     LoginSunucuListesi &list,
                                                     QString key);

    static inline const QString loginDataKey = QStringLiteral("login_data");
    static inline const QString passwordKey = QStringLiteral("userPass");
    static inline const QString tokenKey = QStringLiteral("authToken");
};
