/*
 * Ties the shared scanning page to the order control flow. The constructor describes the page to
 * its base, and the three overrides pass a scanned text, a product picked from the found list or
 * an opened line on to the flow, which does the work.
 */
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_urun_okutma.h"

#include "app/features/satis/siparis_kontrol/state/cubit_for_siparis_kontrol.h"

// The holder must not be null. The base gets pointers to the holder's own reader key and
// openedFromList, so page and flow work on the same two values and the holder has to outlive their
// use.
SayfaSiparisKontrolUrunOkutma::SayfaSiparisKontrolUrunOkutma(CubitForSiparisKontrol *holder)
    : SayfaUrunOkutma(holder,
                      {.objectName = QStringLiteral("sayfaSiparisKontrolUrunOkutma"),
                       .heading = QStringLiteral("SİPARİŞ KONTROL"),
                       .name = QStringLiteral("control"),
                       .found = holder->productSearchResult,
                       .key = &holder->barcodeReaderKey,
                       .openedFromList = &holder->openedFromList,
                       .lineView = {.firstLineText = QStringLiteral("ilk satırdasınız"),
                                    .lastLineText = QStringLiteral("son satırdasınız"),
                                    .shelfPlaces = false}})
    , m_flow(holder)
{}

QCoro::Task<> SayfaSiparisKontrolUrunOkutma::submitScan(QString text)
{
    return m_flow->onBarcodeReaderSubmit(text, 0);
}

void SayfaSiparisKontrolUrunOkutma::pickFound(QPointer<QWidget> context,
                                              const SimpleListableItem &item)
{
    // An item without a reference is passed on as 0.
    readFound(m_flow, context, item.reference.value_or(0));
}

QCoro::Task<> SayfaSiparisKontrolUrunOkutma::openLine(QWidget *context,
                                                      qint64 satirReference,
                                                      QString srcType)
{
    // A line opened here starts with an empty reading.
    const double miktar = 0.0;
    // An empty std::function: no callback goes along with the line.
    const std::function<void(qint64)> none;
    return m_flow->callSatirGuncelleme(context, satirReference, miktar, none, srcType);
}
