#pragma once

#include "app/features/common/view/kontrol_and_save_page.h"

#include <QPointer>

class CubitForToplamaFisi;

// The server's check of the picked slip ("kontrol") and its save ("kayit"), with the buttons that
// lead from the check to the save and save again as a waybill or an invoice.
class SayfaToplamaFisiKontrolAndSave : public KontrolAndSavePage
{
    Q_OBJECT

public:
    SayfaToplamaFisiKontrolAndSave(CubitForToplamaFisi *holder, bool dosave);

protected:
    void callonOkey() override;
    void addOptions(TemelFisSaveContainer::Options &options) override;

private:
    QPointer<CubitForToplamaFisi> m_flow;
};
