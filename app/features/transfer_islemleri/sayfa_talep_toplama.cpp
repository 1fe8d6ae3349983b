#include "app/features/transfer_islemleri/sayfa_talep_toplama.h"

#include "app/features/common/view/search_and_select.h"
#include "app/features/transfer_islemleri/cubit_for_transfer_talep.h"
#include "app/features/transfer_islemleri/sayfa_talep_arama.h"
#include "app/features/transfer_islemleri/sayfa_talep_info.h"
#include "app/features/transfer_islemleri/sayfa_talep_kontrol_and_save.h"
#include "app/features/transfer_islemleri/sayfa_talep_liste.h"
#include "app/features/transfer_islemleri/sayfa_talep_urun_okutma.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/object_selection_list_page.h"

namespace {

using H = CubitForTransferTalep;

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
        QPointer<FlowRootScreen> context(screen);
        screen->registerScannerHandler([context](CubitForLojistikFisiEdit &h, const QString &t) {
            AppErrorHandler::detach(static_cast<H &>(h).onBarcodeReaderSubmit(context, t),
                                    QStringLiteral("request scan"));
            // The other enabled handlers get the token too.
            return false;
        });
        static_cast<H *>(holder)->onInit();
    };
    o.pageFor = [](CubitForLojistikFisiEdit *base,
                   const QString &name) -> std::optional<FlowPageSpec> {
        auto *holder = static_cast<H *>(base);
        if (name == H::kSiparisArama)
            return spec<SayfaTalepArama>(holder);
        if (name == H::kSiparisInfo)
            return spec<SayfaTalepInfo>(holder);
        if (name == H::kTasiyiciSecim)
            return FlowPageSpec{&ObjectSelectionListPage::staticMetaObject, [holder] {
                                    return SearchAndSelect::cariSelectionPage(
                                            holder,
                                            {.backPageName = H::kSiparisInfo,
                                             .secimYapilan = QStringLiteral("tasiyici")});
                                }};
        if (name == H::kSiparisListe)
            return spec<SayfaTalepListe>(holder);
        if (name == H::kUrunOkutma)
            return spec<SayfaTalepUrunOkutma>(holder);
        if (name == H::kKontrol || name == H::kKayit) {
            const bool dosave = name == H::kKayit;
            return FlowPageSpec{&SayfaTalepKontrolAndSave::staticMetaObject, [holder, dosave] {
                                    return new SayfaTalepKontrolAndSave(
                                            holder, dosave, QStringLiteral("TalepAmbar/Kontrol"));
                                }};
        }
        return std::nullopt;
    };
    return o;
}

} // namespace

SayfaTalepToplama::SayfaTalepToplama(const MyRouteSettings &settings, QWidget *parent)
    : FlowRootScreen(settings, options(), parent)
{
    setObjectName(QStringLiteral("SayfaTalepToplama"));
}
