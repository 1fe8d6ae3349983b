#pragma once

#include "shared/objects/base/simple_erp_object.h"

#include <memory>

// A customer, supplier or carrier account. Two accounts are equal when their references are.
class CariHesap : public SimpleErpObject
{
public:
    explicit CariHesap(qint64 aReference = 0, QString aCode = {});

    QString description;
    QString displayName;
    QString img;

    static std::shared_ptr<CariHesap> fromMap(const JsonMap &map);
    void loadFromMap(const JsonMap &map) override;
    JsonMap toMap() const override;

    bool equals(const SimpleErpObject &other) const override;
    std::size_t hashCode() const override;
    bool operator==(const CariHesap &other) const { return equals(other); }
};
