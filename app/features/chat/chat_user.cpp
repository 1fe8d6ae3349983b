#include "app/features/chat/chat_user.h"

#include "shared/base/util_for_map.h"

ChatUser ChatUser::fromJson(const JsonMap &map)
{
    ChatUser user;
    user.reference = UtilForMap::getAsInt(map, "reference", 0);
    user.userName = UtilForMap::getAsString(map, "userName", QString());
    user.nameSurname = UtilForMap::getAsString(map, "nameSurname", QString());
    user.isOnline = UtilForMap::getAsBool(map, "isOnline", false);
    user.avatar = UtilForMap::getAsString(map, "avatar", QString());
    return user;
}
