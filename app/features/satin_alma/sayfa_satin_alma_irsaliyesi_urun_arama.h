#pragma once

#include "app/features/common/view/sayfa_fis_olusturma_urun_arama.h"

class CubitForSatinAlmaIrsaliyesi;
struct SatinAlmaFlowRow;

// The purchasing document's scanning page, over its flow's row: the line editor starts in its
// display mode and places lines in the target warehouse.
class SayfaSatinAlmaIrsaliyesiUrunArama : public SayfaFisOlusturmaUrunArama
{
    Q_OBJECT

public:
    SayfaSatinAlmaIrsaliyesiUrunArama(CubitForSatinAlmaIrsaliyesi *flow,
                                      const SatinAlmaFlowRow &row,
                                      QWidget *parent = nullptr);
};
