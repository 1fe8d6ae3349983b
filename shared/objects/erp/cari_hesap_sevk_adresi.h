/*
 * Reads a delivery address, which has just the base's reference and code; with no equals of its
 * own, two objects read from one map are unequal.
 */
#pragma once

#include "shared/objects/base/simple_erp_object.h"

#include <memory>

// A delivery address of an account.
class CariHesapSevkAdresi : public SimpleErpObject
{
public:
    explicit CariHesapSevkAdresi(qint64 aReference = 0, QString aCode = {})
        : SimpleErpObject(aReference, std::move(aCode))
    {}

    static std::shared_ptr<CariHesapSevkAdresi> fromMap(const JsonMap &map)
    {
        auto adres = std::make_shared<CariHesapSevkAdresi>();
        adres->SimpleErpObject::loadFromMap(map);
        return adres;
    }
};
