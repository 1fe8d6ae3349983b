#pragma once

#include "app/features/common/view/kontrol_and_save_page.h"

#include <QPointer>

class CubitForSatinAlmaIrsaliyesi;
struct SatinAlmaFlowRow;

// The server's check of the purchasing document (dosave false) or its save (dosave true). The
// check posts again on every build; the save posts once for the page.
class SayfaSatinAlmaIrsaliyeKontrolAndSave : public KontrolAndSavePage
{
    Q_OBJECT

public:
    SayfaSatinAlmaIrsaliyeKontrolAndSave(CubitForSatinAlmaIrsaliyesi *flow,
                                         const SatinAlmaFlowRow &row,
                                         bool dosave,
                                         QWidget *parent = nullptr);

protected:
    void addOptions(TemelFisSaveContainer::Options &options) override;

private:
    QPointer<CubitForSatinAlmaIrsaliyesi> m_flow;
    const SatinAlmaFlowRow &m_row;
};
