#pragma once

#include "app/features/common/state/cubit_for_fis_olusturma.h"
#include "app/features/satis/sales_flow_table.h"

#include <QString>

// The new sales waybill: customer and source warehouse on the header, products and shelf
// places scanned into lines, then the server's check and the save. The steps are written over
// the sales-flow table's row of the document's kind, so the other sales documents run them with
// their own row.
class CubitForSatisIrsaliye : public CubitForFisOlusturma
{
    Q_OBJECT

public:
    explicit CubitForSatisIrsaliye(QObject *parent = nullptr);
    CubitForSatisIrsaliye(const SalesFlowRow &row, QObject *parent = nullptr);
    ~CubitForSatisIrsaliye() override;

    // The row of the document's kind; the waybill's for a kind without one.
    const SalesFlowRow &row() const;

    // The flow's wedge handler, which its route's screen registers.
    static bool onWedgeToken(CubitForLojistikFisiEdit &holder, const QString &token);

    // A scanned or typed code. Off the product page the flow moves there and submits the code
    // again a second later, one level deeper; from depth 11 on it is dropped.
    void onBarcodeReaderSubmit(const QString &text, int depth = 0);

    void submitCode(const QString &text, int depth = 0) override;

protected:
    bool guardsFoundProducts() const override;
};
