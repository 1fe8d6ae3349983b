/*
 * Holds the reference and code that the ERP objects share, reads and writes them, and offers two
 * kinds of equality. The default is object identity; an heir that overrides equals and hashCode
 * can forward to the protected pair on class and reference.
 */
#include "simple_erp_object.h"

#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"

#include <functional>
#include <typeinfo>

SimpleErpObject::SimpleErpObject(qint64 aReference, QString aCode)
    : reference(aReference)
    , code(std::move(aCode))
{}

SimpleErpObject::~SimpleErpObject() = default;

void SimpleErpObject::loadFromMap(const JsonMap &map)
{
    reference = UtilForMap::getAsInt(map, "reference", 0);
    code = UtilForMap::getAsString(map, "code", QString());
}

JsonMap SimpleErpObject::toMap() const
{
    JsonMap map;
    map["reference"] = reference;
    map["code"] = toJsonValue(code);
    return map;
}

void SimpleErpObject::writeReferenceAndCode(std::string &out) const
{
    JsonObjectWriter writer(out);
    writer.integer("reference", reference);
    writer.text("code", code);
}

void SimpleErpObject::clear()
{
    // The virtual call reaches the heir's own loadFromMap, so its defaults for missing keys apply.
    loadFromMap(JsonMap{});
}

bool SimpleErpObject::equals(const SimpleErpObject &other) const
{
    return this == &other;
}

std::size_t SimpleErpObject::hashCode() const
{
    return std::hash<const void *>{}(this);
}

bool SimpleErpObject::sameClassAndReference(const SimpleErpObject &other) const
{
    // typeid sees the dynamic class, so a warehouse 5 never equals an account 5.
    return typeid(other) == typeid(*this) && other.reference == reference;
}

std::size_t SimpleErpObject::classAndReferenceHash() const
{
    return std::hash<qint64>{}(reference) ^ typeid(*this).hash_code();
}
