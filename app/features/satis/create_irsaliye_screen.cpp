#include "app/features/satis/create_irsaliye_screen.h"

#include "app/features/common/view/search_and_select.h"
#include "app/features/satis/cubit_for_satis_irsaliye.h"
#include "app/features/satis/irsaliye_cari_secim_sayfasi.h"
#include "app/features/satis/sayfa_satis_irsaliye_urun_arama.h"
#include "app/features/satis/sayfa_siparis_irsaliye_kontrol_and_save.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/object_selection_list_page.h"

CreateIrsaliyeScreen::CreateIrsaliyeScreen(const MyRouteSettings &settings, QWidget *parent)
    : FlowRootScreen(settings,
                     salesFlowOptions([] { return std::make_unique<CubitForSatisIrsaliye>(); }),
                     parent)
{
    setObjectName(QStringLiteral("CreateIrsaliyeScreen"));
}

FlowRootScreen::Options CreateIrsaliyeScreen::salesFlowOptions(
        std::function<std::unique_ptr<CubitForLojistikFisiEdit>()> makeHolder)
{
    Options options;
    options.createHolder = std::move(makeHolder);
    options.firstPage = QStringLiteral("cari");
    options.onInit = [](FlowRootScreen *screen, CubitForLojistikFisiEdit *holder) {
        screen->registerScannerHandler(&CubitForSatisIrsaliye::onWedgeToken);
        AppErrorHandler::detach(static_cast<CubitForSatisIrsaliye *>(holder)->onInit(),
                                QStringLiteral("satis onInit"));
    };
    options.pageFor = [](CubitForLojistikFisiEdit *holder,
                         const QString &name) -> std::optional<FlowPageSpec> {
        auto *flow = static_cast<CubitForSatisIrsaliye *>(holder);
        if (name == QLatin1String("cari"))
            return FlowPageSpec{&IrsaliyeCariSecimSayfasi::staticMetaObject, [flow] {
                                    return new IrsaliyeCariSecimSayfasi(flow);
                                }};
        if (name == QLatin1String("cari_secim"))
            return FlowPageSpec{&ObjectSelectionListPage::staticMetaObject, [flow] {
                                    return SearchAndSelect::cariSelectionPage(flow);
                                }};
        if (name == QLatin1String("ambar_secim"))
            return FlowPageSpec{&ObjectSelectionListPage::staticMetaObject, [flow] {
                                    return SearchAndSelect::ambarSelectionPage(flow);
                                }};
        if (name == QLatin1String("urun"))
            return FlowPageSpec{&SayfaSatisIrsaliyeUrunArama::staticMetaObject, [flow] {
                                    return new SayfaSatisIrsaliyeUrunArama(flow);
                                }};
        if (name == QLatin1String("kontrol") || name == QLatin1String("kayit")) {
            const bool dosave = name == QLatin1String("kayit");
            return FlowPageSpec{&SayfaSiparisIrsaliyeKontrolAndSave::staticMetaObject,
                                [flow, dosave] {
                                    return new SayfaSiparisIrsaliyeKontrolAndSave(flow, dosave);
                                }};
        }
        return std::nullopt;
    };
    return options;
}
