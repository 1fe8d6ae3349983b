#include "app/features/satis/siparis_topla/view/sayfa_siparis_urun_okutma.h"

#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/common/view/siparis_satiri_gorunumu.h"
#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/objects/erp/stok_yeri.h"
#include "shared/ui/my_barcode_reader.h"
#include "shared/ui/my_barcode_reader_util.h"
#include "shared/ui/my_navigator.h"
#include "shared/ui/widget_util_for_page.h"
#include "shared/ui/widget_util_for_text.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr auto kRafYeriBos = "Miktar Dolu İken Raf Yeri Boş Olamaz";

} // namespace

SayfaSiparisUrunOkutma::SayfaSiparisUrunOkutma(CubitForSiparisToplama *holder)
    : PageForStdLojistikFisEdit(holder)
    , m_flow(holder)
{
    setObjectName(QStringLiteral("sayfaSiparisUrunOkutma"));
    holder->productSearchResult->setAsDisabled();
    QPointer<CubitForSiparisToplama> flow(holder);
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
                                            QStringLiteral("order scan field"));
            });
    flow->barcodeReaderKey = m_reader;
    MyClock::after(0, this, [] { MyBarcodeReaderUtil::autoHideKeyboard(); });
}

QWidget *SayfaSiparisUrunOkutma::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *)
{
    return m_reader;
}

QWidget *SayfaSiparisUrunOkutma::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(WidgetUtilForText::text(
            context, QStringLiteral("SİPARİŞ TOPLA"), {.textTemplate = TextTemplate::boldPrimary}));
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

QWidget *SayfaSiparisUrunOkutma::buildProducts(QWidget *context)
{
    QPointer<CubitForSiparisToplama> flow(m_flow);
    QPointer<QWidget> page(context);
    return WidgetUtilForPage::verticalScroll(new ArananUrunListesi(
            m_flow->productSearchResult, [flow, page](const SimpleListableItem &item) {
                if (!flow)
                    return;
                const std::shared_ptr<FisSatiri> line = flow->getSatirForEdit();
                const auto reading = line ? line->getKarsilamaSatiriForEdit(true) : nullptr;
                const qint64 chosen = item.reference.value_or(0);
                if (flow->isSatirDuzenleniyor() && reading && reading->getUrunRef() != chosen
                    && flow->getAmbar()->requiredRafYeriSelection == true && line->miktar > 0
                    && page) {
                    flow->showMessage(page,
                                      QString::fromUtf8(kRafYeriBos) + QLatin1Char('!'),
                                      MessageTypes::error);
                    flow->productSearchResult->clear();
                    flow->refreshScreen();
                    return;
                }
                MyBarcodeReaderUtil::clearTextField(flow->barcodeReaderKey);
                AppErrorHandler::detach(
                        [](QPointer<CubitForSiparisToplama> h,
                           QPointer<QWidget> c,
                           qint64 reference) -> QCoro::Task<> {
                            if (!h)
                                co_return;
                            co_await h->callUrunOkutma(c, reference, 0);
                            if (h)
                                h->refreshScreen();
                        }(flow, page, chosen),
                        QStringLiteral("found product"));
            }));
}

QWidget *SayfaSiparisUrunOkutma::buildLines(QWidget *)
{
    QPointer<CubitForSiparisToplama> flow(m_flow);
    QPointer<QWidget> page(this);
    FisSatirListesi::Params params{
            .fis = m_flow->state().fis,
            .siparisModu = m_flow->fis().fisKarsilama,
            .initialReversed = m_flow->linesReversed,
            .onDelete =
                    [flow](std::shared_ptr<FisSatiri> line) {
                        if (flow)
                            AppErrorHandler::detach(
                                    flow->callKarsilamaSatirlariniTemizle(line->reference),
                                    QStringLiteral("line readings"));
                    },
            .onEdit =
                    [flow, page](std::shared_ptr<FisSatiri> line, const QString &srcType) {
                        if (flow)
                            AppErrorHandler::detach(
                                    flow->callSatirGuncelleme(page, line->reference, {}, srcType),
                                    QStringLiteral("line edit"));
                    },
            .onSatirDoubleTap =
                    [flow, page](std::shared_ptr<FisSatiri> line) {
                        if (flow)
                            AppErrorHandler::detach(
                                    flow->callSatirGuncelleme(page, line->reference),
                                    QStringLiteral("line open"));
                    },
            .onReverse =
                    [flow] {
                        if (flow)
                            flow->linesReversed = !flow->linesReversed;
                    },
            .showReverseToggle = true,
    };
    if (m_lineList) {
        m_lineList->setParams(std::move(params));
    } else {
        m_lineList = new FisSatirListesi(std::move(params));
    }
    return m_lineList;
}

QWidget *SayfaSiparisUrunOkutma::buildLineView(QWidget *context,
                                               const std::shared_ptr<FisSatiri> &line)
{
    SiparisSatiriGorunumu::Options options;
    options.firstLineText = QStringLiteral("ilk satirdasın");
    options.lastLineText = QStringLiteral("son satırdasın");
    return SiparisSatiriGorunumu::build(
            context, m_flow, line, &m_flow->openedFromList, m_editor, std::move(options));
}

void SayfaSiparisUrunOkutma::callonOkey()
{
    if (m_flow)
        m_flow->releaseOnLeave();
}
