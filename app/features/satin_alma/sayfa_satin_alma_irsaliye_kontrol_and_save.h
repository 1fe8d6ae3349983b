#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/ui/temel_fis_save_container.h"

#include <QPointer>

class CubitForSatinAlmaIrsaliyesi;
struct SatinAlmaFlowRow;

// The server's check of the purchasing document (dosave false) or its save (dosave true). The
// check posts again on every build; the save posts once for the page.
class SayfaSatinAlmaIrsaliyeKontrolAndSave : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    SayfaSatinAlmaIrsaliyeKontrolAndSave(CubitForSatinAlmaIrsaliyesi *flow,
                                         const SatinAlmaFlowRow &row,
                                         bool dosave,
                                         QWidget *parent = nullptr);

    bool dosave() const { return m_dosave; }
    TemelFisSaveContainer *container() const;

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    TemelFisSaveContainer *makeContainer();

    QPointer<CubitForSatinAlmaIrsaliyesi> m_flow;
    const SatinAlmaFlowRow &m_row;
    bool m_dosave;
    QPointer<TemelFisSaveContainer> m_container;
};
