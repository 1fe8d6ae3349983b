/*
 * Gives three waybill pages subclasses of their own, so the offer's route can name them as its
 * page types. Each passes its holder on to the base and sets only its object name; behaviour comes
 * from the base page and the holder.
 */
#pragma once

#include "app/features/satis/irsaliye_cari_secim_sayfasi.h"
#include "app/features/satis/sayfa_satis_irsaliye_urun_arama.h"
#include "app/features/satis/sayfa_siparis_irsaliye_kontrol_and_save.h"

// The sales offer's screens: the waybill's, with the offer's texts and rules from its row.

class SayfaTeklifOlusturCariSecim : public IrsaliyeCariSecimSayfasi
{
    Q_OBJECT

public:
    explicit SayfaTeklifOlusturCariSecim(CubitForSatisIrsaliye *holder, QWidget *parent = nullptr)
        : IrsaliyeCariSecimSayfasi(holder, parent)
    {
        // Set in the body, after the base constructor has run, so this name stands even if the
        // base gave one.
        setObjectName(QStringLiteral("SayfaTeklifOlusturCariSecim"));
    }
};

class SayfaTeklifOlusturUrunArama : public SayfaSatisIrsaliyeUrunArama
{
    Q_OBJECT

public:
    explicit SayfaTeklifOlusturUrunArama(CubitForSatisIrsaliye *holder, QWidget *parent = nullptr)
        : SayfaSatisIrsaliyeUrunArama(holder, parent)
    {
        setObjectName(QStringLiteral("SayfaTeklifOlusturUrunArama"));
    }
};

class SayfaTeklifOlusturKontrolAndSave : public SayfaSiparisIrsaliyeKontrolAndSave
{
    Q_OBJECT

public:
    // `dosave` goes to the base unchanged. It has no default, so whoever creates the page must
    // choose it.
    SayfaTeklifOlusturKontrolAndSave(CubitForSatisIrsaliye *holder,
                                     bool dosave,
                                     QWidget *parent = nullptr)
        : SayfaSiparisIrsaliyeKontrolAndSave(holder, dosave, parent)
    {
        setObjectName(QStringLiteral("SayfaTeklifOlusturKontrolAndSave"));
    }
};

namespace teklif_olustur {
// The offer's product screen is its own state.
using SayfaSatisIrsaliyeUrunAramaState = SayfaTeklifOlusturUrunArama;
} // namespace teklif_olustur
