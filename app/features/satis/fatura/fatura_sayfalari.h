/*
 * Gives the invoice flow its own page classes without changing what the waybill pages do. Each
 * constructor hands its arguments to the waybill base and then sets an object name. The texts come
 * from the row of the holder passed in, so the same base class serves both documents.
 */
#pragma once

#include "app/features/satis/irsaliye_cari_secim_sayfasi.h"
#include "app/features/satis/sayfa_satis_irsaliye_urun_arama.h"
#include "app/features/satis/sayfa_siparis_irsaliye_kontrol_and_save.h"

// The sales invoice's screens: the waybill's, with the invoice's texts from its row.

class FaturaCariSecimSayfasi : public IrsaliyeCariSecimSayfasi
{
    Q_OBJECT

public:
    explicit FaturaCariSecimSayfasi(CubitForSatisIrsaliye *holder, QWidget *parent = nullptr)
        : IrsaliyeCariSecimSayfasi(holder, parent)
    {
        // Runs after the base constructor, which sets its own object name, so the invoice's name
        // is the one that stays.
        setObjectName(QStringLiteral("FaturaCariSecimSayfasi"));
    }
};

class SayfaSatisFaturaUrunArama : public SayfaSatisIrsaliyeUrunArama
{
    Q_OBJECT

public:
    explicit SayfaSatisFaturaUrunArama(CubitForSatisIrsaliye *holder, QWidget *parent = nullptr)
        : SayfaSatisIrsaliyeUrunArama(holder, parent)
    {
        setObjectName(QStringLiteral("SayfaSatisFaturaUrunArama"));
    }
};

// One class serves both steps: dosave false makes the check page, true the save page.
class SayfaSiparisFaturaKontrolAndSave : public SayfaSiparisIrsaliyeKontrolAndSave
{
    Q_OBJECT

public:
    SayfaSiparisFaturaKontrolAndSave(CubitForSatisIrsaliye *holder,
                                     bool dosave,
                                     QWidget *parent = nullptr)
        : SayfaSiparisIrsaliyeKontrolAndSave(holder, dosave, parent)
    {
        setObjectName(QStringLiteral("SayfaSiparisFaturaKontrolAndSave"));
    }
};

namespace satis_fatura {
// The invoice's check and save screen is its own state.
using SayfaSiparisIrsaliyeKontrolAndSaveState = SayfaSiparisFaturaKontrolAndSave;
} // namespace satis_fatura
