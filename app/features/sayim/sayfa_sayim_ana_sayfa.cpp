/*
 * Assembles the stock count screen by giving FlowRootScreen its first page, a factory for the
 * flow, the start-up step and a lookup from page name to page class. The flow changes pages by
 * name, and pageFor turns that name into the class to show. Scanner tokens go to the flow
 * whichever of its pages is open.
 */
#include "app/features/sayim/sayfa_sayim_ana_sayfa.h"

#include "app/features/common/view/flow_root_screen.h"
#include "app/features/sayim/cubit_for_sayim.h"
#include "app/features/sayim/sayfa_sayim_arama.h"
#include "app/features/sayim/sayfa_sayim_info.h"
#include "app/features/sayim/sayfa_sayim_listem.h"
#include "app/features/sayim/sayfa_sayim_okutma.h"
#include "app/features/sayim/sayfa_sayim_onerileri.h"

namespace {

// Pairs the page's class with a factory for it. No page is built here, only when the factory is
// called.
template<typename Page>
FlowPageSpec pageOf(CubitForSayim *flow)
{
    return {&Page::staticMetaObject, [flow] {
                return new Page(flow);
            }};
}

} // namespace

QWidget *SayfaSayimAnaSayfa::create(const MyRouteSettings &settings)
{
    FlowRootScreen::Options options;
    options.firstPage = CubitForSayim::kArama;
    options.createHolder = [] {
        return std::make_unique<CubitForSayim>();
    };
    options.onInit = [](FlowRootScreen *screen, CubitForLojistikFisiEdit *holder) {
        // The cast holds because createHolder above makes a CubitForSayim.
        static_cast<CubitForSayim *>(holder)->onInit();
        screen->registerScannerHandler([](CubitForLojistikFisiEdit &h, const QString &token) {
            static_cast<CubitForSayim &>(h).onBarcodeReaderSubmit(token);
            // The other enabled handlers get the token too.
            return false;
        });
    };
    options.pageFor = [](CubitForLojistikFisiEdit *holder,
                         const QString &name) -> std::optional<FlowPageSpec> {
        auto *flow = static_cast<CubitForSayim *>(holder);
        if (!flow)
            return std::nullopt;
        if (name == CubitForSayim::kArama)
            return pageOf<SayfaSayimArama>(flow);
        if (name == CubitForSayim::kInfo)
            return pageOf<SayfaSayimInfo>(flow);
        if (name == CubitForSayim::kOkutma)
            return pageOf<SayfaSayimOkutma>(flow);
        if (name == CubitForSayim::kListe)
            return pageOf<SayfaSayimListem>(flow);
        if (name == CubitForSayim::kOneri)
            return pageOf<SayfaSayimOnerileri>(flow);
        // A name without a branch above has no page, so a new page needs both its name in
        // CubitForSayim and a branch here.
        return std::nullopt;
    };
    return new FlowRootScreen(settings, std::move(options));
}
