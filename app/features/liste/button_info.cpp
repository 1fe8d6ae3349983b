/*
 * Turns one button record into its text fields; loadFromMap() overwrites all four, so nothing of
 * an earlier record stays in a reused object.
 */
#include "app/features/liste/button_info.h"

#include "shared/base/util_for_map.h"

ButtonInfo ButtonInfo::fromMap(const JsonMap &map)
{
    ButtonInfo info;
    info.loadFromMap(map);
    return info;
}

void ButtonInfo::loadFromMap(const JsonMap &map)
{
    baslik = UtilForMap::getAsString(map, "baslik", QString());
    tip = UtilForMap::getAsString(map, "tip", QString());
    url = UtilForMap::getAsString(map, "url", QString());
    btnType = UtilForMap::getAsString(map, "btn_type", QString());
}
