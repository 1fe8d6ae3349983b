#pragma once

#include "shared/objects/base/simple_erp_object.h"

#include <memory>

// A shelf place.
class StokYeri : public SimpleErpObject
{
public:
    // SimpleErpObject::toMap written straight.
    void writeJson(std::string &out) const override { writeReferenceAndCode(out); }
    explicit StokYeri(qint64 aReference = 0, QString aCode = {});

    // The sub-places as the server writes them.
    QString altStokYerleri;
    // Set by callers only; the server map does not carry it.
    QString desc;

    static std::shared_ptr<StokYeri> fromMap(const JsonMap &map);
    void loadFromMap(const JsonMap &map) override;
    std::shared_ptr<StokYeri> copyWith() const;
};
