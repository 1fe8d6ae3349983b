#include "app/features/satis/siparis_topla/view/sayfa_siparis_toplama.h"

#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_arama.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_info.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_kontrol_and_save.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_liste.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_urun_okutma.h"
#include "shared/base/app_error_handler.h"

namespace {

using H = CubitForSiparisToplama;

template<typename Page>
FlowPageSpec spec(H *holder)
{
    return {&Page::staticMetaObject, [holder] {
                return new Page(holder);
            }};
}

FlowRootScreen::Options options()
{
    FlowRootScreen::Options o;
    o.firstPage = H::kSiparisArama;
    o.createHolder = [] {
        auto holder = std::make_unique<H>();
        holder->setAsFisKarsilama();
        return holder;
    };
    o.onInit = [](FlowRootScreen *screen, CubitForLojistikFisiEdit *holder) {
        static_cast<H *>(holder)->onInit();
        QPointer<FlowRootScreen> context(screen);
        screen->registerScannerHandler([context](CubitForLojistikFisiEdit &h, const QString &t) {
            AppErrorHandler::detach(static_cast<H &>(h).onBarcodeReaderSubmit(context, t),
                                    QStringLiteral("order scan"));
            return true;
        });
    };
    o.pageFor = [](CubitForLojistikFisiEdit *base,
                   const QString &name) -> std::optional<FlowPageSpec> {
        auto *holder = static_cast<H *>(base);
        if (name == H::kSiparisArama)
            return spec<SayfaSiparisArama>(holder);
        if (name == H::kSiparisInfo)
            return spec<SayfaSiparisInfo>(holder);
        if (name == H::kSiparisListe)
            return spec<SayfaSiparisListe>(holder);
        if (name == H::kUrunOkutma)
            return spec<SayfaSiparisUrunOkutma>(holder);
        if (name == H::kKontrol || name == H::kKayit) {
            const bool dosave = name == H::kKayit;
            return FlowPageSpec{&SayfaSiparisKontrolAndSave::staticMetaObject, [holder, dosave] {
                                    return new SayfaSiparisKontrolAndSave(
                                            holder, dosave, QStringLiteral("siparis_toplama"));
                                }};
        }
        return std::nullopt;
    };
    return o;
}

} // namespace

SayfaSiparisToplama::SayfaSiparisToplama(const MyRouteSettings &settings, QWidget *parent)
    : FlowRootScreen(settings, options(), parent)
{
    setObjectName(QStringLiteral("SayfaSiparisToplama"));
}
