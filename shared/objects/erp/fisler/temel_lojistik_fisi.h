#pragma once

#include "shared/base/my_json_serializable_object.h"
#include "shared/objects/erp/cari_hesap.h"
#include "shared/objects/erp/cari_hesap_sevk_adresi.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/objects/erp/fisler/temel_fis_turleri.h"
#include "shared/objects/erp/isyeri_ambar.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>

// The logistics document every flow builds in memory. The flow's state holder owns it; the
// document owns its lines and header objects (shared_ptr, so screens may hold them meanwhile).
class TemelLojistikFisi : public MyJsonSerializableObject
{
public:
    TemelLojistikFisi();

    QString guid;
    QString voucherNo;
    QString description;
    std::optional<QDateTime> voucherTime;
    qint64 reference = 0; // 0 = not saved
    TemelFisTurleri fisTuru = TemelFisTurleri::bilinmiyor;
    QString fisTuruAlt;
    std::shared_ptr<CariHesap> cari;
    std::shared_ptr<CariHesap> tasiyici;
    QString plakaNo;
    std::shared_ptr<IsyeriAmbar> nereden;
    std::shared_ptr<IsyeriAmbar> nereye;
    std::shared_ptr<CariHesapSevkAdresi> sevkAdresi;
    QList<std::shared_ptr<FisSatiri>> satirlar;
    JsonMap attributes;
    JsonMap localValues;
    QString sortColumn;
    QString sortType;
    QString duzenlenenSatirGuid;
    bool fisKarsilama = false;
    QString ettn;

    JsonMap toMap() const override;
    void writeJson(std::string &out) const override;
    // Set fisTuru first: only sales kinds read their source and target warehouses.
    void loadFromMap(const JsonMap &map);
    // The same, taking the map's members instead of copying them.
    void loadFromMap(JsonMap &&map);
    void clear();

    QString getFisTuruAsString() const;
    bool isSatis() const;
    bool isSatinalma() const;
    bool isAmbarTransferiOkumaModuYerlestirme() const;

    // The "yapilan_islem" attribute: "okuma" (default) or "yerlestirme".
    QString getAttributeAsString() const;
    void setAttribute(const QString &value);
    void setDefaultStokyeri(qint64 stokYeriReference, const QString &stokYeriCode);
    qint64 getDefaultStokyeriRef() const;
    QString getDefaultStokyeriCode() const;
    qint64 getHedefAmbarRef(qint64 defaultValue) const;

    std::shared_ptr<FisSatiri> getSatir(bool create);
    std::shared_ptr<FisSatiri> getSatirForEdit() const;
    std::shared_ptr<FisSatiri> getSatirFromGuid(const QString &satirGuid) const;
    std::shared_ptr<FisSatiri> getSatirFromReference(qint64 satirReference) const;
    // The first line that a scan of this product in this unit merges into (unit 0: any unit).
    std::shared_ptr<FisSatiri> getBenzerSatir(qint64 urunReference, qint64 birimReference) const;
    std::shared_ptr<FisSatiri> getBenzerSatirVeyaOlustur(qint64 urunReference,
                                                         qint64 birimReference,
                                                         const JsonMap &urunMap,
                                                         std::optional<double> miktar);
    void clearSatirDuzenleme();

    bool operator==(const TemelLojistikFisi &other) const;
    std::size_t hashCode() const;

private:
    // Everything but the lines and the attributes.
    void loadFields(const JsonMap &map);
    void appendLoadedLine(std::shared_ptr<FisSatiri> line);
};
