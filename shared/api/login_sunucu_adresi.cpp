#include "shared/api/login_sunucu_adresi.h"

#include "shared/api/my_url.h"
#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"

LoginSunucuAdresi LoginSunucuAdresi::fromMap(const JsonMap &map)
{
    LoginSunucuAdresi entry;
    entry.name = UtilForMap::getAsString(map, "name", QString());
    entry.url = UtilForMap::getAsString(map, "url", QString());
    entry.host = UtilForMap::getAsString(map, "host", QString());
    entry.token = UtilForMap::getAsString(map, "token", QString());
    entry.kullanici = UtilForMap::getAsString(map, "kullanici", QString());
    entry.sortindex = UtilForMap::getAsInt(map, "sortindex", 0);
    entry.selected = UtilForMap::getAsInt(map, "selected", 0);
    return entry;
}

JsonMap LoginSunucuAdresi::toMap() const
{
    JsonMap map;
    map["name"] = toJsonValue(name);
    map["url"] = toJsonValue(url);
    map["host"] = toJsonValue(host);
    map["token"] = toJsonValue(token);
    map["kullanici"] = toJsonValue(kullanici);
    map["sortindex"] = sortindex;
    map["selected"] = selected;
    return map;
}

QString LoginSunucuAdresi::toJsonString() const
{
    return UtilForJson::toJsonText(toMap());
}

void LoginSunucuAdresi::setServerNameAndUrl(const QString &serverName, const QString &serverUrl)
{
    if (serverName.isEmpty())
        return;
    name = serverName;
    url = serverUrl;
    const MyUrl parsed(serverUrl);
    if (parsed.isHttpOrHttps())
        host = parsed.getHost();
}
