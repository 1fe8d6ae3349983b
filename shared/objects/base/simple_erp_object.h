#pragma once

#include "shared/base/my_json_serializable_object.h"

#include "shared/base/my_json.h"
#include <QString>

#include <cstddef>
#include <memory>

// Base of the ERP master-data objects and of the document line. Objects of this family are
// held through std::shared_ptr: a document, its lines and the screens share them.
class SimpleErpObject : public MyJsonSerializableObject
{
public:
    explicit SimpleErpObject(qint64 aReference = 0, QString aCode = {});
    ~SimpleErpObject() override;

    qint64 reference = 0;
    QString code;
    // Absent (null) until a heir reads or sets them.
    std::shared_ptr<JsonMap> attributes;
    std::shared_ptr<JsonMap> extraAttributes;

    virtual void loadFromMap(const JsonMap &map);
    JsonMap toMap() const override;
    // Every field the heir reads goes back to its default.
    void clear();

    // Identity unless a heir takes value equality.
    virtual bool equals(const SimpleErpObject &other) const;
    virtual std::size_t hashCode() const;

protected:
    // toMap()'s text, for heirs that keep its form and write it without the map.
    void writeReferenceAndCode(std::string &out) const;
    // Value equality of the heirs that compare by reference: same class, same reference.
    bool sameClassAndReference(const SimpleErpObject &other) const;
    std::size_t classAndReferenceHash() const;

    SimpleErpObject(const SimpleErpObject &) = default;
    SimpleErpObject &operator=(const SimpleErpObject &) = default;
};

// The fromMap factories: a new object with its construction defaults, filled from the map.
template<typename T>
std::shared_ptr<T> makeLoadedFromMap(const JsonMap &map)
{
    auto object = std::make_shared<T>();
    object->loadFromMap(map);
    return object;
}
