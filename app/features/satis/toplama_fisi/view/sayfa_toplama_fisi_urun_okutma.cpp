/*
 * Connects the shared scanning page to the picking slip's flow. Scans, picked products, line edits
 * and line clearing are passed to the flow, which does the work and holds the search result and
 * the field key that the page uses. A reading saved in the editor goes through readingSave to
 * onSaveButttonClick, and an accepted one starts a reload of the slip.
 */
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_urun_okutma.h"

#include "app/features/common/state/flow_product_search.h"
#include "app/features/satis/toplama_fisi/state/cubit_for_toplama_fisi.h"
#include "shared/base/app_error_handler.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/ui/controls/widget_util_for_buttons.h"

// holder must not be null, since it is read while the base is being built. The field key and the
// openedFromList flag are passed by address, so page and flow work on the same objects.
SayfaToplamaFisiUrunOkutma::SayfaToplamaFisiUrunOkutma(CubitForToplamaFisi *holder)
    : SayfaUrunOkutma(holder,
                      {.objectName = QStringLiteral("sayfaToplamaFisiUrunOkutma"),
                       .heading = QStringLiteral("TOPLAMA FİŞİ"),
                       .name = QStringLiteral("slip"),
                       .found = holder->productSearchResult,
                       .key = &holder->barcodeReaderKey,
                       .openedFromList = &holder->openedFromList,
                       .showReverseToggle = false,
                       .lineView = {.firstLineText = QStringLiteral("İlk satirdasın"),
                                    .lastLineText = QStringLiteral("Son satırdasın")}})
    , m_flow(holder)
{}

QCoro::Task<bool> SayfaToplamaFisiUrunOkutma::onSaveButttonClick(
        QPointer<CubitForToplamaFisi> holder,
        QPointer<QWidget> context,
        std::shared_ptr<FisSatiri> okuma,
        qint64 satirRef,
        qint64 fisRef)
{
    if (!holder)
        co_return false;
    const bool accepted = co_await holder->okumaSatiriniKaydet(context, okuma, satirRef, fisRef);
    // The flow may have gone during the await, so it is checked again. The reload is detached: the
    // editor gets its answer without waiting for it, and a refused reading starts no reload.
    if (accepted && holder)
        AppErrorHandler::detach(holder->toplamaFisiniYenile(context, satirRef),
                                QStringLiteral("slip reload after write"));
    co_return accepted;
}

FisSatiriGuncellemeEkrani::SaveCallback SayfaToplamaFisiUrunOkutma::readingSave(QWidget *context)
{
    QPointer<CubitForToplamaFisi> flow(m_flow);
    QPointer<QWidget> page(context);
    // The editor may call this long after it was made, so flow and page are kept as QPointers
    // rather than raw pointers.
    return [flow, page](std::shared_ptr<FisSatiri> okuma, qint64 satirRef, qint64 fisRef) {
        return onSaveButttonClick(flow, page, std::move(okuma), satirRef, fisRef);
    };
}

QCoro::Task<> SayfaToplamaFisiUrunOkutma::submitScan(QString text)
{
    return m_flow->onBarcodeReaderSubmit(this, text, 0);
}

void SayfaToplamaFisiUrunOkutma::pickFound(QPointer<QWidget> context,
                                           const SimpleListableItem &item)
{
    // A row without a reference goes on as 0. The product is read only when refusesPick, which is
    // also given the source warehouse, returns false.
    const qint64 chosen = item.reference.value_or(0);
    if (FlowProductSearch::refusesPick(
                *m_flow, *m_flow->productSearchResult, context, chosen, *m_flow->kaynakAmbar()))
        return;
    FlowProductSearch::readPicked(*m_flow, m_flow->barcodeReaderKey, context, chosen, 0, {});
}

QCoro::Task<> SayfaToplamaFisiUrunOkutma::openLine(QWidget *context,
                                                   qint64 satirReference,
                                                   QString srcType)
{
    // The empty function means that no callback is given for this line edit.
    const std::function<void(qint64)> none;
    return m_flow->callSatirGuncelleme(context, satirReference, none, srcType);
}

QCoro::Task<> SayfaToplamaFisiUrunOkutma::clearLine(QWidget *context, qint64 satirReference)
{
    return m_flow->toplamaFisiSatirTemizle(context, satirReference);
}

bool SayfaToplamaFisiUrunOkutma::refusesLine(QWidget *context, const FisSatiri &line)
{
    // True means refused, and the user has then already seen the line's own message; false lets
    // the action go on.
    if (!line.isDisabled())
        return false;
    m_flow->showMessage(context, line.getDisabledMsg(), MessageTypes::error);
    return true;
}

QWidget *SayfaToplamaFisiUrunOkutma::buildHeadingButton(QWidget *context)
{
    QPointer<CubitForToplamaFisi> flow(m_flow);
    QPointer<QWidget> page(context);
    return WidgetUtilForButtons::reloadButton([flow, page] {
        if (!flow)
            return;
        // No line is named here, unlike the reload after a write, which passes the saved line's
        // reference. The redraw below does not wait for the answer.
        AppErrorHandler::detach(flow->toplamaFisiniYenile(page),
                                QStringLiteral("slip reload button"));
        flow->refreshScreen();
    });
}

void SayfaToplamaFisiUrunOkutma::callonOkey()
{
    if (m_flow)
        m_flow->releaseOnLeave(true);
}
