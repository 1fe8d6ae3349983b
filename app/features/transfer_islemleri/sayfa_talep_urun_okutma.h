#pragma once

#include "app/features/common/view/sayfa_urun_okutma.h"

class CubitForTransferTalep;

// The reading page of a transfer request: the lines are always a fulfilment, a single tap
// opens a line, its reading is always edited in the editor, and the shelf page lists the
// places of the source warehouse, where the goods are taken from.
class SayfaTalepUrunOkutma : public SayfaUrunOkutma
{
    Q_OBJECT

public:
    explicit SayfaTalepUrunOkutma(CubitForTransferTalep *holder);

    MyBarcodeReader *getBarcodeReader() const { return myBarcodeReader(); }

protected:
    QCoro::Task<> submitScan(QString text) override;
    void pickFound(QPointer<QWidget> context, const SimpleListableItem &item) override;
    QCoro::Task<> openLine(QWidget *context, qint64 satirReference, QString srcType) override;

private:
    QPointer<CubitForTransferTalep> m_flow;
};
