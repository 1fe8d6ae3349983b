#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/ui/temel_fis_save_container.h"

#include <QPointer>

class CubitForToplamaFisi;

// The server's check of the picked slip ("kontrol") and its save ("kayit"), with the buttons that
// lead from the check to the save and save again as a waybill or an invoice.
class SayfaToplamaFisiKontrolAndSave : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    SayfaToplamaFisiKontrolAndSave(CubitForToplamaFisi *holder, bool dosave);

    TemelFisSaveContainer *container() const { return m_container; }

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    void callonOkey() override;

private:
    TemelFisSaveContainer *makeContainer();

    QPointer<CubitForToplamaFisi> m_flow;
    bool m_dosave;
    QPointer<TemelFisSaveContainer> m_container;
    // The save count the kept save container was made for.
    int m_kayitSayaci = -1;
};
