#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_urun_okutma.h"

#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/common/state/flow_product_search.h"
#include "app/features/common/view/siparis_satiri_gorunumu.h"
#include "app/features/satis/toplama_fisi/state/cubit_for_toplama_fisi.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/objects/erp/stok_yeri.h"
#include "shared/ui/my_barcode_reader_util.h"
#include "shared/ui/my_navigator.h"
#include "shared/ui/widget_util_for_buttons.h"
#include "shared/ui/widget_util_for_page.h"
#include "shared/ui/widget_util_for_text.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using H = CubitForToplamaFisi;

// A disabled line answers every action with its message.
bool refusedAsDisabled(H *flow, QWidget *context, const FisSatiri &line)
{
    if (!line.isDisabled())
        return false;
    flow->showMessage(context, line.getDisabledMsg(), MessageTypes::error);
    return true;
}

} // namespace

SayfaToplamaFisiUrunOkutma::SayfaToplamaFisiUrunOkutma(CubitForToplamaFisi *holder)
    : PageForStdLojistikFisEdit(holder)
    , m_flow(holder)
{
    setObjectName(QStringLiteral("sayfaToplamaFisiUrunOkutma"));
    holder->productSearchResult->setAsDisabled();
    QPointer<CubitForToplamaFisi> flow(holder);
    QPointer<QWidget> self(this);
    WidgetUtilForTemelLojistikFisi::getBarcodeReader(
            m_reader,
            [flow](MyBarcodeReader *) {
                if (!flow)
                    return;
                flow->productSearchResult->setAsDisabled();
                flow->refreshScreen();
            },
            [flow, self](const QString &text, MyBarcodeReader *) {
                if (flow)
                    AppErrorHandler::detach(flow->onBarcodeReaderSubmit(self, text, 0),
                                            QStringLiteral("slip scan field"));
            });
    flow->barcodeReaderKey = m_reader;
    MyClock::after(0, this, [] { MyBarcodeReaderUtil::autoHideKeyboard(); });
}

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
    if (accepted && holder)
        AppErrorHandler::detach(holder->toplamaFisiniYenile(context, satirRef),
                                QStringLiteral("slip reload after write"));
    co_return accepted;
}

QWidget *SayfaToplamaFisiUrunOkutma::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *)
{
    return m_reader;
}

QWidget *SayfaToplamaFisiUrunOkutma::buildForPageContent(QWidget *context,
                                                         CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(4, 4, 4, 4);
    auto *heading = new QHBoxLayout;
    QPointer<CubitForToplamaFisi> flow(m_flow);
    QPointer<QWidget> page(context);
    heading->addWidget(WidgetUtilForButtons::reloadButton([flow, page] {
        if (!flow)
            return;
        AppErrorHandler::detach(flow->toplamaFisiniYenile(page),
                                QStringLiteral("slip reload button"));
        flow->refreshScreen();
    }));
    heading->addWidget(WidgetUtilForText::text(context,
                                               QStringLiteral("TOPLAMA FİŞİ"),
                                               {.textTemplate = TextTemplate::boldPrimary}),
                       1);
    column->addLayout(heading);
    if (!m_flow)
        return body;
    QWidget *content = nullptr;
    if (!m_flow->productSearchResult->isDisabled) {
        content = buildProducts(context);
    } else if (const auto line = m_flow->getSatirForEdit(); line && m_flow->isSatirDuzenleniyor()) {
        content = buildLineView(context, line);
    } else {
        content = buildLines(context);
    }
    column->addWidget(content, 1);
    return body;
}

QWidget *SayfaToplamaFisiUrunOkutma::buildProducts(QWidget *context)
{
    QPointer<CubitForToplamaFisi> flow(m_flow);
    QPointer<QWidget> page(context);
    return WidgetUtilForPage::verticalScroll(new ArananUrunListesi(
            m_flow->productSearchResult, [flow, page](const SimpleListableItem &item) {
                if (!flow)
                    return;
                const qint64 chosen = item.reference.value_or(0);
                if (FlowProductSearch::refusesPick(
                            *flow, *flow->productSearchResult, page, chosen, *flow->kaynakAmbar()))
                    return;
                FlowProductSearch::readPicked(*flow, flow->barcodeReaderKey, page, chosen, 0, {});
            }));
}

QWidget *SayfaToplamaFisiUrunOkutma::buildLines(QWidget *)
{
    QPointer<CubitForToplamaFisi> flow(m_flow);
    QPointer<QWidget> page(this);
    FisSatirListesi::Params params{
            .fis = m_flow->state().fis,
            .siparisModu = m_flow->fis().fisKarsilama,
            .initialReversed = m_flow->linesReversed,
            .onDelete =
                    [flow, page](std::shared_ptr<FisSatiri> line) {
                        if (!flow || refusedAsDisabled(flow, page, *line))
                            return;
                        AppErrorHandler::detach(
                                flow->toplamaFisiSatirTemizle(page, line->reference),
                                QStringLiteral("slip line clear"));
                    },
            .onEdit =
                    [flow, page](std::shared_ptr<FisSatiri> line, const QString &) {
                        if (!flow || refusedAsDisabled(flow, page, *line))
                            return;
                        AppErrorHandler::detach(
                                flow->callSatirGuncelleme(
                                        page, line->reference, {}, QStringLiteral("list")),
                                QStringLiteral("slip line readings"));
                    },
            .onSatirDoubleTap =
                    [flow, page](std::shared_ptr<FisSatiri> line) {
                        if (!flow || refusedAsDisabled(flow, page, *line))
                            return;
                        AppErrorHandler::detach(flow->callSatirGuncelleme(page, line->reference),
                                                QStringLiteral("slip line open"));
                    },
            .onReverse =
                    [flow] {
                        if (flow)
                            flow->linesReversed = !flow->linesReversed;
                    },
            .showReverseToggle = false,
    };
    if (m_lineList) {
        m_lineList->setParams(std::move(params));
    } else {
        m_lineList = new FisSatirListesi(std::move(params));
    }
    return m_lineList;
}

QWidget *SayfaToplamaFisiUrunOkutma::buildLineView(QWidget *context,
                                                   const std::shared_ptr<FisSatiri> &line)
{
    SiparisSatiriGorunumu::Options options;
    options.firstLineText = QStringLiteral("İlk satirdasın");
    options.lastLineText = QStringLiteral("Son satırdasın");
    QPointer<CubitForToplamaFisi> flow(m_flow);
    QPointer<QWidget> page(context);
    options.onSaveBtnClick
            = [flow, page](std::shared_ptr<FisSatiri> okuma, qint64 satirRef, qint64 fisRef) {
                  return onSaveButttonClick(flow, page, std::move(okuma), satirRef, fisRef);
              };
    return SiparisSatiriGorunumu::build(
            context, m_flow, line, &m_flow->openedFromList, m_editor, std::move(options));
}

void SayfaToplamaFisiUrunOkutma::callonOkey()
{
    if (m_flow)
        m_flow->releaseOnLeave(true);
}
