/*
 * Writes an object's map as compact JSON text; toJsonString() goes through the virtual
 * writeJson(), so an override changes both.
 */
#include "shared/base/my_json_serializable_object.h"

#include "shared/base/util_for_json.h"

void MyJsonSerializableObject::writeJson(std::string &out) const
{
    UtilForJson::appendJson(out, toMap());
}

QString MyJsonSerializableObject::toJsonString() const
{
    std::string out;
    writeJson(out);
    return toQString(out);
}
