/*
 * Shows the scan field as the title and one of four bodies below it: the found products, the line
 * under edit, the line list, or a prompt to scan. Each build chooses the body anew from the flow's
 * state, with an enabled search result taking precedence over the lines. The field, editor and
 * list are kept in guarded pointers and reused between builds, while their callbacks pass scans,
 * choices and edits to the flow.
 */
#include "app/features/transfer_islemleri/sayfa_ambar_transferi_urun_arama.h"

#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/common/view/raf_bilgisi_ekleme_sayfasi.h"
#include "app/features/transfer_islemleri/cubit_for_ambar_transferi.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/page/my_navigator.h"
#include "shared/ui/page/widget_util_for_page.h"
#include "shared/ui/pictures/widget_util_for_images.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

SayfaAmbarTransferiUrunArama::SayfaAmbarTransferiUrunArama(CubitForAmbarTransferi *flow,
                                                           QWidget *parent)
    : PageForStdLojistikFisEdit(flow, parent)
    , m_flow(flow)
{
    setObjectName(QStringLiteral("sayfaAmbarTransferiUrunArama"));
    // The search result belongs to the flow and can outlive a page. Disabling it here keeps the
    // hits of an earlier search from covering the lines when the page opens.
    if (flow)
        flow->urunSearchResult->setAsDisabled();
}

QWidget *SayfaAmbarTransferiUrunArama::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *)
{
    QPointer<CubitForAmbarTransferi> flow(m_flow);
    if (!flow)
        return nullptr;
    // One field for the page's life: its last token and the messages shown on it stay.
    if (m_field)
        return m_field;
    // The field is tied to the flow's barcode key and search result. Its scans are submitted
    // without a context widget, unlike those of the route's scanner handler, which passes its
    // screen.
    m_field = WidgetUtilForTemelLojistikFisi::getUrunBarcodeReader(
            flow->barcodeKey, flow, flow->urunSearchResult, [flow](const QString &text) {
                if (flow)
                    flow->onBarcodeReaderSubmit(text);
            });
    return m_field;
}

QWidget *SayfaAmbarTransferiUrunArama::buildForPageContent(QWidget *context,
                                                           CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 6, 8, 0);
    column->setSpacing(6);
    if (!m_flow)
        return body;
    // The reading mode changes only the mark's text and colour here; the choice of body below does
    // not depend on it.
    const bool putAway = m_flow->fis().isAmbarTransferiOkumaModuYerlestirme();
    auto *headingRow = new QHBoxLayout;
    headingRow->addWidget(WidgetUtilForText::text(
            context, QStringLiteral("AMBAR TRANSFERİ"), {.textTemplate = TextTemplate::bold}));
    headingRow->addStretch(1);
    QWidget *mark = WidgetUtilForText::text(
            context,
            putAway ? QStringLiteral("Malzeme Yerleştirme") : QStringLiteral("Malzeme Toplama"),
            {.color = putAway ? QColor(0x7B, 0x1F, 0xA2) : QColor(0x15, 0x65, 0xC0),
             .textTemplate = TextTemplate::bold});
    mark->setObjectName(QStringLiteral("okumaModu"));
    headingRow->addWidget(mark);
    column->addLayout(headingRow);

    QPointer<CubitForAmbarTransferi> flow(m_flow);
    QPointer<QWidget> ctx(context);
    // Found products come before the lines. With 3 lines and an enabled result the products are
    // shown; once the result is disabled, the same 3 lines bring up the editor or the list.
    if (!m_flow->urunSearchResult->isDisabled) {
        column->addWidget(WidgetUtilForPage::verticalScroll(new ArananUrunListesi(
                                  m_flow->urunSearchResult,
                                  [flow, ctx](const SimpleListableItem &item) {
                                      if (flow)
                                          flow->onUrunSecildi(ctx, item);
                                  })),
                          1);
        return body;
    }
    // The line under edit is looked up only when the transfer has at least one line; with 0 lines
    // the scan prompt follows.
    if (m_flow->getSatirSayisi() > 0) {
        column->addWidget(buildFisIceginiGoster(context), 1);
        return body;
    }
    // The stretches of 1 above and 2 below divide the spare height, so 300 spare pixels put 100
    // over the picture and 200 under the text.
    column->addStretch(1);
    column->addWidget(WidgetUtilForImages::apiImage(QStringLiteral("anim_search.gif"),
                                                    {.maxWidth = 220, .maxHeight = 220}),
                      0,
                      Qt::AlignHCenter);
    column->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("Ürün okutunuz"),
                                              {.textTemplate = TextTemplate::title}),
                      0,
                      Qt::AlignHCenter);
    column->addStretch(2);
    return body;
}

// A line under edit takes the whole body; the list appears only when the flow has none. The caller
// has already checked m_flow, which is used here without a test.
QWidget *SayfaAmbarTransferiUrunArama::buildFisIceginiGoster(QWidget *context)
{
    QPointer<CubitForAmbarTransferi> flow(m_flow);
    QPointer<SayfaAmbarTransferiUrunArama> self(this);
    if (const std::shared_ptr<FisSatiri> line = m_flow->getSatirForEdit()) {
        FisSatiriGuncellemeEkrani::Params params;
        params.satir = line;
        params.fis = m_flow->state().fis;
        // One line alone: the arrows and the first and last notices do nothing.
        params.onNextSatir = [](std::shared_ptr<FisSatiri>) {
        };
        params.onPrevSatir = [](std::shared_ptr<FisSatiri>) {
        };
        params.onAtFirstSatir = [] {
        };
        params.onAtLastSatir = [] {
        };
        params.showRafYeri = true;
        // The editor may outlive this build and even the page, so both the page and the context
        // are guarded.
        params.onTapRafAdresi = [self, ctx = QPointer<QWidget>(context)] {
            if (self)
                self->openShelfPage(ctx);
        };
        // The pointers are compared, not the contents: the same line object keeps its editor and
        // whatever state that holds, while another line gets a new editor even if its values are
        // equal. A destroyed editor reads as null and is replaced as well.
        if (m_editor && m_editor->params().satir == line) {
            m_editor->setParams(std::move(params));
        } else {
            // An editor of another line stays with the old frame, which goes on its own.
            m_editor = new FisSatiriGuncellemeEkrani(std::move(params));
        }
        return m_editor;
    }
    // Only the pointer is dropped, the widget is not deleted here. The next edit then starts with
    // a fresh editor, even for the same line.
    m_editor = nullptr;
    FisSatirListesi::Params params;
    params.fis = m_flow->state().fis;
    // The order is stored in the flow and toggled by onReverse, so a newly created list starts in
    // the order last chosen.
    params.initialReversed = m_flow->linesReversed;
    params.showReverseToggle = true;
    params.onReverse = [flow] {
        if (flow)
            flow->linesReversed = !flow->linesReversed;
    };
    // The line is removed by its GUID, not its position, so the displayed order has no influence
    // on which one goes. A null line is ignored.
    params.onDelete = [flow](std::shared_ptr<FisSatiri> satir) {
        if (flow && satir)
            flow->removefisSatiriWithGuid(satir->getGuid());
    };
    const auto open = [flow, ctx = QPointer<QWidget>(context)](std::shared_ptr<FisSatiri> satir) {
        if (flow)
            AppErrorHandler::detach(flow->callSatirGuncelleme(ctx, std::move(satir)),
                                    QStringLiteral("satır"));
    };
    params.onSatirDoubleTap = open;
    // Uses the same detached call as a double tap and then redraws at once; the redraw does not
    // wait for the line update to finish.
    params.onEdit = [open, flow](std::shared_ptr<FisSatiri> satir, const QString &) {
        open(std::move(satir));
        if (flow)
            flow->refreshScreen();
    };
    // A living list takes the new parameters in place; a new one is made on the first build or
    // after the old one was destroyed.
    if (m_list) {
        m_list->setParams(std::move(params));
    } else {
        m_list = new FisSatirListesi(std::move(params));
    }
    return m_list;
}

void SayfaAmbarTransferiUrunArama::openShelfPage(QWidget *context)
{
    if (!m_flow || !context)
        return;
    MyNavigator *navigator = MyNavigator::of(context);
    if (!navigator)
        return;
    QPointer<CubitForAmbarTransferi> flow(m_flow);
    // The line is fixed when the shelf page opens, so the chosen place goes to this line even if
    // another one is under edit by then.
    const std::shared_ptr<FisSatiri> line = m_flow->getSatirForEdit();
    // The page is given the target warehouse, since false selects the target. A null place leaves
    // the line as it was, and a flow destroyed in the meantime makes the callback do nothing.
    navigator->pushPage(new RafBilgisiEklemeSayfasi(
            m_flow,
            [flow, line](std::shared_ptr<StokYeri> place) {
                if (flow && place)
                    flow->setYerlestirmeStokYeri(line, *place);
            },
            m_flow->getAmbar(false)));
}
