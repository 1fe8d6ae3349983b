#pragma once

#include "shared/objects/base/simple_erp_object.h"
#include "shared/objects/erp/isyeri_ambar.h"
#include "shared/objects/erp/masraf_merkezi.h"
#include "shared/objects/erp/proje_hesabi.h"
#include "shared/objects/erp/stok_yeri.h"
#include "shared/objects/erp/urun.h"
#include "shared/objects/erp/urun_birimi.h"
#include "shared/objects/erp/urun_lotu.h"

#include <memory>

class TemelFisSatirKarsilama;

// One line of a logistics document; a fulfilment sub-line is a FisSatiri too. The line owns
// its nested objects (held by shared_ptr so screens may keep them while the line lives).
class FisSatiri : public SimpleErpObject
{
public:
    struct Params
    {
        std::shared_ptr<StokYeri> ambarStokYeri;
        double bazMiktar = 0;
        qint64 birimReference = 0;
        QString code;
        std::shared_ptr<IsyeriAmbar> isyeriAmbar;
        std::shared_ptr<StokYeri> karsilananStokYeri;
        std::shared_ptr<MasrafMerkezi> masrafMerkezi;
        double miktar = 0;
        std::shared_ptr<ProjeHesabi> projeHesabi;
        qint64 reference = 0;
        std::shared_ptr<Urun> urun;
        std::shared_ptr<UrunBirimi> urunBazBirimi;
        std::shared_ptr<UrunBirimi> urunBirimi;
        std::shared_ptr<UrunLotu> urunLotu;
        qint64 urunReference = 0;
    };

    struct KarsilamaSatiriParams
    {
        QString aciklama;
        std::shared_ptr<UrunBirimi> birim;
        double miktar = 1;
        QString searchText;
    };

    FisSatiri();
    explicit FisSatiri(Params params);
    ~FisSatiri() override;

    std::shared_ptr<Urun> urun;
    std::shared_ptr<IsyeriAmbar> isyeriAmbar;
    double miktar = 0;
    double bazMiktar = 0;
    QString aciklama;
    QString guid;
    std::shared_ptr<TemelFisSatirKarsilama> karsilama; // none until first needed
    std::shared_ptr<UrunBirimi> birim;
    std::shared_ptr<UrunBirimi> bazBirim;
    std::shared_ptr<UrunLotu> lot;
    std::shared_ptr<StokYeri> stokYeri;
    int sortIndex = -1;
    QString duzenlenenKarsilamaGuid;
    std::shared_ptr<StokYeri> karsilananStokYeri;
    std::shared_ptr<StokYeri> yerlestirmeStokYeri;
    std::shared_ptr<ProjeHesabi> projeHesabi;     // may be none
    std::shared_ptr<MasrafMerkezi> masrafMerkezi; // may be none
    std::shared_ptr<StokYeri> varsayilanStokYeri; // may be none

    // A new line with copies of the objects, no quantities and the given code.
    std::shared_ptr<FisSatiri> copyWith(const QString &newCode) const;
    JsonMap toMap() const override;
    void writeJson(std::string &out) const override;
    // Reads the server's line form (not the written form key for key).
    void loadFromMap(const JsonMap &map) override;
    // The same, taking the map's members instead of copying them.
    void loadFromMap(JsonMap &&map);
    // An empty line to be read by loadFromMap at once: it skips the default objects that
    // reading replaces.
    static std::shared_ptr<FisSatiri> forLoading();

    QString getGuid();

    void setMiktar(double quantity);
    QString getFixedMiktarAsString() const;
    QString getBazMiktarAsString() const;
    QString getMiktarWithBirim() const;
    QString getBazMiktarWithBirim() const;
    bool isBirimAnaBirimleAyni();
    QString getMiktarInfoString();

    double getGonderilenMiktarFromAttributes() const;
    double getKalanMiktarFromAttributes() const;
    double getAmbarStok() const;
    bool isDisabled() const;
    QString getDisabledMsg() const;
    QString getExtraAttrString(const QString &key) const;

    qint64 getUrunRef() const;
    QString getUrunKodu() const;
    QString getUrunAciklama() const;
    void clearUrunBilgisi();
    qint64 getUrunLotRef() const;
    QString getUrunLotKodu() const;
    void setLot(qint64 lotReference, const QString &lotCode);
    qint64 getProjeHesapRef() const;
    QString getProjeHesapCodeAndDescription() const;
    void setProjeHesabi(qint64 projeReference,
                        const QString &projeCode,
                        const QString &description);
    qint64 getMasrafMerkeziRef() const;
    QString getMasrafMerkeziCodeAndDescription() const;
    void setMasrafMerkezi(qint64 masrafReference, const QString &masrafCode);

    void setRafYeri(qint64 yerReference, const QString &yerCode);
    void setRafYeriForKarsilama(qint64 yerReference, const QString &yerCode);
    void setRafYeriForYerlestirme(qint64 yerReference, const QString &yerCode);

    TemelFisSatirKarsilama &getKarsilama();
    void clearKarsilama();
    double getKarsilananMiktar() const;
    double getKarsilanacakMiktar() const;
    int getDoluKarsilamaSatirSayisi();
    std::shared_ptr<FisSatiri> addKarsilamaSatiri(KarsilamaSatiriParams params);
    std::shared_ptr<FisSatiri> addKarsilamaSatiri()
    {
        return addKarsilamaSatiri(KarsilamaSatiriParams{});
    }
    std::shared_ptr<FisSatiri> getKarsilamaSatiriFromGuid(const QString &satirGuid) const;
    std::shared_ptr<FisSatiri> getKarsilamaSatiriForEdit(bool selectSmart = false);
    void clearKarsilamaDuzenleme();

private:
    struct ForLoading
    {
    };

public:
    explicit FisSatiri(ForLoading);

private:
    void loadFields(const JsonMap &map);
    bool birlestirmeIcinUygunMu(const FisSatiri &subLine) const;
};
