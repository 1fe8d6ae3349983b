#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/ui/temel_fis_save_container.h"

#include <QPointer>

class CubitForAmbarTransferi;

// The transfer's check step and save step over the save container. The check posts again at
// every build; the save step keeps its one container and posts once.
class SayfaAmbarTransferiKontrolAndSave : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    SayfaAmbarTransferiKontrolAndSave(CubitForAmbarTransferi *flow,
                                      QString fisTuruAdi,
                                      bool dosave,
                                      QWidget *parent = nullptr);

    TemelFisSaveContainer *container() const { return m_container; }

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QPointer<CubitForAmbarTransferi> m_flow;
    QString m_fisTuruAdi;
    bool m_dosave = false;
    QPointer<TemelFisSaveContainer> m_container;
};
