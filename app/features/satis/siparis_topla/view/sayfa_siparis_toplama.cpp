/*
 * Binds the five pages of order picking to their flow type and hands them to the generic root
 * screen. The alias names the page classes, its scanning call makes the page set from them, and
 * the screen itself adds only an object name.
 */
#include "app/features/satis/siparis_topla/view/sayfa_siparis_toplama.h"

#include "app/features/common/view/order_flow_route.h"
#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_arama.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_info.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_kontrol_and_save.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_liste.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_urun_okutma.h"

namespace {

using Pages = OrderFlowRoute<CubitForSiparisToplama>::Pages<SayfaSiparisArama,
                                                            SayfaSiparisInfo,
                                                            SayfaSiparisListe,
                                                            SayfaSiparisUrunOkutma,
                                                            SayfaSiparisKontrolAndSave>;

} // namespace

// The page classes in the alias are matched by position, so swapping two of them changes which one
// takes which role. The text "siparis_toplama" is the same one the flow passes along when it
// releases an order.
SayfaSiparisToplama::SayfaSiparisToplama(const MyRouteSettings &settings, QWidget *parent)
    : FlowRootScreen(settings,
                     Pages::scanning({.name = QStringLiteral("order scan")},
                                     QStringLiteral("siparis_toplama")),
                     parent)
{
    setObjectName(QStringLiteral("SayfaSiparisToplama"));
}
