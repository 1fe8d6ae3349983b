#include "app/features/gorev_yonetimi/web_form/tagged_string.h"

#include "shared/base/util_for_map.h"

TaggedString TaggedString::fromJson(const JsonMap &json)
{
    return {UtilForMap::getAsString(json, "text"), UtilForMap::getAsInt(json, "tag", 0)};
}
