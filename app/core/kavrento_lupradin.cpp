/*
 * Sends the session's reads and lists to the API client of the registered application and shapes
 * the answers. The product search fills in search options and calls the search-result function,
 * which itself goes through the plain list call, so warehouse and period enter the request body in
 * one place. Signing out works from the inside outwards: first the data in memory, then the
 * socket, then local storage, and finally the caller's follow-up. Because the application object
 * can disappear during a wait, the sign-out code looks for it again after each one.
 */
#include "app/core/kavrento_lupradin.h"

#include "app/core/lupradin_menusu.h"
#include "shared/api/memory_cache.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_map.h"
#include "shared/base/util_for_string.h"
#include "shared/login/bussiness_logic_for_login.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"

#include <QPointer>

Q_LOGGING_CATEGORY(lcSession, "lupradin.session")

namespace {

// The hook is returned by reference, so setOnSignedOut writes the same slot that logoutToAuthView
// reads. Until it is set it is an empty function, which must be tested before it is called.
std::function<void()> &onSignedOutHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

QCoro::Task<JsonMap> KavrentoLupradin::readAsMap(
        QString entity, qint64 id, bool useCache, JsonMap params, QString templateName)
{
    JsonMap templ;
    // The key goes out even when the caller names no template; its value is then an empty text.
    templ["template"] = templateName.toStdString();
    MyApiCallOptions options;
    options.postData = UtilForMap::merge(params, templ);
    options.useCache = useCache;
    // The entity and the id become part of the path: entity "Urun" with id 42 is read from
    // "Oku/Urun/42".
    const MyApiResult answer = co_await KavrentoApplication::getApp().apiClient.getApiResult(
            QStringLiteral("Oku/") + entity + QLatin1Char('/') + QString::number(id),
            std::move(options));
    if (answer.succeeded())
        co_return answer.getValueAsMap();
    // A caller can't tell a failed call from an empty object here; one that needs the server's
    // messages has to use a call that returns MyApiResult.
    co_return JsonMap();
}

QCoro::Task<MyApiResult> KavrentoLupradin::getListAsApiResult(QString entity,
                                                              std::optional<JsonMap> params,
                                                              KavrentoListOptions options)
{
    auto &app = KavrentoApplication::getApp();
    JsonMap body;
    // Both values are read from the login data when the call runs, so a list asked for after a
    // change of warehouse or period follows the new choice.
    body["donem"] = app.loginData.periodRef;
    body["ambar"] = app.loginData.warehouseRef;
    // An empty search text or source is left out of the body altogether instead of being sent as
    // an empty value.
    if (UtilForString::isNotEmpty(options.searchText))
        body["searchtext"] = options.searchText->toStdString();
    if (options.source && !options.source->isEmpty())
        body["source"] = options.source->toStdString();
    if (params && !params->empty())
        UtilForMap::mergeTo(body, *params);
    // A forced address replaces the whole path, and the entity then plays no part in it. Without
    // one, entity "Urun" gives "Listele/Urun".
    const QString path
            = options.forcedUrl ? *options.forcedUrl : QStringLiteral("Listele/") + entity;
    MyApiCallOptions call;
    call.postData = std::move(body);
    call.sendOnce = options.sendOnce;
    co_return co_await app.apiClient.getApiResult(path, std::move(call));
}

QCoro::Task<ListableItemSearchResult> KavrentoLupradin::getListAsSearchResult(
        QString entity, KavrentoSearchOptions options)
{
    ListableItemSearchResult result;
    // A named argument: g++ 12 mishandles braced temporaries inside a co_await.
    KavrentoListOptions listOptions{.forcedUrl = options.forcedUrl,
                                    .searchText = options.searchText,
                                    .source = options.source,
                                    .sendOnce = options.sendOnce};
    const MyApiResult answer
            = co_await getListAsApiResult(entity, options.params, std::move(listOptions));
    if (answer.hasMessages())
        result.messages = answer.httpResult->messages;
    // After a failed call the item list stays empty, so the handlers below treat it like a search
    // without hits; the messages copied above are what the caller has to go on.
    if (answer.succeeded()) {
        if (options.customParser)
            result.loadFromCustomParser(answer.httpResult->listData, options.customParser);
        else
            result.loadFromList(answer.httpResult->listData);
        result.attributes = answer.httpResult->attributes;
        const JsonMap value = answer.getValueAsMap();
        if (!value.empty()) {
            result.customValueType = UtilForMap::getAsString(value, "return_type", QString());
            result.customValue = value;
        }
    }
    // At most one of these three handlers runs. One row goes to onSingleResult only if the server
    // also set "single_select"; one row without that flag, or without such a handler, goes to
    // onMultipleResult just as five rows would.
    const qsizetype rows = result.itemList.size();
    if (rows == 1 && options.onSingleResult
        && UtilForMap::getAsBool(result.attributes, "single_select", false))
        options.onSingleResult(result.itemList.first());
    else if (rows >= 1 && options.onMultipleResult)
        options.onMultipleResult(result);
    else if (rows == 0 && options.onNoResult)
        options.onNoResult(result);
    // Runs after the chosen handler, whatever the number of rows and also after a failed call,
    // which makes it the place for ending a busy state.
    if (options.onFinal)
        options.onFinal();
    co_return result;
}

QCoro::Task<ListableItemSearchResult> KavrentoLupradin::getUrunSearchResult(
        QString searchText,
        std::function<void()> onFinal,
        std::function<void(const ListableItemSearchResult &)> onMultipleResult,
        std::function<void(const ListableItemSearchResult &)> onNoResult,
        std::function<void(const SimpleListableItem &)> onSingleResult,
        bool doSmartSearch,
        JsonMap extraData)
{
    JsonMap flag;
    // The flag travels as text, not as a JSON boolean.
    flag["smart"] = doSmartSearch ? "true" : "false";
    KavrentoSearchOptions options;
    options.searchText = searchText;
    options.params = UtilForMap::merge(flag, extraData);
    options.onSingleResult = std::move(onSingleResult);
    options.onMultipleResult = std::move(onMultipleResult);
    options.onNoResult = std::move(onNoResult);
    options.onFinal = std::move(onFinal);
    ListableItemSearchResult result
            = co_await getListAsSearchResult(QStringLiteral("Urun"), std::move(options));
    co_return result;
}

QCoro::Task<bool> KavrentoLupradin::logout(std::function<void()> onSuccess)
{
    auto &app = KavrentoApplication::getApp();
    // The reference above can't tell whether the application still exists. This pointer turns null
    // when the object is destroyed, and it is tested after each wait before app is used again.
    QPointer<KavrentoApplication> self(&app);
    // These five steps come before the first wait, so code that runs while the sign-out is waiting
    // already finds the session emptied in memory.
    app.apiClient.setAuthToken(QString());
    app.loginData.clear();
    app.permissionManager.clear();
    MemoryCache::autoClean();
    LupradinMenusu::getInstance().clearCache();
    // The session socket still speaks for the old token: stop it before anyone else signs in.
    if (app.webSocket) {
        QPointer<MyWebSocketClient> socket = app.webSocket;
        // Automatic connecting is switched off before the disconnect, so that the closing is not
        // answered with a new connection.
        socket->stopAutoConnect();
        co_await socket->disconnect();
        if (!self)
            co_return false;
    }
    co_await app.localData.setValue(QStringLiteral("myuid"), QString());
    if (!self)
        co_return false;
    // A remembered session's token is a secret of its own; it goes with the session.
    co_await app.localData.removeValue(BussinessLogicForLogin::tokenKey);
    if (!self)
        co_return false;
    // This last write decides the outcome. If it fails, the session is already gone from memory
    // while the stored login data may still be the old one, hence the message to the user.
    const bool stored = co_await app.localData.setValue(
            BussinessLogicForLogin::loginDataKey, MyApplicationLoginData().toStoredJsonString());
    if (!self)
        co_return false;
    if (!stored) {
        UtilForApp::error(logoutFailedMessage());
        co_return false;
    }
    if (onSuccess)
        onSuccess();
    co_return true;
}

QCoro::Task<bool> KavrentoLupradin::logoutToAuthView()
{
    const bool done = co_await logout();
    // A false from logout can also mean that the application went away during a wait; getApp must
    // not be asked for it then.
    if (!KavrentoApplication::hasApp())
        co_return done;
    auto &app = KavrentoApplication::getApp();
    if (!done) {
        WidgetUtilForSnackBar::showMessage(
                app.getCurrentContext(), logoutFailedMessage(), MessageTypes::error);
        co_return false;
    }
    // Runs after a successful sign-out only, and before the pages are replaced.
    if (onSignedOutHook())
        onSignedOutHook()();
    if (MyNavigator *navigator = app.navigator()) {
        // The predicate accepts no route as the one to stop at, so the whole stack is removed.
        navigator->pushNamedAndRemoveUntil(QStringLiteral("/AuthView"),
                                           [](const MyPageRoute &) { return false; });
    }
    co_return true;
}

// A later call replaces the earlier hook, and an empty function switches it off.
void KavrentoLupradin::setOnSignedOut(std::function<void()> onSignedOut)
{
    onSignedOutHook() = std::move(onSignedOut);
}
