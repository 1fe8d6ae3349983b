#pragma once

#include "app/features/common/view/sayfa_urun_okutma.h"

class CubitForSiparisKontrol;

// The scanning page of order control. No shelf place is asked anywhere, and a product picked
// from the found list leaves the field's text as it is.
class SayfaSiparisKontrolUrunOkutma : public SayfaUrunOkutma
{
    Q_OBJECT

public:
    explicit SayfaSiparisKontrolUrunOkutma(CubitForSiparisKontrol *holder);

protected:
    QCoro::Task<> submitScan(QString text) override;
    void pickFound(QPointer<QWidget> context, const SimpleListableItem &item) override;
    QCoro::Task<> openLine(QWidget *context, qint64 satirReference, QString srcType) override;

private:
    QPointer<CubitForSiparisKontrol> m_flow;
};
