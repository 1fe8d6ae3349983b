#pragma once

#include "shared/objects/base/simple_erp_object.h"

#include <memory>

// A lot of a product; only document lines make one.
class UrunLotu : public SimpleErpObject
{
public:
    // SimpleErpObject::toMap written straight.
    void writeJson(std::string &out) const override { writeReferenceAndCode(out); }
    explicit UrunLotu(qint64 aReference = 0, QString aCode = {})
        : SimpleErpObject(aReference, std::move(aCode))
    {}

    std::shared_ptr<UrunLotu> copyWith() const
    {
        auto copy = std::make_shared<UrunLotu>(reference, code);
        copy->attributes = attributes;
        return copy;
    }
};
