/*
 * Assembles the root screen of the warehouse transfer from callbacks: one creates the flow, one
 * starts it and connects the scanner, and one turns a page name into a page spec. The pages reach
 * each other by name alone, so the names here must match those the pages and picks pass on. Page
 * widgets are made by the factories inside the specs, which capture the flow.
 */
#include "app/features/transfer_islemleri/sayfa_ambar_transferi.h"

#include "app/features/common/view/flow_root_screen.h"
#include "app/features/common/view/search_and_select.h"
#include "app/features/transfer_islemleri/cubit_for_ambar_transferi.h"
#include "app/features/transfer_islemleri/sayfa_ambar_ticareti_cari.h"
#include "app/features/transfer_islemleri/sayfa_ambar_transferi_kontrol_and_save.h"
#include "app/features/transfer_islemleri/sayfa_ambar_transferi_urun_arama.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/lists/object_selection_list_page.h"

#include <QPointer>

namespace {

// Serves both warehouse picks: true picks the source and false the target. Either way the pick
// names "cari" with menu index 0 as the page to go back to.
FlowPageSpec warehousePick(CubitForAmbarTransferi *flow, bool toNereden)
{
    // A spec pairs the page's meta object with a factory, so asking for a spec creates no widget
    // yet.
    return {&ObjectSelectionListPage::staticMetaObject, [flow, toNereden] {
                return SearchAndSelect::ambarSelectionPage(flow,
                                                           {.backPageName = QStringLiteral("cari"),
                                                            .forcedMenuIndex = 0,
                                                            .toNereden = toNereden});
            }};
}

} // namespace

QWidget *SayfaAmbarTransferi::create(const MyRouteSettings &settings)
{
    LupradinApplication::setCurrentStatus(QStringLiteral("Ambar Transferi"));
    FlowRootScreen::Options options;
    options.firstPage = QStringLiteral("cari");
    options.createHolder = [] {
        return std::make_unique<CubitForAmbarTransferi>();
    };
    options.onInit = [](FlowRootScreen *screen, CubitForLojistikFisiEdit *holder) {
        // The cast is unchecked and holds because createHolder makes exactly this type. Changing
        // the holder there means changing the casts in the other callbacks too.
        auto *flow = static_cast<CubitForAmbarTransferi *>(holder);
        // The start is detached, not awaited, so the scanner handler below is registered without
        // waiting for it to finish.
        AppErrorHandler::detach(flow->onInit(), QStringLiteral("Listele/Ambar"));
        // The route's screen is the wedge scan's context: with a warehouse missing it warns.
        QPointer<FlowRootScreen> context(screen);
        screen->registerScannerHandler([context](CubitForLojistikFisiEdit &h, const QString &t) {
            static_cast<CubitForAmbarTransferi &>(h).onBarcodeReaderSubmit(t, context);
            // The other enabled handlers get the token too.
            return false;
        });
    };
    options.pageFor = [](CubitForLojistikFisiEdit *holder,
                         const QString &name) -> std::optional<FlowPageSpec> {
        auto *flow = static_cast<CubitForAmbarTransferi *>(holder);
        // A cast of a null holder stays null, so this test also covers a missing holder, and the
        // factories below can rely on a flow that existed when the spec was made.
        if (!flow)
            return std::nullopt;
        if (name == QLatin1String("cari"))
            return FlowPageSpec{&SayfaAmbarTicaretiCari::staticMetaObject, [flow] {
                                    return new SayfaAmbarTicaretiCari(flow);
                                }};
        if (name == QLatin1String("ambar_secim_nereden"))
            return warehousePick(flow, true);
        if (name == QLatin1String("ambar_secim_nereye"))
            return warehousePick(flow, false);
        if (name == QLatin1String("urun"))
            return FlowPageSpec{&SayfaAmbarTransferiUrunArama::staticMetaObject, [flow] {
                                    return new SayfaAmbarTransferiUrunArama(flow);
                                }};
        if (name == QLatin1String("kontrol") || name == QLatin1String("kayit")) {
            // Both steps use one page class and so one meta object; only this flag separates them.
            // "kontrol" gives false and "kayit" gives true.
            const bool dosave = name == QLatin1String("kayit");
            return FlowPageSpec{&SayfaAmbarTransferiKontrolAndSave::staticMetaObject,
                                [flow, dosave] {
                                    return new SayfaAmbarTransferiKontrolAndSave(
                                            flow, QStringLiteral("ambar_transferi"), dosave);
                                }};
        }
        // A name that matches none of the above yields no spec instead of falling back to the
        // first page.
        return std::nullopt;
    };
    return new FlowRootScreen(settings, std::move(options));
}
