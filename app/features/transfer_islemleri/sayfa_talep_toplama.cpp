#include "app/features/transfer_islemleri/sayfa_talep_toplama.h"

#include "app/features/common/view/order_flow_route.h"
#include "app/features/transfer_islemleri/cubit_for_transfer_talep.h"
#include "app/features/transfer_islemleri/sayfa_talep_arama.h"
#include "app/features/transfer_islemleri/sayfa_talep_info.h"
#include "app/features/transfer_islemleri/sayfa_talep_kontrol_and_save.h"
#include "app/features/transfer_islemleri/sayfa_talep_liste.h"
#include "app/features/transfer_islemleri/sayfa_talep_urun_okutma.h"

namespace {

using Pages = OrderFlowRoute<CubitForTransferTalep>::Pages<SayfaTalepArama,
                                                           SayfaTalepInfo,
                                                           SayfaTalepListe,
                                                           SayfaTalepUrunOkutma,
                                                           SayfaTalepKontrolAndSave>;

} // namespace

SayfaTalepToplama::SayfaTalepToplama(const MyRouteSettings &settings, QWidget *parent)
    : FlowRootScreen(settings,
                     Pages::scanning(
                             // The other enabled handlers get the token too.
                             {.name = QStringLiteral("request scan"), .passOn = true},
                             QStringLiteral("TalepAmbar/Kontrol")),
                     parent)
{
    setObjectName(QStringLiteral("SayfaTalepToplama"));
}
