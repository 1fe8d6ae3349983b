/*
 * Runs the purchase waybill's screen for an invoice, by handing the shared constructor the
 * invoice's table row and a factory for its own state holder.
 */
#include "app/features/satin_alma/sayfa_satin_alma_faturasi.h"

#include "app/features/satin_alma/cubit_for_satin_alma_faturasi.h"
#include "app/features/satin_alma/satin_alma_flow_table.h"

SayfaSatinAlmaFaturasi::SayfaSatinAlmaFaturasi(const MyRouteSettings &settings, QWidget *parent)
    : SayfaSatinAlmaIrsaliye(
            settings,
            SatinAlmaFlowTable::fatura(),
            [] { return std::make_unique<CubitForSatinAlmaFaturasi>(); },
            parent)
{}
