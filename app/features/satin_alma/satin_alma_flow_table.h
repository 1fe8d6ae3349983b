#pragma once

#include "shared/objects/erp/fisler/temel_fis_turleri.h"

#include <QString>

// What one purchasing flow differs in; the three flows share their state holder's steps and
// one set of pages otherwise.
struct SatinAlmaFlowRow
{
    // How the header's number field takes a change.
    enum class NumberField {
        // A JSON object of more than 10 characters is a scan, anything else the number.
        scanLongJson,
        // Every change is the number; JSON text is also looked up as a smart barcode.
        lookUpJson,
        plain,
    };

    TemelFisTurleri kind = TemelFisTurleri::satinalmaIrsaliyesi;
    QString fisTuruAlt;
    QString route;
    // The object names of the flow's pages.
    QString rootName;
    QString cariName;
    QString urunName;
    QString kontrolName;
    QString headerTitle;
    // Empty: the product page has no heading.
    QString productHeading;
    QString checkHeading;
    // Supplier, warehouse, number and description only.
    bool shortHeader = false;
    QString numberCaption;
    QString descriptionCaption;
    NumberField numberField = NumberField::scanLongJson;
    // The server matches the document to orders itself.
    bool autoOrderMatch = false;
    // The line editor's "Kaydet" moves to the next line when the user asked for it.
    bool autoNavigate = false;
    // The check answer is followed by the document date.
    bool dateAfterCheck = true;
    QString atLastLine;
    QString atFirstLine;
};

class SatinAlmaFlowTable
{
public:
    static const SatinAlmaFlowRow &irsaliye();
    static const SatinAlmaFlowRow &siparisTopla();
    static const SatinAlmaFlowRow &fatura();
};
