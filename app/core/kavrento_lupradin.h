#pragma once

#include "shared/api/my_api_result.h"
#include "shared/base/my_json.h"
#include "shared/ui/lists/listable_item_search_result.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

// The named arguments of a list call.
struct KavrentoListOptions
{
    std::optional<QString> forcedUrl; // instead of "Listele/<entity>"
    std::optional<QString> searchText;
    std::optional<QString> source;
    bool sendOnce = false; // the call changes data (a release): never replayed
};

// The named arguments of a list call into a search result.
struct KavrentoSearchOptions
{
    ListableItemSearchResult::CustomParser customParser;
    std::optional<QString> forcedUrl;
    std::function<void()> onFinal;
    std::function<void(const ListableItemSearchResult &)> onMultipleResult;
    std::function<void(const ListableItemSearchResult &)> onNoResult;
    std::function<void(const SimpleListableItem &)> onSingleResult;
    std::optional<JsonMap> params;
    std::optional<QString> searchText;
    std::optional<QString> source;
    bool sendOnce = false;
};

// The session's helpers: read one ERP object, list server records, search products, sign out.
// They work on the registered application object's services.
class KavrentoLupradin
{
public:
    // One ERP object as the server's JSON object; an empty map when the call failed.
    static QCoro::Task<JsonMap> readAsMap(QString entity,
                                          qint64 id,
                                          bool useCache,
                                          JsonMap params = {},
                                          QString templateName = QString());
    static QCoro::Task<MyApiResult> getListAsApiResult(QString entity,
                                                       std::optional<JsonMap> params,
                                                       KavrentoListOptions options = {});
    static QCoro::Task<ListableItemSearchResult> getListAsSearchResult(QString entity,
                                                                       KavrentoSearchOptions options
                                                                       = {});
    static QCoro::Task<ListableItemSearchResult> getUrunSearchResult(
            QString searchText,
            std::function<void()> onFinal,
            std::function<void(const ListableItemSearchResult &)> onMultipleResult,
            std::function<void(const ListableItemSearchResult &)> onNoResult,
            std::function<void(const SimpleListableItem &)> onSingleResult,
            bool doSmartSearch = false,
            JsonMap extraData = {});
    // Signs the user out; false when the emptied login data could not be stored.
    static QCoro::Task<bool> logout(std::function<void()> onSuccess = {});
    // What a sign-out tells the user when the emptied session could not be stored.
    static QString logoutFailedMessage()
    {
        return QStringLiteral("Çıkış yapılamadı: oturum bilgisi diske yazılamadı.");
    }
    // Signs out and, when that worked, leaves "/AuthView" as the only page. A failed sign-out
    // is reported to the user and the pages stay.
    static QCoro::Task<bool> logoutToAuthView();
    // What else a sign-out to "/AuthView" ends for the user who leaves (the task service's
    // session); the program hands it in.
    static void setOnSignedOut(std::function<void()> onSignedOut);
};
