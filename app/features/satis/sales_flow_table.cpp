/*
 * Holds the fixed differences between the waybill, invoice and offer flows and looks them up by
 * document kind. The table is built on the first call and stays constant, so the pointers and
 * references handed out remain valid while the program runs.
 */
#include "app/features/satis/sales_flow_table.h"

const QList<SalesFlowRow> &SalesFlowTable::rows()
{
    static const QList<SalesFlowRow> table = {
            {TemelFisTurleri::satisIrsaliyesi,
             QStringLiteral("/Satis/Irsaliye"),
             QStringLiteral("SATIŞ İRSALİYESİ"),
             QStringLiteral("SATIŞ iRSALİYESİ"),
             true,
             true},
            {TemelFisTurleri::satisFaturasi,
             QStringLiteral("/Satis/Fatura"),
             QStringLiteral("SATIŞ FATURASI"),
             QStringLiteral("SATIŞ FATURASI"),
             true,
             true},
            {TemelFisTurleri::satisTeklifi,
             QStringLiteral("/Satis/TeklifOlustur"),
             QStringLiteral("TEKLIF OLUŞTUR"),
             QStringLiteral("SATIŞ TEKLİF OLUŞTUR"),
             false,
             false},
    };
    return table;
}

const SalesFlowRow *SalesFlowTable::find(TemelFisTurleri kind)
{
    // The loop variable must stay a reference: the address returned is that of the table's own
    // element.
    for (const SalesFlowRow &row : rows()) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

const SalesFlowRow &SalesFlowTable::irsaliye()
{
    // Dereferences the lookup directly, so the waybill row must stay in the table.
    return *find(TemelFisTurleri::satisIrsaliyesi);
}
