#include "app/features/satis/siparis_kontrol_sevk/view/sayfa_siparis_kontrol_sevk.h"

#include "app/features/satis/siparis_kontrol_sevk/state/cubit_for_siparis_kontrol_sevk.h"
#include "app/features/satis/siparis_kontrol_sevk/view/sayfa_siparis_kontrol_sevk_arama.h"
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_kontrol_and_save.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"

namespace {

using H = CubitForSiparisKontrolSevk;

FlowPageSpec road(H *holder)
{
    SayfaSiparisSevkKontrolAndSave::Road r;
    r.kayitPage = H::kDogrulamaAktarimKayit;
    r.kayitMenuIndex = 1;
    r.process = QStringLiteral("siparis_kontrol_aktarim");
    r.satirLabel = QStringLiteral("Sipariş Satır Sayısı : ");
    QPointer<H> flow(holder);
    r.toplamaReference = [flow]() -> qint64 {
        return flow ? flow->toplamaReference() : 0;
    };
    const QString identity = SayfaSiparisSevkKontrolAndSave::identityFor(r);
    return {&SayfaSiparisSevkKontrolAndSave::staticMetaObject,
            [holder, r] { return new SayfaSiparisSevkKontrolAndSave(holder, r); },
            identity};
}

FlowRootScreen::Options options()
{
    FlowRootScreen::Options o;
    o.firstPage = H::kSiparisArama;
    // With a smart result the load opens the check itself.
    o.firstPageFor = [](CubitForLojistikFisiEdit *holder) {
        return holder->getFisReference() == 0 ? H::kSiparisArama : holder->getCurrentPageName();
    };
    o.createHolder = [] {
        auto holder = std::make_unique<H>();
        // The picking's readings are replayed as fulfilments of the order's lines.
        holder->setAsFisKarsilama();
        return holder;
    };
    o.onInit = [](FlowRootScreen *screen, CubitForLojistikFisiEdit *base) {
        const auto report = [] {
            LupradinApplication::setCurrentStatus(QStringLiteral("Kontrol Sevk"));
        };
        // Every build of the route reports it.
        QObject::connect(base, &CubitBase::changed, screen, report);
        report();
        AppErrorHandler::detach(static_cast<H *>(base)->onInit(screen),
                                QStringLiteral("smart checked picking"));
    };
    o.pageFor = [](CubitForLojistikFisiEdit *base,
                   const QString &name) -> std::optional<FlowPageSpec> {
        auto *holder = static_cast<H *>(base);
        if (name == H::kSiparisArama)
            return FlowPageSpec{&SayfaSiparisKontrolSevkArama::staticMetaObject, [holder] {
                                    return new SayfaSiparisKontrolSevkArama(holder);
                                }};
        if (name == H::kDogrulamaAktarim || name == H::kDogrulamaAktarimKayit)
            return road(holder);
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
