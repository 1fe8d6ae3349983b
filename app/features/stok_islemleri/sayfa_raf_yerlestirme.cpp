/*
 * Leads from a shelf scan to a product scan and records the product on that shelf. m_stokYeriRef
 * and m_urunRef carry the step: with no shelf the field searches shelves, with a shelf it searches
 * products, and with both the placement is shown with its removal button. searchUrun() fills
 * m_urunResult or goes straight to onUrunSelect(), which sends the placement and sets m_urunRef
 * when the server confirms it. After a placement or removal the shelf is read again through
 * onRafSelect(), so the HTML below follows the change.
 */
#include "app/features/stok_islemleri/sayfa_raf_yerlestirme.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/stok_islemleri/stok_page_parts.h"
#include "app/features/sys/session_widgets.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_message_list.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/controls/my_text_controller.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/page/page_navigator.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"
#include "shared/ui/widget_util.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

SayfaRafYerlestirme::SayfaRafYerlestirme(QWidget *parent)
    : SayfaRafTemel(parent)
    , m_urunResult(std::make_shared<ListableItemSearchResult>())
    , m_placement(std::make_shared<MyApiResult>())
{
    setObjectName(QStringLiteral("sayfaRafYerlestirme"));
    m_placement->setAsReset({.clearData = true});
    m_urunResult->setAsDisabled();
    redraw();
}

// Chooses the search by whether a shelf is set. The text is copied into the coroutine's parameter,
// so the field can be emptied while the search is still waiting.
void SayfaRafYerlestirme::onFieldSubmit(const QString &text)
{
    QPointer<SayfaRafYerlestirme> self(this);
    if (m_stokYeriRef == 0)
        AppErrorHandler::detach(searchRaf(text), QStringLiteral("shelf search"));
    else
        AppErrorHandler::detach(searchUrun(text), QStringLiteral("product search"));
    // The search has the text: the field is empty for the next scan and shows its hint. Not
    // through its clear action, which would end the search just started.
    if (self)
        barcodeReader()->textController()->myClear();
}

void SayfaRafYerlestirme::onFieldClear()
{
    // Once a shelf is chosen, emptying the field between product scans must not throw away the
    // product list or the placement.
    if (m_stokYeriRef != 0)
        return;
    m_result.setAsDisabled();
    m_urunResult->setAsDisabled();
    redraw();
}

QCoro::Task<> SayfaRafYerlestirme::searchUrun(QString text)
{
    QPointer<SayfaRafYerlestirme> self(this);
    // An earlier placement is forgotten before the new search, else redraw() would return to step
    // 3 for the old product when the search finds nothing.
    m_urunRef = 0;
    m_placement->clear();
    m_urunResult->setAsLoading();
    redraw();
    ListableItemSearchResult result = co_await StokPageParts::searchProducts(text);
    if (!self)
        co_return;
    const qsizetype rows = result.itemList.size();
    // As with shelves, a sole marked row skips the list: here that means the product is placed
    // without a further tap.
    if (rows == 1 && UtilForMap::getAsBool(result.attributes, "single_select", false)) {
        co_await onUrunSelect(result.itemList.first().reference.value_or(0));
        if (!self)
            co_return;
    } else if (rows >= 1) {
        *m_urunResult = std::move(result);
        m_urunResult->setAsReady();
    } else {
        m_urunResult->setAsDisabled();
        WidgetUtilForSnackBar::showMessage(this,
                                           QString::fromUtf8("Ürün Bulunamadı"),
                                           MessageTypes::error,
                                           {.playSound = true});
    }
    redraw();
}

// Placement and removal send the same shelf and flag and differ in the template name alone.
JsonMap SayfaRafYerlestirme::placementBody(const char *templateName) const
{
    return {{"template", templateName},
            {"stokyeri_reference", m_stokYeriRef},
            {"varsayilan", false}};
}

// True only when the call succeeded and the answer names the product that was sent: for product
// 42, an answer with reference 41 counts as refused even if the call succeeded. On refusal the
// server's own messages are shown, and failureText when there are none.
bool SayfaRafYerlestirme::accepted(const MyApiResult &answer,
                                   qint64 reference,
                                   const QString &failureText)
{
    if (answer.succeeded() && answer.getValueAsMapKeyValueAsInt("reference") == reference)
        return true;
    // A refusal must not look like a placement not yet made.
    if (answer.hasMessages())
        WidgetUtilForSnackBar::showMessagesFromMessageList(
                this, answer.httpResult->messages, {.playSound = true});
    else
        WidgetUtilForSnackBar::showMessage(
                this, failureText, MessageTypes::error, {.playSound = true});
    return false;
}

QCoro::Task<> SayfaRafYerlestirme::onUrunSelect(qint64 reference)
{
    QPointer<SayfaRafYerlestirme> self(this);
    m_urunRef = 0;
    m_urunResult->clear();
    // A row without a valid reference sends nothing, and m_urunRef stays 0, so no placement is
    // shown.
    if (reference > 0) {
        const QString path = QStringLiteral("Oku/Urun/%1").arg(reference);
        const JsonMap body = placementBody("stokyeri_guncelleme");
        const std::function<void()> onStart;
        const std::shared_ptr<MyApiResult> target = m_placement;
        redraw();
        const MyApiResult answer
                = co_await KavrentoApplication::getDefApiResultOnce(path, body, onStart, target);
        if (!self)
            co_return;
        // Set only after the server confirms, since m_urunRef above 0 is what makes redraw() show
        // step 3 and offer the removal.
        if (accepted(answer, reference, QString::fromUtf8("Ürün rafa yerleştirilemedi.")))
            m_urunRef = reference;
        // The shelf is read again after a refusal too, so the HTML shows what the server holds
        // now.
        co_await onRafSelect(m_stokYeriRef);
        if (!self)
            co_return;
    }
    redraw();
}

QCoro::Task<> SayfaRafYerlestirme::onUrunDeSelect(qint64 reference)
{
    QPointer<SayfaRafYerlestirme> self(this);
    // The placement stays on screen for another try when the server refuses the removal.
    const MyApiResult shown = *m_placement;
    // While the removal runs the placement is not in the loaded state, so redraw() leaves out the
    // button and a second tap cannot send the removal twice.
    m_placement->setAsLoading();
    redraw();
    const QString path = QStringLiteral("Oku/Urun/%1").arg(reference);
    const JsonMap body = placementBody("stokyeri_silme");
    const std::function<void()> onStart;
    const std::shared_ptr<MyApiResult> target;
    const MyApiResult answer
            = co_await KavrentoApplication::getDefApiResultOnce(path, body, onStart, target);
    if (!self)
        co_return;
    if (accepted(answer, reference, QString::fromUtf8("Ürün raftan çıkartılamadı."))) {
        m_urunRef = 0;
        m_placement->setAsReset();
    } else {
        *m_placement = shown;
    }
    // This redraws as well, so the outcome above needs no redraw() of its own.
    co_await onRafSelect(m_stokYeriRef);
}

// Undoes one step at a time: a shelf list returns to the shelf prompt, a placed product to step 1,
// a product list to the product prompt; with none of these the page closes. Nothing is sent to the
// server, so a placement made earlier stays recorded.
void SayfaRafYerlestirme::onGoBack()
{
    if (m_result.hasItems()) {
        m_result.setAsDisabled();
        redraw();
        return;
    }
    if (m_stokYeriRef != 0 && m_urunRef != 0) {
        // m_info may still be loaded here; a shelf reference of 0 is enough to keep redraw() out
        // of the shelf branch.
        m_stokYeriRef = 0;
        m_urunRef = 0;
        m_result.setAsDisabled();
        redraw();
        return;
    }
    if (m_stokYeriRef == 0 || !m_urunResult->hasItems()) {
        PageNavigator::instance().pop(page());
        return;
    }
    m_urunResult->setAsDisabled();
    redraw();
}

void SayfaRafYerlestirme::redraw()
{
    StokPageParts::clearColumn(m_column);
    // The hint follows the shelf on each redraw, so the field names what onFieldSubmit() will
    // search for.
    if (m_stokYeriRef == 0)
        barcodeReader()->setHint(QStringLiteral("Raf Okutunuz"), 1000);
    else
        barcodeReader()->setHint(QString::fromUtf8("Ürün Okutunuz"), 0);
    QPointer<SayfaRafYerlestirme> self(this);

    if (m_info->loadingState == QLatin1String("loaded") && m_stokYeriRef > 0) {
        if (m_urunResult->isLoading) {
            m_column->addWidget(WidgetUtil::loading(this, [self] {
                if (!self)
                    return;
                self->m_urunResult->setAsDisabled();
                self->redraw();
            }));
        } else if (m_urunRef >= 1) {
            m_column->addWidget(
                    SessionWidgets::heading(QString::fromUtf8("Adım 3 : Raf Yerleştir")));
            // The details appear only when the held answer belongs to m_urunRef, so the code and
            // description shown are those of the product the button removes.
            if (m_placement->loadingState == QLatin1String("loaded")
                && m_placement->getValueAsMapKeyValueAsInt("reference") == m_urunRef) {
                m_column->addWidget(WidgetUtilForText::text(
                        this,
                        QString::fromUtf8("Ürün Kodu : ")
                                + m_placement->getValueAsMapKeyValue("code"),
                        {.textTemplate = TextTemplate::boldPrimary}));
                m_column->addWidget(
                        WidgetUtilForText::text(this, m_placement->getValueAsMapKeyValue("desc")));
                m_column->addWidget(WidgetUtilForButtons::button(
                        this, QString::fromUtf8("Raftan Çıkart"), [self] {
                            if (self)
                                AppErrorHandler::detach(self->onUrunDeSelect(self->m_urunRef),
                                                        QStringLiteral("product removal"));
                        }));
            }
        } else if (m_urunResult->hasItems()) {
            m_column->addWidget(SessionWidgets::heading(QString::fromUtf8("Adım 2 : Ürün Seçimi")));
            m_column->addWidget(
                    new ArananUrunListesi(m_urunResult, [self](const SimpleListableItem &row) {
                        if (!self)
                            return;
                        MyBarcodeReaderUtil::clearTextField(self->barcodeReader());
                        const qint64 reference = row.reference.value_or(0);
                        if (reference > 0)
                            AppErrorHandler::detach(self->onUrunSelect(reference),
                                                    QStringLiteral("product placement"));
                    }));
        } else {
            m_column->addWidget(SessionWidgets::heading(QString::fromUtf8("Adım 2 : Ürün Seçimi")));
            if (m_placement->loadingState == QLatin1String("loading")) {
                m_column->addWidget(WidgetUtil::loading(this, [self] {
                    if (!self)
                        return;
                    self->m_placement->setAsReset();
                    self->m_urunRef = 0;
                    self->redraw();
                }));
            } else {
                StokPageParts::addSearchPicture(
                        this, m_column, QString::fromUtf8("Lütfen Ürün Okutunuz"));
            }
        }
        // Drawn under whichever product step is shown, so the shelf's information stays in view.
        addRafBilgisi(m_column);
    } else if (m_result.isLoading) {
        m_column->addWidget(rafSearchProgress());
    } else if (m_result.isDisabled) {
        m_column->addWidget(SessionWidgets::heading(QString::fromUtf8("Adım 1 : Raf Seçimi")));
        StokPageParts::addSearchPicture(this, m_column, QStringLiteral("Lütfen Raf Okutunuz"));
    } else if (m_result.hasItems()) {
        addRafList(m_column);
    }
    m_column->addStretch(1);
}
