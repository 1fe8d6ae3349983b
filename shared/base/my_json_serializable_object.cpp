#include "shared/base/my_json_serializable_object.h"

#include "shared/base/util_for_json.h"

QString MyJsonSerializableObject::toJsonString() const
{
    return UtilForJson::toJsonText(toJson());
}
