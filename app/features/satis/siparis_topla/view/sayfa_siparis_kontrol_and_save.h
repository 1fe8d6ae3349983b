#pragma once

#include "app/features/common/view/kontrol_and_save_page.h"

#include <QPointer>

class CubitForSiparisToplama;

// The server's check of the picked order ("kontrol") and its save ("kayit"), with the buttons
// that lead from the check to the save and save again as a waybill or an invoice.
class SayfaSiparisKontrolAndSave : public KontrolAndSavePage
{
    Q_OBJECT

public:
    SayfaSiparisKontrolAndSave(CubitForSiparisToplama *holder, bool dosave, QString fisTuruAdi);

protected:
    void callonOkey() override;
    void addOptions(TemelFisSaveContainer::Options &options) override;

private:
    QPointer<CubitForSiparisToplama> m_flow;
};
