/*
 * Supplies the fixed settings that tell the three purchasing flows apart. The waybill's row is the
 * base: the order-based receipt and the invoice each start from a fresh copy and overwrite what
 * differs. A change to the base therefore reaches the other two wherever they do not set that
 * field themselves.
 */
#include "app/features/satin_alma/satin_alma_flow_table.h"

namespace {

// Fields not set here keep the defaults of the struct: number field scanLongJson, the full header,
// the date after the check, and no order matching or automatic move.
SatinAlmaFlowRow waybillRow()
{
    SatinAlmaFlowRow row;
    row.kind = TemelFisTurleri::satinalmaIrsaliyesi;
    row.route = QStringLiteral("/Satinalma/Irsaliye");
    row.rootName = QStringLiteral("SayfaSatinAlmaIrsaliye");
    row.cariName = QStringLiteral("SayfaSatinAlmaIrsaliyesiCari");
    row.urunName = QStringLiteral("SayfaSatinAlmaIrsaliyesiUrunArama");
    row.kontrolName = QStringLiteral("SayfaSatinAlmaIrsaliyeKontrolAndSave");
    row.headerTitle = QStringLiteral("SATIN ALMA IRSALIYE");
    // Copies the text as it is now, with no lasting link. A flow that later changes headerTitle
    // must set both headings too, or they go on reading "SATIN ALMA IRSALIYE".
    row.productHeading = row.headerTitle;
    row.checkHeading = row.headerTitle;
    row.numberCaption = QStringLiteral("İRSALİYE NO");
    row.descriptionCaption = QStringLiteral("İRSALİYE AÇIKLAMASI");
    row.atLastLine = QStringLiteral("son satırdasın");
    row.atFirstLine = QStringLiteral("ilk satırdasın");
    return row;
}

} // namespace

const SatinAlmaFlowRow &SatinAlmaFlowTable::irsaliye()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const SatinAlmaFlowRow row = waybillRow();
    return row;
}

const SatinAlmaFlowRow &SatinAlmaFlowTable::siparisTopla()
{
    static const SatinAlmaFlowRow row = [] {
        SatinAlmaFlowRow r = waybillRow();
        // The kind stays that of the waybill; this sub-kind is what sets the document apart.
        r.fisTuruAlt = QStringLiteral("siparis_bazli");
        r.route = QStringLiteral("/Satinalma/SiparisTopla");
        r.rootName = QStringLiteral("SayfaSatinAlmaSiparisTopla");
        r.cariName = QStringLiteral("SayfaSatinAlmaSiparisToplaCari");
        r.urunName = QStringLiteral("SayfaSatinAlmaSiparisToplaUrunArama");
        r.kontrolName = QStringLiteral("SayfaSatinAlmaSiparisToplaKontrolAndSave");
        r.headerTitle = QStringLiteral("MAL KABUL");
        // Must be cleared explicitly, since the copy brought the waybill's heading along; empty
        // leaves the product page without one.
        r.productHeading.clear();
        r.checkHeading = QStringLiteral("MAL KABUL");
        r.numberField = SatinAlmaFlowRow::NumberField::lookUpJson;
        r.autoOrderMatch = true;
        r.autoNavigate = true;
        return r;
    }();
    return row;
}

const SatinAlmaFlowRow &SatinAlmaFlowTable::fatura()
{
    static const SatinAlmaFlowRow row = [] {
        SatinAlmaFlowRow r = waybillRow();
        // Unlike the order-based receipt, the invoice has a document kind of its own and leaves
        // the sub-kind empty.
        r.kind = TemelFisTurleri::satinalmaFaturasi;
        r.route = QStringLiteral("/Satinalma/Fatura");
        r.rootName = QStringLiteral("SayfaSatinAlmaFaturasi");
        r.cariName = QStringLiteral("SayfaSatinAlmaFaturasiCari");
        r.urunName = QStringLiteral("SayfaSatinAlmaFaturasiUrunArama");
        r.kontrolName = QStringLiteral("SayfaSatinAlmaFaturasiKontrolAndSave");
        r.headerTitle = QStringLiteral("SATIN ALMA FATURASI");
        r.productHeading = QStringLiteral("SATIN ALMA FATURA");
        r.checkHeading = QStringLiteral("SATIN ALMA FATURA");
        r.shortHeader = true;
        r.numberCaption = QStringLiteral("FATURA NO");
        r.descriptionCaption = QStringLiteral("FATURA AÇIKLAMASI");
        r.numberField = SatinAlmaFlowRow::NumberField::plain;
        // Overrides a default of true, so for the invoice the check answer stands without the
        // document date.
        r.dateAfterCheck = false;
        r.atLastLine = QStringLiteral("son satırdasınız");
        r.atFirstLine = QStringLiteral("ilk satırdasınız");
        return r;
    }();
    return row;
}
