#pragma once

#include "shared/objects/base/simple_erp_object.h"

#include <memory>

// A shelf place.
class StokYeri : public SimpleErpObject
{
public:
    explicit StokYeri(qint64 aReference = 0, QString aCode = {});

    // The sub-places as the server writes them.
    QString altStokYerleri;
    // Set by callers only; the server map does not carry it.
    QString desc;

    static std::shared_ptr<StokYeri> fromMap(const boost::json::object &map);
    void loadFromMap(const boost::json::object &map) override;
    std::shared_ptr<StokYeri> copyWith() const;
};
