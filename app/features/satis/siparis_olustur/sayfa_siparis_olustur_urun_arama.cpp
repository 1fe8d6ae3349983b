/*
 * Takes scans of products and shelf places for a new sales order and puts them on its working
 * line. A submitted text starts a search with four callbacks: a single product goes straight to
 * the order, several are listed for a choice, and an answer without products may be a shelf place.
 * The shared m_searchResult decides whether the list is drawn, and refreshScreen follows its
 * changes. The scan field is created once and outlives each rebuild.
 */
#include "app/features/satis/siparis_olustur/sayfa_siparis_olustur_urun_arama.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/satis/siparis_olustur/cubit_for_siparis_olustur.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/page/widget_util_for_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The search reports through its callbacks; nobody waits for its result.
QCoro::Task<> withoutResult(QCoro::Task<ListableItemSearchResult> search)
{
    // Awaiting the search here drops its value and leaves a task without a result, which is what
    // gets detached.
    co_await std::move(search);
}

} // namespace

SayfaSiparisOlusturUrunArama::SayfaSiparisOlusturUrunArama(CubitForSiparisOlustur *holder,
                                                           QWidget *parent)
    : PageForStdLojistikFisEdit(holder, parent)
    , m_flow(holder)
{
    setObjectName(QStringLiteral("SayfaSiparisOlusturUrunArama"));
    // Starts disabled, so the page opens with an empty content area and no list.
    m_searchResult->setAsDisabled();
    // The field's callbacks may run late, so they hold a guarded pointer and do nothing once the
    // page is gone.
    QPointer<SayfaSiparisOlusturUrunArama> self(this);
    // Only its own field takes scans here: no token mode and no tie to the wedge listener,
    // which the flow does not use.
    auto *field
            = new MyBarcodeReader(MyBarcodeReaderOptions{
                                          .hintText = QStringLiteral("Ürün Barkodu / Raf"),
                                          .showCameraButton = true,
                                          .autoFocus = true,
                                          .clearOnSubmit = true,
                                          .autoSubmitDelay = 1000,
                                          .useRawKeyboard = false,
                                          .startInTokenMode = false,
                                          .onSubmit =
                                                  [self](const QString &text, MyBarcodeReader *) {
                                                      if (self)
                                                          self->onSubmit(text);
                                                  },
                                          .onClear =
                                                  [self](MyBarcodeReader *reader) {
                                                      if (!self)
                                                          return;
                                                      // Clearing the field also takes away the list of the
                                                      // last search. The refresh has to follow the change,
                                                      // as the content is built from this state.
                                                      self->m_searchResult->setAsDisabled();
                                                      if (self->m_flow)
                                                          self->m_flow->refreshScreen();
                                                      // Returns the focus to the field, ready for the next
                                                      // scan.
                                                      if (reader)
                                                          reader->autoFocusTextField();
                                                  },
                                  },
                                  this);
    field->setObjectName(QStringLiteral("mainBarcodeReader"));
    // Kept for the life of the page: each build shows this same field, so its text is not lost
    // when the frame is made anew.
    m_fieldKey = field;
}

void SayfaSiparisOlusturUrunArama::rebuild()
{
    // Read before the base rebuilds, since the rebuild can take the focus away. The first build
    // always asks for focus; later ones do so only if the field had it, so a rebuild does not pull
    // the focus from elsewhere.
    const bool focused = !m_built || (m_fieldKey && m_fieldKey->barcodeFocusNode()->hasFocus());
    m_built = true;
    PageForStdLojistikFisEdit::rebuild();
    if (focused)
        focusFieldLater();
}

void SayfaSiparisOlusturUrunArama::focusFieldLater()
{
    // The new frame shows a turn of the event loop later; the focus can go to it then.
    QPointer<MyBarcodeReader> field(m_fieldKey);
    // The field is captured as a guarded pointer because it may be destroyed before the queued
    // call runs.
    QMetaObject::invokeMethod(
            this,
            [field] {
                if (field)
                    field->autoFocusTextField();
            },
            Qt::QueuedConnection);
}

// Hands out the existing field instead of making a new one for each build.
QWidget *SayfaSiparisOlusturUrunArama::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *)
{
    return m_fieldKey;
}

QWidget *SayfaSiparisOlusturUrunArama::buildForPageContent(QWidget *, CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    // Any state but disabled goes to the list widget, which gets the shared result itself. A
    // disabled result leaves a stretch, so the body is empty.
    if (!m_searchResult->isDisabled) {
        QPointer<SayfaSiparisOlusturUrunArama> self(this);
        column->addWidget(WidgetUtilForPage::verticalScroll(new ArananUrunListesi(
                                  m_searchResult,
                                  [self](const SimpleListableItem &item) {
                                      if (!self)
                                          return;
                                      MyBarcodeReaderUtil::clearTextField(self->m_fieldKey);
                                      // Tested again in case the page went away while the field
                                      // was being cleared.
                                      if (self)
                                          self->onUrunSelectAction(item);
                                  })),
                          1);
    } else {
        column->addStretch(1);
    }
    return body;
}

// Starts one search for the submitted text. The answer comes through the callbacks below, so the
// method returns before anything is found.
void SayfaSiparisOlusturUrunArama::onSubmit(const QString &text)
{
    // A saved order takes no more products.
    if (!m_flow || m_flow->savedRule.isSaved())
        return;
    QPointer<SayfaSiparisOlusturUrunArama> self(this);
    // The callbacks share ownership of the result, so it stays valid for them even if the page is
    // destroyed during the search.
    const std::shared_ptr<ListableItemSearchResult> result = m_searchResult;
    // Set and drawn before the search starts, so the page shows the loading state in the meantime.
    result->setAsLoading();
    m_flow->refreshScreen();
    std::function<void()> onFinal = [self, result] {
        if (!self)
            return;
        // The items present when this runs decide the view. After an answer with three products
        // the result has items and the list is drawn; without items it is disabled and the area is
        // emptied.
        if (result->hasItems())
            result->setAsReady();
        else
            result->setAsDisabled();
        if (self->m_flow)
            self->m_flow->refreshScreen();
    };
    // Copies the answer into the shared object instead of replacing the pointer, so the page and
    // the other callbacks see the same items.
    std::function<void(const ListableItemSearchResult &)> onMultiple
            = [self, result](const ListableItemSearchResult &answer) {
                  if (self)
                      *result = answer;
              };
    // No product was found, but the answer may still describe a shelf place, which applyShelfPlace
    // finds out.
    std::function<void(const ListableItemSearchResult &)> onNone
            = [self](const ListableItemSearchResult &answer) {
                  if (self)
                      self->applyShelfPlace(answer);
              };
    // A single match needs no choice: the list is switched off and the product goes on as if it
    // had been picked.
    std::function<void(const SimpleListableItem &)> onSingle
            = [self, result](const SimpleListableItem &item) {
                  if (!self)
                      return;
                  result->setAsDisabled();
                  self->onUrunSelectAction(item);
                  // Handling the product can run other code, so the page is tested once more
                  // before its field is touched.
                  if (self)
                      MyBarcodeReaderUtil::clearTextField(self->m_fieldKey);
              };
    const bool smart = true;
    QCoro::Task<ListableItemSearchResult> search
            = KavrentoLupradin::getUrunSearchResult(text,
                                                    std::move(onFinal),
                                                    std::move(onMultiple),
                                                    std::move(onNone),
                                                    std::move(onSingle),
                                                    smart);
    // Detached under a name for the error handler, as there is no caller left to receive a
    // failure.
    AppErrorHandler::detach(withoutResult(std::move(search)), QStringLiteral("Listele/Urun"));
}

// Both a single match and a tap in the list end here.
void SayfaSiparisOlusturUrunArama::onUrunSelectAction(const SimpleListableItem &item)
{
    if (!m_flow)
        return;
    const qint64 reference = item.reference.value_or(0);
    // A missing reference was read as 0, so an item without one, or with a negative one, shows a
    // message and nothing is sent.
    if (reference < 1) {
        m_flow->showMessage(this, kKayitNoYok, MessageTypes::error);
        return;
    }
    UrunOkutmaOptions options;
    // Index 0 is the order's one working line, so each product goes to that same line and adds no
    // other.
    options.satirIndex = 0;
    options.doClear = true;
    AppErrorHandler::detach(
            m_flow->callUrunOkutma(this,
                                   reference,
                                   UtilForMap::getAsInt(item.getAttributes(), "birim", 0),
                                   std::move(options)),
            QStringLiteral("Oku/Urun/") + QString::number(reference));
}

// Puts a scanned shelf place on the working line. An answer that carries no such value means that
// neither a product nor a place was found, and the line is left as it was.
void SayfaSiparisOlusturUrunArama::applyShelfPlace(const ListableItemSearchResult &answer)
{
    if (!m_flow)
        return;
    if (!answer.hasCustomValueOf()) {
        m_flow->showMessage(this, kUrunBulunamadi, MessageTypes::error);
        return;
    }
    const std::shared_ptr<FisSatiri> line = m_flow->fis().getSatir(true);
    // The line's product data is cleared first and the place loaded after it, so the clearing
    // cannot undo the new place.
    line->clearUrunBilgisi();
    line->stokYeri->loadFromMap(answer.customValue);
    MyBarcodeReaderUtil::clearTextField(m_fieldKey);
    // The next scan, usually a product for this place, can then go straight into the empty field.
    MyBarcodeReaderUtil::autoFocus(m_fieldKey);
}
