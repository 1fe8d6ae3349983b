#pragma once

#include "app/features/common/state/cubit_for_fis_olusturma.h"

#include <QString>

// A new purchase waybill: goods from a supplier into the target warehouse. The supplier and
// header data go on the header, products and their put-away shelf places are scanned into
// lines, then the server checks the document and saves it. Warehouse rules work on the target
// warehouse, and a smart barcode of the supplier's papers fills the header.
class CubitForSatinAlmaIrsaliyesi : public CubitForFisOlusturma
{
    Q_OBJECT

public:
    // Applies a pending smart barcode of the purchasing kind to the new document, and clears it.
    explicit CubitForSatinAlmaIrsaliyesi(QObject *parent = nullptr);
    ~CubitForSatinAlmaIrsaliyesi() override;

    // The flow's wedge handler, which its route's screen registers.
    static bool onWedgeToken(CubitForLojistikFisiEdit &holder, const QString &token);

    // A scanned or typed code: a smart barcode of the purchasing kind fills the header, anything
    // else is a product or shelf place. Off the product page the flow moves there and submits
    // the code again a second later, one level deeper; from depth 11 on it is dropped.
    QCoro::Task<> onBarcodeReaderSubmit(QString text, int depth = 0);

    // A lookup answer that fills the header.
    static bool isPurchaseSmartResult(const MyFunctionResult &result);

    void submitCode(const QString &text, int depth = 0) override;
};
