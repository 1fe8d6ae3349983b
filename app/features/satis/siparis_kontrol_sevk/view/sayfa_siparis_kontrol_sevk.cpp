/*
 * Sets up the control-dispatch screen by describing its pages to the shared flow screen. options()
 * decides the first page, starts the holder's onInit and maps page names to pages; road()
 * configures the check-and-save page borrowed from order dispatch. The holder is the state that
 * all of these share.
 */
#include "app/features/satis/siparis_kontrol_sevk/view/sayfa_siparis_kontrol_sevk.h"

#include "app/features/common/view/order_flow_route.h"
#include "app/features/satis/siparis_kontrol_sevk/state/cubit_for_siparis_kontrol_sevk.h"
#include "app/features/satis/siparis_kontrol_sevk/view/sayfa_siparis_kontrol_sevk_arama.h"
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_kontrol_and_save.h"

namespace {

using H = CubitForSiparisKontrolSevk;
using Route = OrderFlowRoute<H>;

// Serves the check and the save alike: one page class and one Road, which names the save page and
// its menu index, 1.
FlowPageSpec road(H *holder)
{
    SayfaSiparisSevkKontrolAndSave::Road r;
    r.kayitPage = H::kDogrulamaAktarimKayit;
    r.kayitMenuIndex = 1;
    r.process = QStringLiteral("siparis_kontrol_aktarim");
    r.satirLabel = QStringLiteral("Sipariş Satır Sayısı : ");
    QPointer<H> flow(holder);
    // Asked for at the moment of use, so it gives the picking chosen by then and not the one known
    // when the page was described. Without a holder it gives 0.
    r.toplamaReference = [flow]() -> qint64 {
        return flow ? flow->toplamaReference() : 0;
    };
    FlowPageSpec spec = FlowPageSpec::of<SayfaSiparisSevkKontrolAndSave>(holder, r);
    spec.identity = SayfaSiparisSevkKontrolAndSave::identityFor(r);
    return spec;
}

FlowRootScreen::Options options()
{
    // The picking's readings are replayed as fulfilments of the order's lines.
    FlowRootScreen::Options o = Route::options();
    // With a smart result the load opens the check itself.
    o.firstPageFor = [](CubitForLojistikFisiEdit *holder) {
        // With an order reference set, the holder's current page is kept, and onInit moves on to
        // the check, or to the search if the load fails.
        return holder->getFisReference() == 0 ? H::kSiparisArama : holder->getCurrentPageName();
    };
    o.onInit = [](FlowRootScreen *screen, CubitForLojistikFisiEdit *base) {
        Route::reportStatus(screen, base, QStringLiteral("Kontrol Sevk"));
        // Detached because this callback cannot wait. The holder is always an H here, which makes
        // the cast valid.
        AppErrorHandler::detach(static_cast<H *>(base)->onInit(screen),
                                QStringLiteral("smart checked picking"));
    };
    o.pageFor = [](CubitForLojistikFisiEdit *base,
                   const QString &name) -> std::optional<FlowPageSpec> {
        auto *holder = static_cast<H *>(base);
        if (name == H::kSiparisArama)
            return FlowPageSpec::of<SayfaSiparisKontrolSevkArama>(holder);
        if (name == H::kDogrulamaAktarim || name == H::kDogrulamaAktarimKayit)
            return road(holder);
        // A name this flow does not know yields no page.
        return std::nullopt;
    };
    return o;
}

} // namespace

SayfaSiparisKontrolSevk::SayfaSiparisKontrolSevk(const MyRouteSettings &settings, QWidget *parent)
    : FlowRootScreen(settings, options(), parent)
{
    setObjectName(QStringLiteral("SayfaSiparisKontrolSevk"));
}
