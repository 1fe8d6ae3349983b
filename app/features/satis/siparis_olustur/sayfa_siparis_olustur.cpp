/*
 * Sets up the screen of a new sales order: it creates the flow's holder, starts its onInit and
 * maps four page names to two page classes. The flow screen calls these functions when it needs
 * them, and each page is given the same holder.
 */
#include "app/features/satis/siparis_olustur/sayfa_siparis_olustur.h"

#include "app/features/satis/siparis_olustur/cubit_for_siparis_olustur.h"
#include "app/features/satis/siparis_olustur/sayfa_siparis_kontrol_and_save.h"
#include "app/features/satis/siparis_olustur/sayfa_siparis_olustur_urun_arama.h"
#include "shared/base/app_error_handler.h"

namespace {

FlowRootScreen::Options siparisOlusturOptions()
{
    FlowRootScreen::Options options;
    options.createHolder = [] {
        return std::make_unique<CubitForSiparisOlustur>();
    };
    options.firstPage = QStringLiteral("cari");
    options.onInit = [](FlowRootScreen *, CubitForLojistikFisiEdit *holder) {
        // Started without being awaited, so the screen does not wait for the warehouse to be set.
        AppErrorHandler::detach(static_cast<CubitForSiparisOlustur *>(holder)->onInit(),
                                QStringLiteral("siparis onInit"));
    };
    options.pageFor = [](CubitForLojistikFisiEdit *holder,
                         const QString &name) -> std::optional<FlowPageSpec> {
        auto *flow = static_cast<CubitForSiparisOlustur *>(holder);
        // Both names give the same class and the same third value, "urun_arama", so moving between
        // the two menu entries does not ask for a different page.
        if (name == QLatin1String("cari") || name == QLatin1String("urun_arama"))
            // One page for both entries: the found products and the field stay.
            return FlowPageSpec{&SayfaSiparisOlusturUrunArama::staticMetaObject,
                                [flow] { return new SayfaSiparisOlusturUrunArama(flow); },
                                QStringLiteral("urun_arama")};
        if (name == QLatin1String("kontrol") || name == QLatin1String("kayit")) {
            // One class serves both steps. The flag is worked out now and captured by value, as
            // the factory runs later, when name may no longer exist.
            const bool dosave = name == QLatin1String("kayit");
            return FlowPageSpec{
                    &siparis_olustur::SayfaSiparisKontrolAndSave::staticMetaObject, [flow, dosave] {
                        // The factory holds a plain pointer to the holder, so it may be called
                        // only while the holder lives.
                        return new siparis_olustur::SayfaSiparisKontrolAndSave(flow, dosave);
                    }};
        }
        // No page belongs to any other name.
        return std::nullopt;
    };
    return options;
}

} // namespace

SayfaSiparisOlustur::SayfaSiparisOlustur(const MyRouteSettings &settings, QWidget *parent)
    : FlowRootScreen(settings, siparisOlusturOptions(), parent)
{
    setObjectName(QStringLiteral("SayfaSiparisOlustur"));
}
