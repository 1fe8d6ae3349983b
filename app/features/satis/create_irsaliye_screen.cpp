/*
 * Assembles the root screen of the sales waybill. The work is in salesFlowOptions, which is public
 * and static so that another sales flow can use it with its own holder factory and screens. The
 * header, product and check-and-save pages come from the given screens, while the account and
 * warehouse lists are the same for each flow.
 */
#include "app/features/satis/create_irsaliye_screen.h"

#include "app/features/common/view/search_and_select.h"
#include "app/features/satis/cubit_for_satis_irsaliye.h"
#include "app/features/satis/irsaliye_cari_secim_sayfasi.h"
#include "app/features/satis/sayfa_satis_irsaliye_urun_arama.h"
#include "app/features/satis/sayfa_siparis_irsaliye_kontrol_and_save.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/lists/object_selection_list_page.h"

// The types given to of() go by position: header, products, check and save. The first two are
// built from the same argument, so swapping them still compiles and opens the wrong page under
// each name.
CreateIrsaliyeScreen::CreateIrsaliyeScreen(const MyRouteSettings &settings, QWidget *parent)
    : FlowRootScreen(settings,
                     salesFlowOptions([] { return std::make_unique<CubitForSatisIrsaliye>(); },
                                      SalesFlowScreens::of<IrsaliyeCariSecimSayfasi,
                                                           SayfaSatisIrsaliyeUrunArama,
                                                           SayfaSiparisIrsaliyeKontrolAndSave>()),
                     parent)
{
    setObjectName(QStringLiteral("CreateIrsaliyeScreen"));
}

FlowRootScreen::Options CreateIrsaliyeScreen::salesFlowOptions(
        std::function<std::unique_ptr<CubitForSatisIrsaliye>()> makeHolder,
        SalesFlowScreens screens)
{
    Options options;
    options.createHolder = [makeHolder = std::move(makeHolder)] {
        return std::unique_ptr<CubitForLojistikFisiEdit>(makeHolder());
    };
    options.firstPage = QStringLiteral("cari");
    // No document kind is set here, unlike in the purchasing flow: the holder's constructor sets
    // it from its row, so makeHolder has to choose the right one.
    options.onInit = [](FlowRootScreen *screen, CubitForLojistikFisiEdit *holder) {
        screen->registerScannerHandler(&CubitForSatisIrsaliye::onWedgeToken);
        AppErrorHandler::detach(static_cast<CubitForSatisIrsaliye *>(holder)->onInit(),
                                QStringLiteral("satis onInit"));
    };
    // The lambda owns the screens, as the argument is gone once this call returns.
    options.pageFor
            = [screens = std::move(screens)](CubitForLojistikFisiEdit *holder,
                                             const QString &name) -> std::optional<FlowPageSpec> {
        auto *flow = static_cast<CubitForSatisIrsaliye *>(holder);
        if (name == QLatin1String("cari"))
            return screens.header(flow);
        if (name == QLatin1String("cari_secim"))
            return FlowPageSpec{&ObjectSelectionListPage::staticMetaObject, [flow] {
                                    return SearchAndSelect::cariSelectionPage(flow);
                                }};
        if (name == QLatin1String("ambar_secim"))
            return FlowPageSpec{&ObjectSelectionListPage::staticMetaObject, [flow] {
                                    return SearchAndSelect::ambarSelectionPage(flow);
                                }};
        if (name == QLatin1String("urun"))
            return screens.products(flow);
        // One factory serves both names; the comparison makes dosave false for "kontrol" and true
        // for "kayit".
        if (name == QLatin1String("kontrol") || name == QLatin1String("kayit"))
            return screens.kontrolAndSave(flow, name == QLatin1String("kayit"));
        return std::nullopt;
    };
    return options;
}
