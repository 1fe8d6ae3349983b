#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk.h"

#include "app/features/satis/siparis_sevk/state/cubit_for_siparis_sevk.h"
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_arama.h"
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_info.h"
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_kontrol_and_save.h"
#include "app/lupradin_application.h"

namespace {

using H = CubitForSiparisSevk;

FlowPageSpec road(H *holder, bool aktarim)
{
    SayfaSiparisSevkKontrolAndSave::Road r;
    if (aktarim) {
        r.kayitPage = H::kToplamaAktarKayit;
        r.process = QStringLiteral("siparis_kontrol_aktarim");
        r.satirLabel = QStringLiteral("Sipariş Satır Sayısı : ");
        QPointer<H> flow(holder);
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
    const QString identity = SayfaSiparisSevkKontrolAndSave::identityFor(r);
    return {&SayfaSiparisSevkKontrolAndSave::staticMetaObject,
            [holder, r] { return new SayfaSiparisSevkKontrolAndSave(holder, r); },
            identity};
}

FlowRootScreen::Options options()
{
    FlowRootScreen::Options o;
    o.firstPage = H::kSiparisArama;
    o.createHolder = [] {
        auto holder = std::make_unique<H>();
        // A checked picking's readings are replayed as fulfilments of the order's lines.
        holder->setAsFisKarsilama();
        return holder;
    };
    o.onInit = [](FlowRootScreen *screen, CubitForLojistikFisiEdit *holder) {
        const auto report = [] {
            LupradinApplication::setCurrentStatus(QStringLiteral("Sevk İşlemleri"));
        };
        // Every build of the route reports it.
        QObject::connect(holder, &CubitBase::changed, screen, report);
        report();
    };
    o.pageFor = [](CubitForLojistikFisiEdit *base,
                   const QString &name) -> std::optional<FlowPageSpec> {
        auto *holder = static_cast<H *>(base);
        if (name == H::kSiparisArama)
            return FlowPageSpec{&SayfaSiparisSevkArama::staticMetaObject, [holder] {
                                    return new SayfaSiparisSevkArama(holder);
                                }};
        if (name == H::kSiparisInfo || name == H::kSiparisListe) {
            const bool list = name == H::kSiparisListe;
            return FlowPageSpec{&SayfaSiparisSevkInfo::staticMetaObject, [holder, list] {
                                    return new SayfaSiparisSevkInfo(holder, list);
                                }};
        }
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
