/*
 * Turns the holder's table row into the options of the shared scanning page.
 */
#include "app/features/satis/sayfa_satis_irsaliye_urun_arama.h"

#include "app/features/satis/cubit_for_satis_irsaliye.h"

namespace {

// A free function because it runs in the initializer list, before the base class exists. A null
// holder leaves the options at their defaults.
SayfaFisOlusturmaUrunArama::Options optionsFor(const CubitForSatisIrsaliye *holder)
{
    SayfaFisOlusturmaUrunArama::Options options;
    if (holder) {
        options.heading = holder->row().heading;
        options.showRafYeri = holder->row().shelfField;
    }
    return options;
}

} // namespace

SayfaSatisIrsaliyeUrunArama::SayfaSatisIrsaliyeUrunArama(CubitForSatisIrsaliye *holder,
                                                         QWidget *parent)
    : SayfaFisOlusturmaUrunArama(holder, optionsFor(holder), parent)
{
    setObjectName(QStringLiteral("SayfaSatisIrsaliyeUrunArama"));
}
