#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol.h"

#include "app/features/common/view/search_and_select.h"
#include "app/features/satis/siparis_kontrol/state/cubit_for_siparis_kontrol.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_arama.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_info.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_kontrol_and_save.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_liste.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_urun_okutma.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/object_selection_list_page.h"

namespace {

using H = CubitForSiparisKontrol;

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
    o.firstPageFor = [](CubitForLojistikFisiEdit *holder) {
        return holder->getFisReference() != 0 ? H::kUrunOkutma : H::kSiparisArama;
    };
    o.createHolder = [] {
        return std::make_unique<H>();
    };
    o.onInit = [](FlowRootScreen *screen, CubitForLojistikFisiEdit *base) {
        auto *holder = static_cast<H *>(base);
        screen->registerScannerHandler([](CubitForLojistikFisiEdit &h, const QString &t) {
            AppErrorHandler::detach(static_cast<H &>(h).onBarcodeReaderSubmit(t),
                                    QStringLiteral("control scan"));
            return true;
        });
        holder->onInit(screen);
        // Before any scan: every read is matched against the order's lines.
        holder->setAsFisKarsilama();
    };
    o.pageFor = [](CubitForLojistikFisiEdit *base,
                   const QString &name) -> std::optional<FlowPageSpec> {
        auto *holder = static_cast<H *>(base);
        if (name == H::kSiparisArama)
            return spec<SayfaSiparisKontrolArama>(holder);
        if (name == H::kSiparisInfo)
            return spec<SayfaSiparisKontrolInfo>(holder);
        if (name == H::kTasiyiciSecim)
            return FlowPageSpec{&ObjectSelectionListPage::staticMetaObject, [holder] {
                                    return SearchAndSelect::cariSelectionPage(
                                            holder,
                                            {.backPageName = H::kSiparisInfo,
                                             .secimYapilan = QStringLiteral("tasiyici")});
                                }};
        if (name == H::kSiparisListe)
            return spec<SayfaSiparisKontrolListe>(holder);
        if (name == H::kUrunOkutma)
            return spec<SayfaSiparisKontrolUrunOkutma>(holder);
        if (name == H::kKontrol || name == H::kKayit) {
            const bool dosave = name == H::kKayit;
            return FlowPageSpec{
                    &SayfaSiparisKontrolKontrolAndSave::staticMetaObject, [holder, dosave] {
                        return new SayfaSiparisKontrolKontrolAndSave(holder, dosave, H::kProcess);
                    }};
        }
        return std::nullopt;
    };
    return o;
}

} // namespace

SayfaSiparisKontrol::SayfaSiparisKontrol(const MyRouteSettings &settings, QWidget *parent)
    : FlowRootScreen(settings, options(), parent)
{
    setObjectName(QStringLiteral("SayfaSiparisKontrol"));
}
