#include "app/features/transfer_islemleri/sayfa_talep_urun_okutma.h"

#include "app/features/transfer_islemleri/cubit_for_transfer_talep.h"

SayfaTalepUrunOkutma::SayfaTalepUrunOkutma(CubitForTransferTalep *holder)
    : SayfaUrunOkutma(holder,
                      {.objectName = QStringLiteral("sayfaTalepUrunOkutma"),
                       .heading = QStringLiteral("TALEP KARŞILAMA"),
                       .name = QStringLiteral("request"),
                       .found = holder->productSearchResult,
                       .key = &holder->barcodeReaderKey,
                       .alwaysFulfilment = true,
                       .openOnTap = true,
                       .lineView = {.firstLineText = QStringLiteral("ilk satirdasın"),
                                    .lastLineText = QStringLiteral("son satırdasın"),
                                    .shelvesOfSource = true}})
    , m_flow(holder)
{}

QCoro::Task<> SayfaTalepUrunOkutma::submitScan(QString text)
{
    return m_flow->onBarcodeReaderSubmit(this, text, 0);
}

void SayfaTalepUrunOkutma::pickFound(QPointer<QWidget> context, const SimpleListableItem &item)
{
    m_flow->onUrunSecildi(context, item);
}

QCoro::Task<> SayfaTalepUrunOkutma::openLine(QWidget *context,
                                             qint64 satirReference,
                                             QString srcType)
{
    const std::function<void(qint64)> none;
    return m_flow->callSatirGuncelleme(context, satirReference, none, srcType);
}
