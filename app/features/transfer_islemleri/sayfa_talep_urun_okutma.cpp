#include "app/features/transfer_islemleri/sayfa_talep_urun_okutma.h"

#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/common/view/raf_bilgisi_ekleme_sayfasi.h"
#include "app/features/transfer_islemleri/cubit_for_transfer_talep.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/objects/erp/stok_yeri.h"
#include "shared/ui/my_barcode_reader_util.h"
#include "shared/ui/my_navigator.h"
#include "shared/ui/widget_util_for_page.h"
#include "shared/ui/widget_util_for_text.h"

#include <QScrollArea>
#include <QVBoxLayout>

SayfaTalepUrunOkutma::SayfaTalepUrunOkutma(CubitForTransferTalep *holder)
    : PageForStdLojistikFisEdit(holder)
    , m_flow(holder)
{
    setObjectName(QStringLiteral("sayfaTalepUrunOkutma"));
    holder->productSearchResult->setAsDisabled();
    QPointer<CubitForTransferTalep> flow(holder);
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
                                            QStringLiteral("request scan field"));
            });
    holder->barcodeReaderKey = m_reader;
    MyClock::after(0, this, [] { MyBarcodeReaderUtil::autoHideKeyboard(); });
}

QWidget *SayfaTalepUrunOkutma::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *)
{
    return m_reader;
}

QWidget *SayfaTalepUrunOkutma::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("TALEP KARŞILAMA"),
                                              {.textTemplate = TextTemplate::boldPrimary}));
    if (!m_flow)
        return body;
    QWidget *content = nullptr;
    if (!m_flow->productSearchResult->isDisabled)
        content = buildProducts(context);
    else if (const auto line = m_flow->getSatirForEdit(); line && m_flow->isSatirDuzenleniyor())
        content = buildSiparisIceriginiGoster(context, line);
    else
        content = buildLines();
    column->addWidget(content, 1);
    return body;
}

QWidget *SayfaTalepUrunOkutma::buildProducts(QWidget *context)
{
    QPointer<CubitForTransferTalep> flow(m_flow);
    QPointer<QWidget> page(context);
    return WidgetUtilForPage::verticalScroll(new ArananUrunListesi(
            m_flow->productSearchResult, [flow, page](const SimpleListableItem &item) {
                if (flow)
                    flow->onUrunSecildi(page, item);
            }));
}

QWidget *SayfaTalepUrunOkutma::buildLines()
{
    QPointer<CubitForTransferTalep> flow(m_flow);
    QPointer<QWidget> page(this);
    FisSatirListesi::Params params{
            .fis = m_flow->state().fis,
            .siparisModu = true,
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
            // A tap opens the line here.
            .onSatirTap =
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
    if (m_lineList)
        m_lineList->setParams(std::move(params));
    else
        m_lineList = new FisSatirListesi(std::move(params));
    return m_lineList;
}

QWidget *SayfaTalepUrunOkutma::buildSiparisIceriginiGoster(QWidget *context,
                                                           const std::shared_ptr<FisSatiri> &line)
{
    QPointer<CubitForTransferTalep> flow(m_flow);
    QPointer<QWidget> page(context);
    // The arrows ask the shelf rule of the signed-in warehouse, as the login data has it.
    const auto toLine = [flow, page](std::shared_ptr<FisSatiri> next) {
        if (!flow || !next)
            return;
        const auto &login = KavrentoApplication::getApp().loginData;
        const auto ambar = login.warehouse ? login.warehouse : std::make_shared<Ambar>();
        if (flow->refusesForShelf(page, *ambar))
            return;
        AppErrorHandler::detach(flow->callSatirGuncelleme(page, next->reference),
                                QStringLiteral("next line"));
    };
    SiparisIcerigiOptions options;
    options.onTapRafAdresi = [flow] {
        if (!flow)
            return;
        QPointer<CubitForTransferTalep> h(flow);
        // The goods are taken from the source warehouse: its places are the ones to pick.
        auto *shelf = new RafBilgisiEklemeSayfasi(
                flow,
                [h](std::shared_ptr<StokYeri> place) {
                    if (!h || !place)
                        return;
                    if (const auto edited = h->getSatirForEdit()) {
                        if (const auto reading = edited->getKarsilamaSatiriForEdit(true))
                            reading->setRafYeriForKarsilama(place->reference, place->code);
                    }
                    h->refreshScreen();
                },
                flow->getAmbar(true));
        if (MyNavigator *navigator = KavrentoApplication::getApp().navigator())
            navigator->pushPage(shelf);
    };
    options.editor = m_editor;
    QWidget *view = WidgetUtilForTemelLojistikFisi::buildSiparisIceriginiGoster(
            context,
            line,
            m_flow->state().fis,
            false,
            toLine,
            toLine,
            LupradinApplication::getLupradinApp().autoNavigateForProducts,
            [flow, page] {
                if (flow)
                    flow->showMessage(page, QStringLiteral("ilk satirdasın"), MessageTypes::info);
            },
            [flow, page] {
                if (flow)
                    flow->showMessage(page, QStringLiteral("son satırdasın"), MessageTypes::info);
            },
            [flow](std::shared_ptr<FisSatiri>) {
                if (flow)
                    flow->refreshScreen();
            },
            [flow, page] {
                if (!flow)
                    return;
                const auto edited = flow->getSatirForEdit();
                const auto reading = edited ? edited->getKarsilamaSatiriForEdit(true) : nullptr;
                if (reading && reading->miktar > 0 && reading->karsilananStokYeri->reference == 0
                    && flow->refusesForShelf(page, *flow->getAmbar(true)))
                    return;
                flow->clearSatirDuzenleme();
                flow->clearAllSatirKarsilamaSatirGuid();
                flow->refreshScreen();
            },
            true,
            std::move(options));
    if (auto *editor = qobject_cast<FisSatiriGuncellemeEkrani *>(view))
        m_editor = editor;
    return view;
}
