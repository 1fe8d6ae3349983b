/*
 * Declares a product's unit with its conversion factors, barcodes and weights. Units come either
 * from Params, where a caller names just the values that differ from the defaults, or from a
 * server map through fromMap().
 */
#pragma once

#include "shared/objects/base/simple_erp_object.h"

#include <memory>

// A unit of measure of a product: one of it holds multiplier / divider base units.
class UrunBirimi : public SimpleErpObject
{
public:
    // SimpleErpObject::toMap written straight.
    void writeJson(std::string &out) const override { writeReferenceAndCode(out); }
    struct Params
    {
        qint64 reference = 0;
        QString code;
        double multiplier = 1;
        double divider = 1;
        int amountPrecision = 0;
        QString barcode1;
        QString barcode2;
        QString barcode3;
        double paketAgirligi = 0;
        double gonderiAgirligi = 0;
    };

    UrunBirimi();
    explicit UrunBirimi(Params params);

    // Above 0 after loading: a multiplier of 1 and a divider of 4 make a quarter of a base unit.
    double multiplier = 1;
    double divider = 1;
    int amountPrecision = 0;
    QString barcode1;
    QString barcode2;
    QString barcode3;
    double paketAgirligi = 0;
    double gonderiAgirligi = 0;

    static std::shared_ptr<UrunBirimi> fromMap(const JsonMap &map);
    void loadFromMap(const JsonMap &map) override;
    std::shared_ptr<UrunBirimi> copyWith() const;
};
