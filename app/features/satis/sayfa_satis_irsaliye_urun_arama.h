#pragma once

#include "app/features/common/view/sayfa_fis_olusturma_urun_arama.h"

class CubitForSatisIrsaliye;

// The sales document's scanning page, over the row of its kind.
class SayfaSatisIrsaliyeUrunArama : public SayfaFisOlusturmaUrunArama
{
    Q_OBJECT

public:
    explicit SayfaSatisIrsaliyeUrunArama(CubitForSatisIrsaliye *holder, QWidget *parent = nullptr);
};
