/*
 * Turns a row of the purchasing flow table into the root screen's options: how the state holder is
 * made, which page comes first, what starts once the holder exists, and which widget answers a
 * page name. The public constructor supplies the waybill's row and holder, while the protected one
 * lets a subclass supply another pair. The row is kept by reference and by pointer, so it has to
 * outlive the screen, the lambdas and the pages they make.
 */
#include "app/features/satin_alma/sayfa_satin_alma_irsaliye.h"

#include "app/features/common/view/search_and_select.h"
#include "app/features/satin_alma/cubit_for_satin_alma_irsaliyesi.h"
#include "app/features/satin_alma/satin_alma_flow_table.h"
#include "app/features/satin_alma/sayfa_satin_alma_irsaliye_kontrol_and_save.h"
#include "app/features/satin_alma/sayfa_satin_alma_irsaliyesi_cari.h"
#include "app/features/satin_alma/sayfa_satin_alma_irsaliyesi_urun_arama.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/lists/object_selection_list_page.h"

SayfaSatinAlmaIrsaliye::SayfaSatinAlmaIrsaliye(const MyRouteSettings &settings, QWidget *parent)
    : SayfaSatinAlmaIrsaliye(
            settings,
            SatinAlmaFlowTable::irsaliye(),
            [] { return std::make_unique<CubitForSatinAlmaIrsaliyesi>(); },
            parent)
{}

SayfaSatinAlmaIrsaliye::SayfaSatinAlmaIrsaliye(const MyRouteSettings &settings,
                                               const SatinAlmaFlowRow &row,
                                               MakeHolder makeHolder,
                                               QWidget *parent)
    : FlowRootScreen(settings, optionsFor(row, std::move(makeHolder)), parent)
    , m_row(row)
{
    setObjectName(row.rootName);
}

// Called while the base class is still to be constructed, so it is static and gets the row as an
// argument; m_row is not bound yet at that point.
FlowRootScreen::Options SayfaSatinAlmaIrsaliye::optionsFor(const SatinAlmaFlowRow &row,
                                                           MakeHolder makeHolder)
{
    Options options;
    options.createHolder = [makeHolder = std::move(makeHolder)] {
        return std::unique_ptr<CubitForLojistikFisiEdit>(makeHolder());
    };
    options.firstPage = QStringLiteral("cari");
    // The lambdas outlive this call, so they carry the row's address by value.
    const SatinAlmaFlowRow *flowRow = &row;
    options.onInit = [flowRow](FlowRootScreen *screen, CubitForLojistikFisiEdit *holder) {
        // The unchecked cast holds because MakeHolder can only return this type or one derived
        // from it. A new flow's holder therefore has to derive from CubitForSatinAlmaIrsaliyesi.
        auto *flow = static_cast<CubitForSatinAlmaIrsaliyesi *>(holder);
        // After the construction, which may have applied a pending smart barcode.
        flow->setFisTuru(flowRow->kind);
        flow->fis().fisTuruAlt = flowRow->fisTuruAlt;
        screen->registerScannerHandler(&CubitForSatinAlmaIrsaliyesi::onWedgeToken);
        AppErrorHandler::detach(flow->onInit(), QStringLiteral("satinalma onInit"));
    };
    options.pageFor = [flowRow](CubitForLojistikFisiEdit *holder,
                                const QString &name) -> std::optional<FlowPageSpec> {
        // A null holder stays null through the cast and gets no page.
        auto *flow = static_cast<CubitForSatinAlmaIrsaliyesi *>(holder);
        if (!flow)
            return std::nullopt;
        // A spec holds the page's class and a factory, so asking for a name creates no widget yet.
        if (name == QLatin1String("cari"))
            return FlowPageSpec{&SayfaSatinAlmaIrsaliyesiCari::staticMetaObject, [flow, flowRow] {
                                    return new SayfaSatinAlmaIrsaliyesiCari(flow, *flowRow);
                                }};
        if (name == QLatin1String("cari_secim"))
            return FlowPageSpec{&ObjectSelectionListPage::staticMetaObject, [flow] {
                                    return SearchAndSelect::cariSelectionPage(flow);
                                }};
        // The invoice's header has no carrier.
        if (name == QLatin1String("tasiyici_secim") && !flowRow->shortHeader)
            return FlowPageSpec{&ObjectSelectionListPage::staticMetaObject, [flow] {
                                    // The same list page as for cari_secim; the secimYapilan
                                    // option is what tells the carrier's selection from the
                                    // supplier's.
                                    return SearchAndSelect::cariSelectionPage(
                                            flow, {.secimYapilan = QStringLiteral("tasiyici")});
                                }};
        if (name == QLatin1String("ambar_secim"))
            return FlowPageSpec{&ObjectSelectionListPage::staticMetaObject, [flow] {
                                    // The header's warehouse card reads getAmbar(false), and
                                    // toNereden is false to match it; change the two together.
                                    return SearchAndSelect::ambarSelectionPage(
                                            flow, {.forcedMenuIndex = 0, .toNereden = false});
                                }};
        if (name == QLatin1String("urun"))
            return FlowPageSpec{&SayfaSatinAlmaIrsaliyesiUrunArama::staticMetaObject,
                                [flow, flowRow] {
                                    return new SayfaSatinAlmaIrsaliyesiUrunArama(flow, *flowRow);
                                }};
        if (name == QLatin1String("kontrol") || name == QLatin1String("kayit")) {
            // Both names open the same class: "kontrol" gives dosave false, "kayit" gives dosave
            // true.
            const bool dosave = name == QLatin1String("kayit");
            return FlowPageSpec{&SayfaSatinAlmaIrsaliyeKontrolAndSave::staticMetaObject,
                                [flow, flowRow, dosave] {
                                    return new SayfaSatinAlmaIrsaliyeKontrolAndSave(
                                            flow, *flowRow, dosave);
                                }};
        }
        return std::nullopt;
    };
    return options;
}
