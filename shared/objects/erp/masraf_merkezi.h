#pragma once

#include "shared/objects/base/simple_erp_object.h"

#include <memory>

// A cost centre; its description stays empty when a line assigns it.
class MasrafMerkezi : public SimpleErpObject
{
public:
    explicit MasrafMerkezi(qint64 aReference = 0, QString aCode = {}, QString aDescription = {})
        : SimpleErpObject(aReference, std::move(aCode))
        , description(std::move(aDescription))
    {}

    QString description;

    // The description is not carried over.
    std::shared_ptr<MasrafMerkezi> copyWith() const
    {
        auto copy = std::make_shared<MasrafMerkezi>(reference, code);
        copy->attributes = attributes;
        return copy;
    }
};
