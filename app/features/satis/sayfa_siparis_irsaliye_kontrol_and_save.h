#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/ui/temel_fis_save_container.h"

#include <QPointer>

class CubitForSatisIrsaliye;

// The server's check of the sales document (dosave false) or its save (dosave true). The check
// posts again on every build; the save posts once for the page.
class SayfaSiparisIrsaliyeKontrolAndSave : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    SayfaSiparisIrsaliyeKontrolAndSave(CubitForSatisIrsaliye *holder,
                                       bool dosave,
                                       QWidget *parent = nullptr);

    bool dosave() const { return m_dosave; }
    TemelFisSaveContainer *container() const { return m_container; }

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    TemelFisSaveContainer *makeContainer(QWidget *context);

    QPointer<CubitForSatisIrsaliye> m_flow;
    bool m_dosave;
    QPointer<TemelFisSaveContainer> m_container;
};
