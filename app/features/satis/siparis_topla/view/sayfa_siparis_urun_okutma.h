#pragma once

#include "app/features/common/view/sayfa_urun_okutma.h"

class CubitForSiparisToplama;

// The scanning page of order picking. A product picked from the found list while the line
// under edit has a quantity in a warehouse that requires shelf places must be the product of
// its reading.
class SayfaSiparisUrunOkutma : public SayfaUrunOkutma
{
    Q_OBJECT

public:
    explicit SayfaSiparisUrunOkutma(CubitForSiparisToplama *holder);

protected:
    QCoro::Task<> submitScan(QString text) override;
    void pickFound(QPointer<QWidget> context, const SimpleListableItem &item) override;
    QCoro::Task<> openLine(QWidget *context, qint64 satirReference, QString srcType) override;
    void callonOkey() override;

private:
    QPointer<CubitForSiparisToplama> m_flow;
};
