#pragma once

#include "shared/objects/base/simple_erp_object.h"

#include <memory>

// A project; a document line assigns it with its description.
class ProjeHesabi : public SimpleErpObject
{
public:
    explicit ProjeHesabi(qint64 aReference = 0, QString aCode = {}, QString aDescription = {})
        : SimpleErpObject(aReference, std::move(aCode))
        , description(std::move(aDescription))
    {}

    QString description;

    // The description is not carried over.
    std::shared_ptr<ProjeHesabi> copyWith() const
    {
        auto copy = std::make_shared<ProjeHesabi>(reference, code);
        copy->attributes = attributes;
        return copy;
    }
};
