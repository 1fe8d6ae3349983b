/*
 * Builds the route screen of shipping by giving FlowRootScreen a set of options whose pageFor
 * turns the flow's current page name into a page. Search, info and list have their own branches,
 * while check and save of both roads share one page class that road() sets up.
 */
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk.h"

#include "app/features/common/view/order_flow_route.h"
#include "app/features/satis/siparis_sevk/state/cubit_for_siparis_sevk.h"
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_arama.h"
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_info.h"
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_kontrol_and_save.h"

namespace {

using H = CubitForSiparisSevk;
using Route = OrderFlowRoute<H>;

// With aktarim the page works for a checked picking, otherwise for a directly chosen order. The
// roads differ in save page, process name, labels and the source of the picking reference; the
// picking road sets no heading.
FlowPageSpec road(H *holder, bool aktarim)
{
    SayfaSiparisSevkKontrolAndSave::Road r;
    if (aktarim) {
        r.kayitPage = H::kToplamaAktarKayit;
        r.process = QStringLiteral("siparis_kontrol_aktarim");
        r.satirLabel = QStringLiteral("Sipariş Satır Sayısı : ");
        QPointer<H> flow(holder);
        // The reference is read when the page asks for it, not when the page is described, so it
        // is the picking chosen by then. A destroyed holder gives 0.
        r.toplamaReference = [flow]() -> qint64 {
            return flow ? flow->secilenToplamaRef : 0;
        };
    } else {
        r.kayitPage = H::kKayit;
        r.process = QStringLiteral("siparis_sevk");
        r.heading = QStringLiteral("SİPARİŞ SEVK");
        r.satirLabel = QStringLiteral("Satır Sayısı : ");
    }
    // The two-entry bar of the checked picking marks its last entry for 3 as well.
    r.kayitMenuIndex = 3;
    FlowPageSpec spec = FlowPageSpec::of<SayfaSiparisSevkKontrolAndSave>(holder, r);
    // The identity is made from the road alone. The page name is not part of it, so it does not
    // tell check from save within one road.
    spec.identity = SayfaSiparisSevkKontrolAndSave::identityFor(r);
    return spec;
}

FlowRootScreen::Options options()
{
    // A checked picking's readings are replayed as fulfilments of the order's lines.
    FlowRootScreen::Options o = Route::options();
    o.onInit = [](FlowRootScreen *screen, CubitForLojistikFisiEdit *holder) {
        Route::reportStatus(screen, holder, QStringLiteral("Sevk İşlemleri"));
    };
    o.pageFor = [](CubitForLojistikFisiEdit *base,
                   const QString &name) -> std::optional<FlowPageSpec> {
        // The cast is unchecked: these options may be used only with a flow whose holder is a
        // CubitForSiparisSevk.
        auto *holder = static_cast<H *>(base);
        if (name == H::kSiparisArama)
            return FlowPageSpec::of<SayfaSiparisSevkArama>(holder);
        if (name == H::kSiparisInfo || name == H::kSiparisListe)
            return FlowPageSpec::of<SayfaSiparisSevkInfo>(holder, name == H::kSiparisListe);
        // Both names lead to the same description; which of the two is meant has to come from the
        // holder's state.
        if (name == H::kKontrol || name == H::kKayit)
            return road(holder, false);
        if (name == H::kToplamaAktar || name == H::kToplamaAktarKayit)
            return road(holder, true);
        return std::nullopt;
    };
    return o;
}

} // namespace

SayfaSiparisSevk::SayfaSiparisSevk(const MyRouteSettings &settings, QWidget *parent)
    : FlowRootScreen(settings, options(), parent)
{
    setObjectName(QStringLiteral("SayfaSiparisSevk"));
}
