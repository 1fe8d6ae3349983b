#pragma once

#include "shared/objects/base/simple_erp_object.h"

#include <memory>
#include <optional>

// A warehouse. Two warehouses are equal when their references are.
class Ambar : public SimpleErpObject
{
public:
    // SimpleErpObject::toMap written straight.
    void writeJson(std::string &out) const override { writeReferenceAndCode(out); }
    struct Params
    {
        qint64 reference = 0;
        QString code;
        QString desc;
        QString displayName;
        QString img;
        std::optional<bool> requiredRafYeriSelection;
    };

    Ambar();
    explicit Ambar(Params params);

    QString desc;
    QString img;
    QString displayName;
    // Absent when the server does not say whether lines need a shelf place.
    std::optional<bool> requiredRafYeriSelection;

    static std::shared_ptr<Ambar> fromMap(const JsonMap &map);
    void loadFromMap(const JsonMap &map) override;
    std::shared_ptr<Ambar> copyWith() const;

    bool equals(const SimpleErpObject &other) const override;
    std::size_t hashCode() const override;
    bool operator==(const Ambar &other) const { return equals(other); }
};
