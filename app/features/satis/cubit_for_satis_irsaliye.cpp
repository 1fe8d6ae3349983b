/*
 * Ties the general steps of document creation to a row of the sales flow table. The constructor
 * sets the document's kind from the row, and wedge scans and submitted codes both pass through
 * onBarcodeReaderSubmit.
 */
#include "app/features/satis/cubit_for_satis_irsaliye.h"

CubitForSatisIrsaliye::CubitForSatisIrsaliye(QObject *parent)
    : CubitForSatisIrsaliye(SalesFlowTable::irsaliye(), parent)
{}

CubitForSatisIrsaliye::CubitForSatisIrsaliye(const SalesFlowRow &row, QObject *parent)
    : CubitForFisOlusturma(true, parent)
{
    setFisTuru(row.kind);
}

CubitForSatisIrsaliye::~CubitForSatisIrsaliye() = default;

// Looked up from the document's current kind on each call, so the answer follows a later change of
// kind.
const SalesFlowRow &CubitForSatisIrsaliye::row() const
{
    const SalesFlowRow *found = SalesFlowTable::find(fis().fisTuru);
    return found ? *found : SalesFlowTable::irsaliye();
}

bool CubitForSatisIrsaliye::onWedgeToken(CubitForLojistikFisiEdit &holder, const QString &token)
{
    static_cast<CubitForSatisIrsaliye &>(holder).onBarcodeReaderSubmit(token);
    // Answers nothing: the other enabled handlers get the token too.
    return false;
}

void CubitForSatisIrsaliye::onBarcodeReaderSubmit(const QString &text, int depth)
{
    scanProduct(text, depth);
}

void CubitForSatisIrsaliye::submitCode(const QString &text, int depth)
{
    onBarcodeReaderSubmit(text, depth);
}

bool CubitForSatisIrsaliye::guardsFoundProducts() const
{
    return row().pickGuard;
}
