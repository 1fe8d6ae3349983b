/*
 * Builds a page whose content follows the flow's state: the found products while the search result
 * is enabled, otherwise the line editor or the line list when the document has lines, otherwise a
 * picture asking for a scan. The field, the editor and the list are reused for as long as they
 * live, and the last two get fresh parameters on each build that shows them. What the user does
 * goes back to the flow through callbacks that check a guarded pointer first.
 */
#include "app/features/common/view/sayfa_fis_olusturma_urun_arama.h"

#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/common/state/cubit_for_fis_olusturma.h"
#include "app/features/common/view/raf_bilgisi_ekleme_sayfasi.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/page/widget_util_for_page.h"
#include "shared/ui/pictures/widget_util_for_images.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"
#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"

#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

SayfaFisOlusturmaUrunArama::SayfaFisOlusturmaUrunArama(CubitForFisOlusturma *flow,
                                                       Options options,
                                                       QWidget *parent)
    : PageForStdLojistikFisEdit(flow, parent)
    , m_flow(flow)
    , m_options(std::move(options))
{
    // A result left enabled by earlier work would take precedence over the lines in
    // buildForPageContent, which tests isDisabled first.
    if (flow)
        flow->urunSearchResult->setAsDisabled();
    QTimer::singleShot(0, this, [] { MyBarcodeReaderUtil::autoHideKeyboard(); });
}

MyBarcodeReader *SayfaFisOlusturmaUrunArama::field() const
{
    return m_field;
}

FisSatiriGuncellemeEkrani *SayfaFisOlusturmaUrunArama::editor() const
{
    return m_editor;
}

FisSatirListesi *SayfaFisOlusturmaUrunArama::lineList() const
{
    return m_list;
}

QWidget *SayfaFisOlusturmaUrunArama::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *)
{
    // An existing field is returned untouched, so a rebuild does not lose typed text. With neither
    // a field nor a flow the result is null.
    if (m_field || !m_flow)
        return m_field;
    QPointer<CubitForFisOlusturma> flow(m_flow);
    m_field = WidgetUtilForTemelLojistikFisi::getUrunBarcodeReader(
            m_flow->barcodeKey, m_flow, m_flow->urunSearchResult, [flow](const QString &text) {
                if (flow)
                    flow->submitCode(text);
            });
    return m_field;
}

QWidget *SayfaFisOlusturmaUrunArama::buildForPageContent(QWidget *context,
                                                         CubitForLojistikFisiEdit *holder)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    if (!m_options.heading.isEmpty()) {
        QWidget *heading = WidgetUtilForText::text(
                context, m_options.heading, {.textTemplate = TextTemplate::boldPrimary});
        heading->setObjectName(QStringLiteral("heading"));
        column->addWidget(heading);
    }
    if (!m_flow)
        return body;
    // The order of these tests sets the priority: an enabled search covers the lines, even if it
    // found nothing, until the result is disabled again.
    if (!m_flow->urunSearchResult->isDisabled) {
        QPointer<CubitForFisOlusturma> flow(m_flow);
        QPointer<QWidget> screen(context);
        column->addWidget(WidgetUtilForPage::verticalScroll(new ArananUrunListesi(
                                  m_flow->urunSearchResult,
                                  [flow, screen](const SimpleListableItem &item) {
                                      if (flow)
                                          flow->onUrunSecildi(screen, item);
                                  })),
                          1);
    } else if (holder->getSatirSayisi() > 0) {
        // Both conditions are needed, since the editor is built around the line from
        // getSatirForEdit. Editing mode without a line falls through to the list.
        if (m_flow->isSatirDuzenleniyor() && m_flow->getSatirForEdit())
            column->addWidget(buildEditor(context), 1);
        else
            column->addWidget(buildLineList(), 1);
    } else {
        QList<QWidget *> elements;
        WidgetUtilForImages::apiImageForSearch(context, elements, QStringLiteral("Ürün okutunuz"));
        for (QWidget *element : std::as_const(elements))
            column->addWidget(element, 0, Qt::AlignHCenter);
        column->addStretch(1);
    }
    return body;
}

QWidget *SayfaFisOlusturmaUrunArama::buildEditor(QWidget *context)
{
    QPointer<CubitForFisOlusturma> flow(m_flow);
    QPointer<QWidget> screen(context);
    // One handler serves both directions, because the editor passes in the line to open. The
    // coroutine is detached, as a callback cannot await it.
    const auto open = [flow, screen](std::shared_ptr<FisSatiri> line) {
        if (flow)
            AppErrorHandler::detach(flow->callSatirGuncelleme(screen, std::move(line)),
                                    QStringLiteral("callSatirGuncelleme"));
    };
    // Binds a text and returns the handler, so the messages for the first and the last line share
    // one body.
    const auto info = [flow, screen](const QString &text) {
        return [flow, screen, text] {
            if (flow)
                flow->showMessage(screen, text, MessageTypes::info);
        };
    };
    // Held as a shared pointer and captured by value in the shelf callbacks below, so the line
    // stays alive while the place page is open.
    const std::shared_ptr<FisSatiri> line = m_flow->getSatirForEdit();
    FisSatiriGuncellemeEkrani::Params params;
    params.satir = line;
    params.fis = m_flow->state().fis;
    params.editMode = m_options.editModeAtStart;
    params.onNextSatir = open;
    params.onPrevSatir = open;
    params.onAtFirstSatir = info(m_options.atFirstLine);
    params.onAtLastSatir = info(m_options.atLastLine);
    // "Kaydet" leaves the line as the back arrow does, under the same shelf rule.
    params.onEditDone = [flow, screen] {
        if (flow)
            AppErrorHandler::detach(flow->onGoBack(screen), QStringLiteral("onGoBack"));
    };
    params.autoNextOnSave = m_options.autoNextOnSave;
    params.showRafYeri = m_options.showRafYeri;
    if (m_options.showRafYeri) {
        // The place goes on the line this editor was built for.
        params.onTapRafAdresi = [flow, screen, line] {
            if (!flow)
                return;
            auto *page = new RafBilgisiEklemeSayfasi(
                    flow,
                    [flow, line](std::shared_ptr<StokYeri> place) {
                        // Without a place, or once the flow is gone, the line keeps the place it
                        // had.
                        if (flow && place)
                            flow->setStokYeri(line, *place);
                    },
                    flow->kuralAmbari());
            RawKeyboardListenerForApp::pushNewPage(screen, {}, {}, page);
        };
    }
    // A surviving editor takes the new parameters instead of being replaced. m_editor turns null
    // by itself when Qt deletes the widget, and the next build then creates another one.
    if (m_editor)
        m_editor->setParams(std::move(params));
    else
        m_editor = new FisSatiriGuncellemeEkrani(std::move(params));
    return m_editor;
}

QWidget *SayfaFisOlusturmaUrunArama::buildLineList()
{
    QPointer<CubitForFisOlusturma> flow(m_flow);
    // The page itself serves as the screen for the opened line, since this method is given no
    // context.
    QPointer<SayfaFisOlusturmaUrunArama> self(this);
    const auto open = [flow, self](std::shared_ptr<FisSatiri> line) {
        if (flow)
            AppErrorHandler::detach(flow->callSatirGuncelleme(self, std::move(line)),
                                    QStringLiteral("callSatirGuncelleme"));
    };
    FisSatirListesi::Params params;
    params.fis = m_flow->state().fis;
    params.onDelete = [flow](std::shared_ptr<FisSatiri> line) {
        // The line is found again by its guid, so the removal does not depend on its position in
        // the list.
        if (flow && line)
            flow->removefisSatiriWithGuid(line->getGuid());
    };
    // The text argument is dropped, so an edit and a double tap open the line in the same way.
    params.onEdit = [open](std::shared_ptr<FisSatiri> line, const QString &) {
        open(line);
    };
    params.onSatirDoubleTap = open;
    params.showReverseToggle = m_options.showReverseToggle;
    // A reused list needs rebuild() after setParams, while a new one receives everything through
    // its constructor.
    if (m_list) {
        m_list->setParams(std::move(params));
        m_list->rebuild();
    } else {
        m_list = new FisSatirListesi(std::move(params));
    }
    return m_list;
}
