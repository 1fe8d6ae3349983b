/*
 * Draws the counting step from state that lives in the flow: the product search result, the
 * working line and the result of the last save. Each redraw builds the content anew and picks one
 * view in a fixed order: search running, list of found products, prompt for shelf or product, then
 * the editor with its save button. Callbacks change the flow's state and ask it for a refresh
 * instead of touching widgets of the frame. Only the scan field and, under conditions, the line
 * editor are carried from one frame to the next.
 */
#include "app/features/sayim/sayfa_sayim_okutma.h"

#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/sayim/cubit_for_sayim.h"
#include "app/features/sayim/sayim_field_focus.h"
#include "app/features/stok_islemleri/stok_page_parts.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_math.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/html/my_html_renderer.h"
#include "shared/ui/pictures/widget_util_for_images.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/widget_util.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The button's save: its answer shows on the page, nobody waits for the result.
QCoro::Task<> saveLine(QPointer<CubitForSayim> flow)
{
    if (!flow)
        co_return;
    co_await flow->sayimFisineKaydet();
}

} // namespace

SayfaSayimOkutma::SayfaSayimOkutma(CubitForSayim *flow, QWidget *parent)
    : PageForStdLojistikFisEdit(flow, parent)
    , m_flow(flow)
{
    setObjectName(QStringLiteral("sayfaSayimOkutma"));
    // The search result belongs to the flow and may still hold an earlier search. Disabled, it
    // lets the page start with the prompt or the editor instead of that old product list.
    if (flow)
        flow->urunSearchResult->setAsDisabled();
}

void SayfaSayimOkutma::rebuild()
{
    // As the content is replaced on each redraw, the scan field's focus is noted before and
    // restored after it; otherwise the next scan would miss the field.
    m_fieldFocus.rebuild(m_field, [this] { PageForStdLojistikFisEdit::rebuild(); });
}

QWidget *SayfaSayimOkutma::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *)
{
    QPointer<CubitForSayim> flow(m_flow);
    // The reader is made from the flow's key and search result, so without a flow there is no
    // title.
    if (!flow)
        return nullptr;
    // One field for the page's life: its last token and the messages shown on it stay.
    if (m_field)
        return m_field;
    m_field = WidgetUtilForTemelLojistikFisi::getUrunBarcodeReader(
            flow->barcodeReaderKey, flow, flow->urunSearchResult, [flow](const QString &text) {
                if (flow)
                    flow->onBarcodeReaderSubmit(text);
            });
    return m_field;
}

QWidget *SayfaSayimOkutma::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    // No side margins: the editor's rows fill a handheld's width, also beside a scroll bar.
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(6);
    if (!m_flow)
        return body;
    const ListableItemSearchResult &found = *m_flow->urunSearchResult;
    QPointer<CubitForSayim> flow(m_flow);
    // Loading is tested before isDisabled, so a running search hides the old list and the editor
    // alike. Cancelling disables the result, and the next redraw falls through to the working line
    // below.
    if (found.isLoading) {
        column->addWidget(WidgetUtilForButtons::loading(
                                  context,
                                  [flow] {
                                      if (!flow)
                                          return;
                                      flow->urunSearchResult->setAsDisabled();
                                      flow->refreshScreen();
                                  },
                                  50),
                          0,
                          Qt::AlignHCenter);
        column->addStretch(1);
        return body;
    }
    // A result that is neither loading nor disabled takes the whole page, even when the working
    // line already has a shelf and a product.
    if (!found.isDisabled) {
        QPointer<SayfaSayimOkutma> self(this);
        QPointer<QWidget> ctx(context);
        column->addWidget(new ArananUrunListesi(m_flow->urunSearchResult,
                                                [self, flow, ctx](const SimpleListableItem &item) {
                                                    // The page, the flow and the field can each go away
                                                    // before a tap arrives, so all three are tested. The
                                                    // field is emptied before the selection is handled,
                                                    // and the redraw comes last so that it shows what
                                                    // the selection changed.
                                                    if (!self || !flow || !self->m_field)
                                                        return;
                                                    self->m_field->clearTextField();
                                                    flow->onUrunSelectAction(item, ctx);
                                                    flow->refreshScreen();
                                                }),
                          1);
        return body;
    }
    const std::shared_ptr<FisSatiri> line = m_flow->workingLine();
    // Counting needs both references to be at least 1. With shelf 12 and product 0 the page still
    // prompts, and with 12 and 345 it goes on to the editor.
    if (line->stokYeri->reference < 1 || line->getUrunRef() < 1) {
        // Forgetting the editor makes the next counting build a new one, even if the same product
        // comes back at the same quantity.
        m_editor = nullptr;
        column->addWidget(buildPrompt(context), 1);
        return body;
    }
    column->addWidget(buildCounting(context), 1);
    return body;
}

QWidget *SayfaSayimOkutma::buildPrompt(QWidget *context)
{
    auto *prompt = new QWidget;
    auto *column = new QVBoxLayout(prompt);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(8);
    const std::shared_ptr<FisSatiri> line = m_flow->workingLine();
    // Tells which of the two readings is still due. Shelf 12 with product 0 shows the shelf code
    // and asks for a product; with shelf 0 the page asks for the shelf, whether or not a product
    // is set.
    const bool shelfRead = line->stokYeri->reference != 0 && line->getUrunRef() == 0;
    if (shelfRead) {
        QWidget *shelf
                = WidgetUtilForText::text(context,
                                          QStringLiteral("SEÇİLEN RAF : ") + line->stokYeri->code,
                                          {.textTemplate = TextTemplate::bigTextPrimary});
        shelf->setObjectName(QStringLiteral("secilenRaf"));
        column->addWidget(shelf, 0, Qt::AlignHCenter);
    }
    QWidget *ask = WidgetUtilForText::text(
            context,
            shelfRead ? QStringLiteral("Lütfen ürün bilgisi okutunuz.")
                      : QStringLiteral("Lütfen raf bilgisi okutunuz."),
            {.color = QColor(0xFFE65100), .textTemplate = TextTemplate::title});
    ask->setObjectName(QStringLiteral("sayimUyari"));
    if (auto *label = qobject_cast<QLabel *>(ask))
        label->setAlignment(Qt::AlignCenter);
    column->addWidget(ask);
    QList<QWidget *> picture;
    // The call appends its widgets to the list, which may hold several or none, so they are added
    // to the column in a loop.
    WidgetUtilForImages::apiImageForSearch(context, picture, QString());
    for (QWidget *w : std::as_const(picture))
        column->addWidget(w, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return prompt;
}

// The header is handed to the line editor as one of its params, so it is built again on each
// counting redraw, also when the editor itself is kept.
QWidget *SayfaSayimOkutma::buildHeader(QWidget *context)
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("sayimBaslik"));
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // Read from an arm's length: the place being counted.
    QWidget *shelf = WidgetUtilForText::text(
            context,
            m_flow->workingLine()->stokYeri->code,
            {.textStyle
             = TextStyle{.fontSize = 44, .fontWeight = 800, .color = QColor(0xFFC62828)}});
    shelf->setObjectName(QStringLiteral("sayimRafKodu"));
    column->addWidget(shelf, 0, Qt::AlignHCenter);
    const MyApiResult &saved = *m_flow->satirKayitResult;
    // The answer block appears only for a finished save that brought messages; before the first
    // save the header is just the shelf code.
    if (saved.hasMessages() && saved.loadingState == QLatin1String("loaded")) {
        auto *answer = new QWidget;
        answer->setObjectName(QStringLiteral("satirKayitCevabi"));
        auto *answerColumn = new QVBoxLayout(answer);
        answerColumn->setContentsMargins(0, 0, 0, 0);
        const QString html = StokPageParts::htmlOf(saved);
        if (!html.isEmpty())
            answerColumn->addWidget(MyHtmlRenderer::smart(html));
        answerColumn->addWidget(MyHtmlRenderer::apiResult(saved));
        QPointer<CubitForSayim> flow(m_flow);
        answerColumn->addWidget(WidgetUtilForButtons::clearBtn([flow] {
                                    if (!flow)
                                        return;
                                    // clearData drops the answer along with its state, so the
                                    // block is gone after the redraw. The cancel button in
                                    // buildCounting() resets without that option.
                                    flow->satirKayitResult->setAsReset({.clearData = true});
                                    flow->refreshScreen();
                                }),
                                0,
                                Qt::AlignRight);
        column->addWidget(answer);
    }
    return header;
}

// While a save is running, a waiting view takes the place of the button and the editor, so the
// line can be neither edited nor saved a second time from here. Otherwise the editor is placed
// below the save button, with the header inside it.
QWidget *SayfaSayimOkutma::buildCounting(QWidget *context)
{
    QPointer<CubitForSayim> flow(m_flow);
    const MyApiResult &saved = *m_flow->satirKayitResult;
    if (saved.loadingState == QLatin1String("loading")) {
        auto *saving = new QWidget;
        saving->setObjectName(QStringLiteral("satirKaydediliyor"));
        auto *column = new QVBoxLayout(saving);
        column->addWidget(WidgetUtilForButtons::loading(
                                  context,
                                  [flow] {
                                      if (!flow)
                                          return;
                                      flow->satirKayitResult->setAsReset();
                                      flow->refreshScreen();
                                  },
                                  50),
                          0,
                          Qt::AlignHCenter);
        column->addWidget(WidgetUtilForText::text(context,
                                                  QStringLiteral("Satır kayıt ediliyor ..."),
                                                  {.textTemplate = TextTemplate::title}),
                          0,
                          Qt::AlignHCenter);
        column->addWidget(WidgetUtilForImages::apiImage(
                                  QStringLiteral("anim_barcode.gif"),
                                  {.maxWidth = WidgetUtil::getPageWidth(context, -20),
                                   .maxHeight = WidgetUtil::getPageHeight(context, -20)}),
                          0,
                          Qt::AlignHCenter);
        column->addStretch(1);
        return saving;
    }
    auto *counting = new QWidget;
    auto *column = new QVBoxLayout(counting);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    QWidget *save = WidgetUtilForButtons::button(
            context,
            QStringLiteral("SAYIM FİŞİNE KAYDET"),
            [flow] {
                if (!flow)
                    return;
                QPointer<CubitForSayim> target(flow);
                // The save is started and not waited for. The refresh right after it redraws the
                // page without waiting for the server's answer.
                AppErrorHandler::detach(saveLine(target), QStringLiteral("Sayim/SatirKaydet"));
                flow->refreshScreen();
            },
            {.icon = QStringLiteral("save")});
    save->setProperty("sayimKaydet", true);
    column->addWidget(save);

    const std::shared_ptr<FisSatiri> line = m_flow->workingLine();
    FisSatiriGuncellemeEkrani::Params params;
    // The editor gets the flow's own line, not a copy, so it works on the same object that the
    // save and the checks on this page use.
    params.satir = line;
    params.fis = m_flow->state().fis;
    params.header = buildHeader(context);
    params.editMode = true;
    // One line alone: the arrows and the first and last notices do nothing.
    params.onNextSatir = [](std::shared_ptr<FisSatiri>) {
    };
    params.onPrevSatir = [](std::shared_ptr<FisSatiri>) {
    };
    params.onAtFirstSatir = [] {
    };
    params.onAtLastSatir = [] {
    };
    // The same line takes product after product: the editor shows what the line holds now.
    const bool keep
            = m_editor && m_editor->params().satir == line && m_editorUrunRef == line->getUrunRef()
              && m_editor->miktarField()->text() == UtilForMath::asCleanString(line->miktar);
    if (keep) {
        m_editor->setParams(std::move(params));
    } else {
        m_editor = new FisSatiriGuncellemeEkrani(std::move(params));
        // Stored apart from the params, because the shared line will already hold the next
        // product's reference when the next comparison is made.
        m_editorUrunRef = line->getUrunRef();
    }
    // Adding a kept editor to this layout also moves it out of the previous frame and into the new
    // one.
    column->addWidget(m_editor, 1);
    return counting;
}
