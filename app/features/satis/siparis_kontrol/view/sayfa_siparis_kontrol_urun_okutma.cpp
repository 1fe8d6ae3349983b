#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_urun_okutma.h"

#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/satis/siparis_kontrol/state/cubit_for_siparis_kontrol.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/ui/my_barcode_reader_util.h"
#include "shared/ui/widget_util_for_page.h"
#include "shared/ui/widget_util_for_text.h"

#include <QScrollArea>
#include <QVBoxLayout>

SayfaSiparisKontrolUrunOkutma::SayfaSiparisKontrolUrunOkutma(CubitForSiparisKontrol *holder)
    : PageForStdLojistikFisEdit(holder)
    , m_flow(holder)
{
    setObjectName(QStringLiteral("sayfaSiparisKontrolUrunOkutma"));
    // The page opens on the lines, not on an earlier search.
    holder->productSearchResult->setAsDisabled();
    QPointer<CubitForSiparisKontrol> flow(holder);
    WidgetUtilForTemelLojistikFisi::getBarcodeReader(
            m_reader,
            [flow](MyBarcodeReader *) {
                if (!flow)
                    return;
                flow->productSearchResult->setAsDisabled();
                flow->refreshScreen();
            },
            [flow](const QString &text, MyBarcodeReader *) {
                if (flow)
                    AppErrorHandler::detach(flow->onBarcodeReaderSubmit(text, 0),
                                            QStringLiteral("control scan field"));
            });
    holder->barcodeReaderKey = m_reader;
    MyClock::after(0, this, [] { MyBarcodeReaderUtil::autoHideKeyboard(); });
}

QWidget *SayfaSiparisKontrolUrunOkutma::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *)
{
    return m_reader;
}

QWidget *SayfaSiparisKontrolUrunOkutma::buildForPageContent(QWidget *context,
                                                            CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("SİPARİŞ KONTROL"),
                                              {.textTemplate = TextTemplate::boldPrimary}));
    if (!m_flow)
        return body;
    QWidget *content = nullptr;
    if (!m_flow->productSearchResult->isDisabled)
        content = buildProducts(context);
    else if (const auto line = m_flow->getSatirForEdit(); line && m_flow->isSatirDuzenleniyor())
        content = buildLineView(context, line);
    else
        content = buildLines();
    column->addWidget(content, 1);
    return body;
}

QWidget *SayfaSiparisKontrolUrunOkutma::buildProducts(QWidget *context)
{
    QPointer<CubitForSiparisKontrol> flow(m_flow);
    QPointer<QWidget> page(context);
    // The choice leaves the field's text as it is.
    return WidgetUtilForPage::verticalScroll(new ArananUrunListesi(
            m_flow->productSearchResult, [flow, page](const SimpleListableItem &item) {
                if (!flow)
                    return;
                AppErrorHandler::detach(
                        [](QPointer<CubitForSiparisKontrol> h,
                           QPointer<QWidget> c,
                           qint64 reference) -> QCoro::Task<> {
                            if (!h)
                                co_return;
                            co_await h->callUrunOkutma(c, reference, 0);
                            if (h)
                                h->refreshScreen();
                        }(flow, page, item.reference.value_or(0)),
                        QStringLiteral("found product"));
            }));
}

QWidget *SayfaSiparisKontrolUrunOkutma::buildLines()
{
    QPointer<CubitForSiparisKontrol> flow(m_flow);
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
                                    flow->callSatirGuncelleme(
                                            page, line->reference, 0.0, [](qint64) {}, srcType),
                                    QStringLiteral("line edit"));
                    },
            .onSatirDoubleTap =
                    [flow, page](std::shared_ptr<FisSatiri> line) {
                        if (flow)
                            AppErrorHandler::detach(
                                    flow->callSatirGuncelleme(
                                            page, line->reference, 0.0, [](qint64) {}),
                                    QStringLiteral("line open"));
                    },
            .onReverse =
                    [flow] {
                        if (flow)
                            flow->linesReversed = !flow->linesReversed;
                    },
            .showReverseToggle = true,
    };
    if (m_lineList)
        m_lineList->setParams(std::move(params));
    else
        m_lineList = new FisSatirListesi(std::move(params));
    return m_lineList;
}

QWidget *SayfaSiparisKontrolUrunOkutma::buildLineView(QWidget *context,
                                                      const std::shared_ptr<FisSatiri> &line)
{
    QPointer<CubitForSiparisKontrol> flow(m_flow);
    QPointer<QWidget> page(context);
    const auto toLine = [flow, page](std::shared_ptr<FisSatiri> next) {
        if (flow && next)
            AppErrorHandler::detach(flow->callSatirGuncelleme(page, next->reference, 0.0),
                                    QStringLiteral("next line"));
    };
    SiparisIcerigiOptions options;
    options.editor = m_flow->openedFromList ? nullptr : m_editor;
    QWidget *view = WidgetUtilForTemelLojistikFisi::buildSiparisIceriginiGoster(
            context,
            line,
            m_flow->state().fis,
            m_flow->openedFromList,
            toLine,
            toLine,
            LupradinApplication::getLupradinApp().autoNavigateForProducts,
            [flow, page] {
                if (flow)
                    flow->showMessage(page, QStringLiteral("ilk satırdasınız"), MessageTypes::info);
            },
            [flow, page] {
                if (flow)
                    flow->showMessage(page, QStringLiteral("son satırdasınız"), MessageTypes::info);
            },
            [flow](std::shared_ptr<FisSatiri>) {
                if (!flow)
                    return;
                flow->openedFromList = false;
                flow->refreshScreen();
            },
            [flow] {
                if (!flow)
                    return;
                flow->fis().clearSatirDuzenleme();
                flow->refreshScreen();
            },
            false,
            std::move(options));
    if (auto *editor = qobject_cast<FisSatiriGuncellemeEkrani *>(view))
        m_editor = editor;
    return view;
}
