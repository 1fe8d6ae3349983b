/*
 * Moves the session record to and from JSON text and answers whether it amounts to a signed-in
 * user. Both text forms start from toMap(), which leaves the password out, so neither can carry
 * it. Reading goes through initFromJsonString(), which overwrites the fields it knows, with
 * defaults for missing members. The changing methods return the record itself so that calls can be
 * chained.
 */
#include "shared/application/my_application_login_data.h"

#include "shared/api/login_sunucu_adresi.h"
#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"
#include "shared/base/util_for_string.h"

namespace {

// Keeps "none" apart from a present text: an unset optional becomes JSON null, anything else is
// converted as text.
JsonValue orNull(const std::optional<QString> &text)
{
    return text ? toJsonValue(*text) : JsonValue(nullptr);
}

} // namespace

JsonMap MyApplicationLoginData::toMap() const
{
    JsonMap map;
    map["userName"] = orNull(userName);
    map["userRef"] = userRef ? JsonValue(*userRef) : JsonValue(nullptr);
    map["displayName"] = orNull(displayName);
    map["companyShortName"] = orNull(companyShortName);
    map["companyLegalName"] = orNull(companyLegalName);
    map["personelRef"] = personelRef;
    map["attributes"] = attributes;
    map["permissions"] = permissions;
    map["authToken"] = orNull(authToken);
    map["baseUrl"] = orNull(baseUrl);
    return map;
}

QString MyApplicationLoginData::toJsonString() const
{
    return UtilForJson::toJsonText(toMap());
}

QString MyApplicationLoginData::toStoredJsonString() const
{
    // toMap() returns a fresh map, so blanking the token here leaves the live session signed in.
    // The key stays, with null as its value. A further secret added to toMap() has to be blanked
    // here too.
    JsonMap map = toMap();
    map["authToken"] = nullptr;
    return UtilForJson::toJsonText(map);
}

MyApplicationLoginData &MyApplicationLoginData::fromJson(const QString &text)
{
    // initFromJsonString() does not touch these two maps, so without emptying them first, entries
    // of the previous session would survive the load.
    attributes = JsonMap();
    permissions = JsonMap();
    return initFromJsonString(text);
}

MyApplicationLoginData &MyApplicationLoginData::initFromJsonString(const QString &text)
{
    const JsonMap map = UtilForMap::getAsDynamicMapFromString(text);
    baseUrl = UtilForMap::getAsString(map, "baseUrl", QString());
    authToken = UtilForMap::getAsString(map, "authToken", QString());
    periodRef = UtilForMap::getAsInt(map, "periodRef", 0);
    warehouseRef = UtilForMap::getAsInt(map, "warehouseRef", 0);
    displayName = UtilForMap::getAsString(map, "displayName", QString());
    userName = UtilForMap::getAsString(map, "userName", QString());
    companyShortName = UtilForMap::getAsString(map, "companyShortName", QString());
    companyLegalName = UtilForMap::getAsString(map, "companyLegalName", QString());
    return *this;
}

MyApplicationLoginData MyApplicationLoginData::myClone(
        const std::optional<QString> &newBaseUrl) const
{
    MyApplicationLoginData copy;
    // Uses the full text, not the stored form, so the copy keeps the token. The password is not in
    // that text, so the copy has none.
    copy.fromJson(toJsonString());
    if (newBaseUrl)
        copy.baseUrl = newBaseUrl;
    return copy;
}

bool MyApplicationLoginData::isLoggedIn() const
{
    // All three are needed: a positive userRef, a user name and a token. After clear() the userRef
    // is 0 and the answer is false; after clearToken() the missing token counts as empty text,
    // with the same result.
    return userRef && *userRef > 0 && userName && !userName->isEmpty()
           && UtilForString::isNotEmpty(authToken.value_or(QString()));
}

MyApplicationLoginData &MyApplicationLoginData::clearToken()
{
    authToken.reset();
    return *this;
}

MyApplicationLoginData &MyApplicationLoginData::clear()
{
    // Texts become present but empty rather than none, unlike clearToken(), which unsets the
    // token. baseUrl is left alone, so the server address outlives the session.
    userName = QString();
    userPass = QString();
    displayName = QString();
    companyShortName = QString();
    companyLegalName = QString();
    authToken = QString();
    userRef = 0;
    personelRef = 0;
    periodRef = 0;
    warehouseRef = 0;
    attributes = JsonMap();
    permissions = JsonMap();
    warehouse.reset();
    period.reset();
    return *this;
}

MyApplicationLoginData &MyApplicationLoginData::setLoginDataFromSunucuBilgisi(
        const LoginSunucuAdresi *entry)
{
    // No entry means no session, so everything clear() covers is emptied. With an entry only the
    // address and token change; the user fields keep their values.
    if (!entry)
        return clear();
    baseUrl = entry->url;
    authToken = entry->token;
    return *this;
}
