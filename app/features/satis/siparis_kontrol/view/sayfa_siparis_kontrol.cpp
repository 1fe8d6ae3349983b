#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol.h"

#include "app/features/common/view/order_flow_route.h"
#include "app/features/satis/siparis_kontrol/state/cubit_for_siparis_kontrol.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_arama.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_info.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_kontrol_and_save.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_liste.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_urun_okutma.h"

namespace {

using H = CubitForSiparisKontrol;
using Route = OrderFlowRoute<H>;

FlowRootScreen::Options options()
{
    // The holder matches reads against the order's lines only once its start steps ran.
    FlowRootScreen::Options o = Route::options(false);
    o.firstPageFor = [](CubitForLojistikFisiEdit *holder) {
        return holder->getFisReference() != 0 ? H::kUrunOkutma : H::kSiparisArama;
    };
    o.onInit = [](FlowRootScreen *screen, CubitForLojistikFisiEdit *base) {
        auto *holder = static_cast<H *>(base);
        Route::registerScan(screen, {.name = QStringLiteral("control scan")});
        holder->onInit(screen);
        // Before any scan: every read is matched against the order's lines.
        holder->setAsFisKarsilama();
    };
    o.pageFor = [](CubitForLojistikFisiEdit *holder, const QString &name) {
        return Route::Pages<SayfaSiparisKontrolArama,
                            SayfaSiparisKontrolInfo,
                            SayfaSiparisKontrolListe,
                            SayfaSiparisKontrolUrunOkutma,
                            SayfaSiparisKontrolKontrolAndSave>::page(holder, name, H::kProcess);
    };
    return o;
}

} // namespace

SayfaSiparisKontrol::SayfaSiparisKontrol(const MyRouteSettings &settings, QWidget *parent)
    : FlowRootScreen(settings, options(), parent)
{
    setObjectName(QStringLiteral("SayfaSiparisKontrol"));
}
