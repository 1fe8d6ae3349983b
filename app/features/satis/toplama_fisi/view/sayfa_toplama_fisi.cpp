#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi.h"

#include "app/features/satis/toplama_fisi/state/cubit_for_toplama_fisi.h"
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_arama.h"
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_info.h"
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_kontrol_and_save.h"
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_liste.h"
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_urun_okutma.h"
#include "shared/base/app_error_handler.h"

namespace {

using H = CubitForToplamaFisi;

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
                                    QStringLiteral("slip scan"));
            return true;
        });
    };
    o.pageFor = [](CubitForLojistikFisiEdit *base,
                   const QString &name) -> std::optional<FlowPageSpec> {
        auto *holder = static_cast<H *>(base);
        if (name == H::kSiparisArama)
            return spec<SayfaToplamaFisiArama>(holder);
        if (name == H::kSiparisInfo)
            return spec<SayfaToplamaFisiInfo>(holder);
        if (name == H::kSiparisListe)
            return spec<SayfaToplamaFisiListe>(holder);
        if (name == H::kUrunOkutma)
            return spec<SayfaToplamaFisiUrunOkutma>(holder);
        if (name == H::kKontrol || name == H::kKayit) {
            const bool dosave = name == H::kKayit;
            return FlowPageSpec{&SayfaToplamaFisiKontrolAndSave::staticMetaObject,
                                [holder, dosave] {
                                    return new SayfaToplamaFisiKontrolAndSave(holder, dosave);
                                }};
        }
        return std::nullopt;
    };
    return o;
}

} // namespace

SayfaToplamaFisi::SayfaToplamaFisi(const MyRouteSettings &settings, QWidget *parent)
    : FlowRootScreen(settings, options(), parent)
{
    setObjectName(QStringLiteral("SayfaToplamaFisi"));
}
