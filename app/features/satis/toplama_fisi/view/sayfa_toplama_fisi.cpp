/*
 * Ties the picking-slip holder to its five pages and passes the resulting scanning flow to the
 * common flow screen. The page types are template arguments and count by position: search,
 * summary, line list, scanning, then check and save. Swapping two of them would put a page in
 * another's place.
 */
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi.h"

#include "app/features/common/view/order_flow_route.h"
#include "app/features/satis/toplama_fisi/state/cubit_for_toplama_fisi.h"
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_arama.h"
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_info.h"
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_kontrol_and_save.h"
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_liste.h"
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_urun_okutma.h"

namespace {

using Pages = OrderFlowRoute<CubitForToplamaFisi>::Pages<SayfaToplamaFisiArama,
                                                         SayfaToplamaFisiInfo,
                                                         SayfaToplamaFisiListe,
                                                         SayfaToplamaFisiUrunOkutma,
                                                         SayfaToplamaFisiKontrolAndSave>;

} // namespace

// The options are built in the initializer list because the base takes them at construction; the
// body only names the finished screen.
SayfaToplamaFisi::SayfaToplamaFisi(const MyRouteSettings &settings, QWidget *parent)
    : FlowRootScreen(settings, Pages::scanning({.name = QStringLiteral("slip scan")}), parent)
{
    setObjectName(QStringLiteral("SayfaToplamaFisi"));
}
