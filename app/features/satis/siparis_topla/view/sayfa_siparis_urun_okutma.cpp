/*
 * Lets the user read products against the order's lines with the scanner. Scans, opened lines and
 * the release go straight to the flow, and the page works on the flow's own search result, reader
 * key and list flag. The rule it adds is in pickFound, which refuses another product while the
 * edited line has a quantity and the warehouse demands a shelf.
 */
#include "app/features/satis/siparis_topla/view/sayfa_siparis_urun_okutma.h"

#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"
#include "shared/objects/erp/fis_satiri.h"

namespace {

constexpr auto kRafYeriBos = "Miktar Dolu İken Raf Yeri Boş Olamaz";

} // namespace

// holder must not be null and must outlive the use of key and openedFromList, which are passed by
// address.
SayfaSiparisUrunOkutma::SayfaSiparisUrunOkutma(CubitForSiparisToplama *holder)
    : SayfaUrunOkutma(holder,
                      {.objectName = QStringLiteral("sayfaSiparisUrunOkutma"),
                       .heading = QStringLiteral("SİPARİŞ TOPLA"),
                       .name = QStringLiteral("order"),
                       .found = holder->productSearchResult,
                       .key = &holder->barcodeReaderKey,
                       .openedFromList = &holder->openedFromList,
                       .lineView = {.firstLineText = QStringLiteral("ilk satirdasın"),
                                    .lastLineText = QStringLiteral("son satırdasın")}})
    , m_flow(holder)
{}

QCoro::Task<> SayfaSiparisUrunOkutma::submitScan(QString text)
{
    return m_flow->onBarcodeReaderSubmit(this, text, 0);
}

void SayfaSiparisUrunOkutma::pickFound(QPointer<QWidget> context, const SimpleListableItem &item)
{
    const std::shared_ptr<FisSatiri> line = m_flow->getSatirForEdit();
    const auto reading = line ? line->getKarsilamaSatiriForEdit(true) : nullptr;
    const qint64 chosen = item.reference.value_or(0);
    // With a reading of product 12, a line quantity of 4 and a warehouse that demands a shelf,
    // choosing 15 shows the message and reads nothing, while choosing 12 goes on to readFound.
    if (m_flow->isSatirDuzenleniyor() && reading && reading->getUrunRef() != chosen
        && m_flow->getAmbar()->requiredRafYeriSelection == true && line->miktar > 0 && context) {
        m_flow->showMessage(
                context, QString::fromUtf8(kRafYeriBos) + QLatin1Char('!'), MessageTypes::error);
        // Emptied before the refresh, so the redraw no longer offers the refused product.
        m_flow->productSearchResult->clear();
        m_flow->refreshScreen();
        return;
    }
    MyBarcodeReaderUtil::clearTextField(m_flow->barcodeReaderKey);
    readFound(m_flow, context, chosen);
}

QCoro::Task<> SayfaSiparisUrunOkutma::openLine(QWidget *context,
                                               qint64 satirReference,
                                               QString srcType)
{
    const std::function<void(qint64)> none;
    return m_flow->callSatirGuncelleme(context, satirReference, none, srcType);
}

void SayfaSiparisUrunOkutma::callonOkey()
{
    if (m_flow)
        m_flow->releaseOnLeave();
}
