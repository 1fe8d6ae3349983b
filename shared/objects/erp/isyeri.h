/*
 * Adds three texts to the base object's reference and code. writeJson() hands over to the base
 * class, which does not know these texts, so they are read but not written.
 */
#pragma once

#include "shared/objects/base/simple_erp_object.h"

#include <memory>

// A workplace.
class Isyeri : public SimpleErpObject
{
public:
    // SimpleErpObject::toMap written straight.
    void writeJson(std::string &out) const override { writeReferenceAndCode(out); }
    explicit Isyeri(qint64 aReference = 0, QString aCode = {});

    QString desc;
    QString img;
    QString displayName;

    static std::shared_ptr<Isyeri> fromMap(const JsonMap &map);
    void loadFromMap(const JsonMap &map) override;
    std::shared_ptr<Isyeri> copyWith() const;
};
