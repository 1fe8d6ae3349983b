/*
 * Sets up the shared product scanning page for a purchasing flow: a local helper turns the flow's
 * row into options, which the constructor hands to the base class.
 */
#include "app/features/satin_alma/sayfa_satin_alma_irsaliyesi_urun_arama.h"

#include "app/features/satin_alma/cubit_for_satin_alma_irsaliyesi.h"
#include "app/features/satin_alma/satin_alma_flow_table.h"
#include "app/lupradin_application.h"

namespace {

SayfaFisOlusturmaUrunArama::Options optionsFor(const SatinAlmaFlowRow &row)
{
    SayfaFisOlusturmaUrunArama::Options options;
    options.heading = row.productHeading;
    options.atFirstLine = row.atFirstLine;
    options.atLastLine = row.atLastLine;
    options.editModeAtStart = false;
    // Both the row and the application's setting have to allow it. The setting is read when the
    // page is made, so a later change does not reach this page's options.
    options.autoNextOnSave
            = row.autoNavigate && LupradinApplication::getLupradinApp().autoNavigateForProducts;
    options.showReverseToggle = true;
    return options;
}

} // namespace

SayfaSatinAlmaIrsaliyesiUrunArama::SayfaSatinAlmaIrsaliyesiUrunArama(
        CubitForSatinAlmaIrsaliyesi *flow, const SatinAlmaFlowRow &row, QWidget *parent)
    : SayfaFisOlusturmaUrunArama(flow, optionsFor(row), parent)
{
    setObjectName(row.urunName);
}
