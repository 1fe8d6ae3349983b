#pragma once

#include "shared/objects/base/simple_erp_object.h"
#include "shared/objects/erp/stok_bilgisi.h"
#include "shared/objects/erp/urun_birimi.h"

#include <QList>

#include <memory>

using UrunBirimiList = QList<std::shared_ptr<UrunBirimi>>;

// A product with its base unit and its other units. `units` and `stocks` are shared lists:
// copies made by copyWith() see the same lists, and reading "units" refills them in place.
class Urun : public SimpleErpObject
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
        std::shared_ptr<UrunBirimiList> itemUnits;
        std::shared_ptr<StokBilgisiList> itemStocks;
        std::shared_ptr<JsonMap> attr;
        std::shared_ptr<UrunBirimi> baseUnitObj;
    };

    Urun();
    explicit Urun(Params params);

    QString desc;
    QString img;
    QString displayName;
    std::shared_ptr<UrunBirimi> baseUnit;
    std::shared_ptr<UrunBirimiList> units;
    std::shared_ptr<StokBilgisiList> stocks;
    // "lot", "seri", another server text, or "" for none.
    QString izlemeYontemi;

    static std::shared_ptr<Urun> fromMap(const JsonMap &map);
    void loadFromMap(const JsonMap &map) override;

    // Searches `units` only, never the base unit.
    std::shared_ptr<UrunBirimi> getBirimWithRef(qint64 birimReference) const;
    // A copy of the unit of that reference, else a copy of the base unit.
    std::shared_ptr<UrunBirimi> getBirimCopy(qint64 birimReference) const;
    std::shared_ptr<Urun> copyWith() const;
};
