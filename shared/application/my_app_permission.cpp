/*
 * Reads one right from a JSON map with a default for each field, and writes it back under partly
 * different keys.
 */
#include "shared/application/my_app_permission.h"

#include "shared/base/util_for_map.h"

void MyAppPermission::loadFromMap(const JsonMap &map)
{
    // The caption is read from "cap" and the icon from "icon", while toJson() writes "caption" and
    // "iconUrl".
    code = UtilForMap::getAsString(map, "code", QString());
    caption = UtilForMap::getAsString(map, "cap", QString());
    description = UtilForMap::getAsString(map, "description", QString());
    color = UtilForMap::getAsString(map, "color", QStringLiteral("#cccccc"));
    iconUrl = UtilForMap::getAsString(map, "icon", QString());
    level = UtilForMap::getAsInt(map, "level", 0);
}

JsonMap MyAppPermission::toJson() const
{
    return JsonMap{{"code", toJsonValue(code)},
                   {"caption", toJsonValue(caption)},
                   {"description", toJsonValue(description)},
                   {"color", toJsonValue(color)},
                   {"iconUrl", toJsonValue(iconUrl)}};
}
