#include "shared/login/bussiness_logic_for_login.h"

#include "shared/api/login_sunucu_listesi.h"
#include "shared/application/kavrento_app_services.h"
#include "shared/application/my_client_info.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_map.h"

#include <QLoggingCategory>
#include <QUuid>

Q_LOGGING_CATEGORY(lcLogin, "lupradin.login")

namespace {

void log(const QString &text)
{
    UtilForApp::log(text, {.category = &lcLogin()});
}

QCoro::Task<MyApiResult> askUserInfo(KavrentoAppServices *app)
{
    co_return co_await app->apiClient.getApiResult(QStringLiteral("UserInfo"));
}

// Not waited for by the caller: the password arrives in memory when the store answers.
QCoro::Task<> copyPasswordFromStore(KavrentoAppServices *app)
{
    const QString password
            = co_await app->localData.getValueAsString(BussinessLogicForLogin::passwordKey);
    if (!password.isEmpty())
        app->loginData.userPass = password;
}

QString addressText(const MyUrl &url, const QString &typed)
{
    return url.hasProtocol() ? url.getFullUrl() : typed;
}

} // namespace

QCoro::Task<bool> BussinessLogicForLogin::initAppLoginData(KavrentoAppServices *app,
                                                           std::function<void()> onNeedLogin,
                                                           std::function<void()> onNeedServer,
                                                           std::function<void()> onLoggedIn)
{
    log(QStringLiteral("initAppLoginData => OK"));
    const QString stored = co_await app->localData.getValueAsString(loginDataKey);
    app->loginData = MyApplicationLoginData();
    if (!stored.isEmpty())
        app->loginData.fromJson(stored);
    MyApplicationLoginData &data = app->loginData;
    if (data.baseUrl.value_or(QString()).isEmpty()) {
        onNeedServer();
        co_return true;
    }
    app->apiClient.setApiUrl(*data.baseUrl);
    // The token of a remembered session lives in the protected store, not in "login_data".
    const QString remembered = co_await app->localData.getValueAsString(tokenKey);
    if (!remembered.isEmpty())
        data.authToken = remembered;
    if (data.authToken.value_or(QString()).trimmed().isEmpty()) {
        onNeedLogin();
        co_return true;
    }
    app->apiClient.setAuthToken(*data.authToken);
    const MyApiResult answer = co_await askUserInfo(app);
    co_await userInfoSonucunuIsle(app, answer, false, false);
    if (!app->loginData.authToken.value_or(QString()).trimmed().isEmpty()
        && app->loginData.userRef.value_or(0) >= 1)
        onLoggedIn();
    else
        onNeedLogin();
    co_return true;
}

QCoro::Task<MyApiResult> BussinessLogicForLogin::loginWithUserNamePassword(KavrentoAppServices *app,
                                                                           QString userName,
                                                                           QString password,
                                                                           bool rememberLogin,
                                                                           bool rememberUserName)
{
    app->apiClient.setAuthToken();
    QString identity = co_await app->localData.getValueAsString(QStringLiteral("myuid"));
    QString deviceName = co_await app->localData.getValueAsString(QStringLiteral("devicename"));
    if (identity.isEmpty()) {
        const auto info = co_await MyClientInfo::getInfo(app->localData);
        identity = info->uuid;
        if (identity.isEmpty())
            identity = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (!identity.isEmpty())
            co_await app->localData.setValue(QStringLiteral("myuid"), identity);
    }
    if (deviceName.isEmpty()) {
        const auto info = co_await MyClientInfo::getInfo(app->localData);
        deviceName = info->desc;
        if (!deviceName.isEmpty())
            co_await app->localData.setValue(QStringLiteral("devicename"), deviceName);
    }
    app->loginData.userPass = password;
    co_await app->localData.setValue(passwordKey, password);

    MyApiCallOptions options;
    options.postData = JsonMap{{"username", toJsonValue(userName)},
                               {"userpass", toJsonValue(password)},
                               {"uuid", toJsonValue(identity)},
                               {"desc", toJsonValue(deviceName)}};
    const MyApiResult answer
            = co_await app->apiClient.getApiResult(QStringLiteral("Login"), std::move(options));
    const QString token = answer.getAttributeAsString("token");
    if (answer.hasEnvelope && answer.isOk && !token.isEmpty()
        && answer.getAttributeAsInt("user_ref") > 0) {
        app->loginData.authToken = token;
        app->loginData.baseUrl = app->apiClient.getBaseUrlAsString();
        app->apiClient.setAuthToken(token);
        const MyApiResult info = co_await askUserInfo(app);
        co_await userInfoSonucunuIsle(app, info, rememberUserName, rememberLogin, true);
    }
    co_return answer;
}

QCoro::Task<> BussinessLogicForLogin::userInfoSonucunuIsle(KavrentoAppServices *app,
                                                           MyApiResult result,
                                                           bool rememberUserName,
                                                           bool rememberLogin,
                                                           bool forceSave)
{
    copyPasswordFromStore(app);
    if (!(result.hasEnvelope && result.isOk))
        co_return;
    if (result.getAttributeAsInt("user_reference") <= 0)
        co_return;

    const JsonMap user = result.getAttributeAsMap("user");
    const JsonMap period = result.getAttributeAsMap("period");
    const JsonMap warehouse = result.getAttributeAsMap("warehouse");
    MyApplicationLoginData &data = app->loginData;
    data.companyLegalName = UtilForMap::getAsString(period, "entity_desc");
    data.companyShortName = UtilForMap::getAsString(period, "entity_code");
    data.userName = UtilForMap::getAsString(user, "userName");
    data.displayName = UtilForMap::getAsString(user, "displayName");
    data.userRef = UtilForMap::getAsInt(user, "reference", 0);
    data.periodRef = UtilForMap::getAsInt(period, "reference", 0);
    data.warehouseRef = UtilForMap::getAsInt(warehouse, "reference", 0);
    data.backgroundUrl = UtilForMap::getAsString(period, "bg");
    data.profileImageUrl = UtilForMap::getAsString(user, "profile_img");
    data.warehouse = Ambar::fromMap(warehouse);
    data.period = DonemResponse::fromMap(period);

    const QString socketAddress = result.getAttributeAsString("websocket");
    if (!socketAddress.isEmpty()) {
        MyClock::after(2000, app->sessionContext(), [app, socketAddress] {
            app->initNewSocket(socketAddress);
        });
    }
    app->permissionManager.loadFromList(result.getAttributeAsList("permissions"));

    MyApplicationLoginData copy = data.myClone();
    if (data.userRef.value_or(0) <= 0)
        co_return;
    if (rememberLogin) {
        // The stored text never holds the token; a remembered session keeps it as a secret.
        co_await app->localData.setValue(loginDataKey, copy.toStoredJsonString());
        co_await app->localData.setValue(tokenKey, data.authToken.value_or(QString()));
    } else if (rememberUserName || forceSave) {
        copy.clearToken();
        if (!rememberUserName)
            copy.userName.reset();
        co_await app->localData.setValue(loginDataKey, copy.toStoredJsonString());
        co_await app->localData.removeValue(tokenKey);
    }
}

QCoro::Task<bool> BussinessLogicForLogin::refreshLoginData(KavrentoAppServices *app)
{
    if (!app->loginData.isLoggedIn())
        co_return false;
    const MyApiResult answer = co_await askUserInfo(app);
    co_await userInfoSonucunuIsle(app, answer, false, false);
    co_return true;
}

QCoro::Task<MyFunctionResult> BussinessLogicForLogin::callTestApiUrl(KavrentoAppServices *app,
                                                                     QString address)
{
    MyFunctionResult result;
    if (address.isEmpty()) {
        result.addError(QStringLiteral("Lütfen API bağlantısı için geçerli bir adres veriniz.\nAPI "
                                       "adresi boş olmamalıdır."));
        co_return result;
    }
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    MyUrl url(address);
    result.addInfo(QStringLiteral("Adres kontrol ediliyor : ") + addressText(url, address));

    // An address the user typed never gets the token of an earlier session.
    const auto test = [app](const MyUrl &base) {
        MyApiCallOptions options;
        options.apiBaseUrl = base;
        options.sendToken = false;
        return app->apiClient.callApi(QStringLiteral("TestApi"), std::move(options));
    };
    MyApiOutcome answer;
    if (url.hasProtocol()) {
        answer = co_await test(url);
        if (!(answer.result.hasEnvelope && answer.result.isOk)) {
            result.merge(*answer.result.httpResult);
            co_return result;
        }
    } else {
        url.setProtocolAsHttps();
        result.addWarning(QStringLiteral(
                "Protokol verilmediği için https ve http protokolleri test edilecek."));
        result.addWarning(QStringLiteral("HTTPS URL : ") + url.getFullUrl());
        answer = co_await test(url);
        if (!(answer.result.hasEnvelope && answer.result.isOk)) {
            result.merge(*answer.result.httpResult);
            // Plain http only for a server that cannot be reached over https at all: after a
            // refused certificate or a real answer, it would only lower the protection.
            if (answer.failure != MyHttpFailure::cannotConnect)
                co_return result;
            result.addError(
                    QStringLiteral("Https adresi başarılı olmadı. Http protokolü denenecektir."));
            url.setProtocolAsHttp();
            result.addWarning(QStringLiteral("HTTP URL : ") + url.getFullUrl());
            answer = co_await test(url);
            if (!(answer.result.hasEnvelope && answer.result.isOk)) {
                result.merge(*answer.result.httpResult);
                co_return result;
            }
        }
    }
    result.setAsOk();
    const QString server = url.getFullUrl();
    const QString serverName = answer.result.getAttributeAsString("server_name") + QLatin1Char(' ')
                               + answer.result.getAttributeAsString("host");
    result.setAttribute("server", toJsonValue(server));
    result.setAttribute("server_name", toJsonValue(serverName));
    result.addSuccess(QStringLiteral("Bulunan sunucu adresi : ") + server + QStringLiteral(" @  ")
                      + serverName);
    co_return result;
}

QCoro::Task<bool> BussinessLogicForLogin::sunucuSecimi(KavrentoAppServices *app,
                                                       const LoginSunucuListesi &list,
                                                       QString key,
                                                       std::function<void()> onDone)
{
    log(QStringLiteral("BUTTON CLICK OK FOR ") + key);
    const LoginSunucuAdresi *entry = list.getServer(key);
    app->loginData.setLoginDataFromSunucuBilgisi(entry);
    if (entry && !entry->url.isEmpty())
        app->apiClient.setApiUrl(entry->url);
    if (onDone)
        onDone();
    co_return true;
}

QCoro::Task<> BussinessLogicForLogin::sunucuAdresiniVarsayilanYap(KavrentoAppServices *app,
                                                                  LoginSunucuListesi &list,
                                                                  QString key)
{
    const LoginSunucuAdresi *entry = list.selectServerWithKey(key);
    if (!entry)
        co_return;
    MyApplicationLoginData copy = app->loginData.myClone(entry->url);
    copy.clearToken();
    co_await app->localData.setValue(loginDataKey, copy.toStoredJsonString());
    co_await app->localData.removeValue(tokenKey);
}
