/*
 * Opens the goods receipt on the shared purchasing screen, by pairing that flow's table row with a
 * factory for its own holder; the page handling is inherited.
 */
#include "app/features/satin_alma/sayfa_satin_alma_siparis_topla.h"

#include "app/features/satin_alma/cubit_for_satin_alma_siparis_topla.h"
#include "app/features/satin_alma/satin_alma_flow_table.h"

SayfaSatinAlmaSiparisTopla::SayfaSatinAlmaSiparisTopla(const MyRouteSettings &settings,
                                                       QWidget *parent)
    : SayfaSatinAlmaIrsaliye(
            settings,
            SatinAlmaFlowTable::siparisTopla(),
            [] { return std::make_unique<CubitForSatinAlmaSiparisTopla>(); },
            parent)
{}
