/*
 * Searches shelf places by text and fetches the server's HTML for the chosen one, leaving the
 * drawing to the heir. searchRaf() turns the text into rows in m_result, or passes a sole marked
 * row straight to onRafSelect(), which fills m_info and then sets m_stokYeriRef. Both coroutines
 * change these members and then call redraw(), which reads them to choose what to show. After each
 * wait they look at a QPointer, since the page may have been destroyed meanwhile.
 */
#include "app/features/stok_islemleri/sayfa_raf_temel.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/stok_islemleri/stok_page_parts.h"
#include "app/features/sys/session_widgets.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/html/my_html_renderer.h"
#include "shared/ui/lists/listable_item_search_result_list_widget.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"
#include "shared/ui/widget_util.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

// Builds the field, the scrolling column and the frame but does not draw: redraw() is still pure
// virtual here, so each heir calls it at the end of its own constructor.
SayfaRafTemel::SayfaRafTemel(QWidget *parent)
    : QWidget(parent)
    , m_info(std::make_shared<MyApiResult>())
{
    m_info->setAsReset({.clearData = true});
    m_result.setAsDisabled();
    QPointer<SayfaRafTemel> self(this);
    MyBarcodeReaderOptions options{.hintText = QStringLiteral("Raf Okutunuz"),
                                   .showCameraButton = true,
                                   .autoSubmitDelay = 1000,
                                   .refreshOnCallback = true,
                                   .onSubmit =
                                           [self](const QString &text, MyBarcodeReader *) {
                                               if (self)
                                                   self->onFieldSubmit(text);
                                           },
                                   .onClear =
                                           [self](MyBarcodeReader *) {
                                               if (self)
                                                   self->onFieldClear();
                                           }};
    m_reader = StokPageParts::field(std::move(options), QStringLiteral("rafBarkodOkuyucu"));

    QScrollArea *scroll = SessionWidgets::scrollColumn(m_column);
    m_column->setContentsMargins(4, 8, 4, 8);
    m_column->setSpacing(8);
    m_page = StokPageParts::frame(this, m_reader, {.body = scroll});
}

QCoro::Task<> SayfaRafTemel::searchRaf(QString text)
{
    QPointer<SayfaRafTemel> self(this);
    m_result.setAsLoading();
    redraw();
    KavrentoSearchOptions options;
    options.searchText = text;
    ListableItemSearchResult result = co_await KavrentoLupradin::getListAsSearchResult(
            QStringLiteral("RafAdresleri"), std::move(options));
    if (!self)
        co_return;
    const qsizetype rows = result.itemList.size();
    // A sole row is chosen at once only when the server marks the answer with single_select;
    // without the mark even one row is shown as a list to tap.
    if (rows == 1 && UtilForMap::getAsBool(result.attributes, "single_select", false)) {
        // A row without a reference counts as 0, which onRafSelect() turns back into the prompt.
        co_await onRafSelect(result.itemList.first().reference.value_or(0));
        if (!self)
            co_return;
    } else if (rows >= 1) {
        m_result = std::move(result);
        m_result.setAsReady();
        // Old shelf information goes, since loaded information would be drawn ahead of the list.
        m_info->setAsReset({.clearData = true});
    } else {
        m_result.setAsDisabled();
        m_info->setAsReset({.clearData = true});
        WidgetUtilForSnackBar::showMessage(this,
                                           QString::fromUtf8("Raf Adresi Bulunamadı"),
                                           MessageTypes::error,
                                           {.playSound = true});
    }
    redraw();
}

QCoro::Task<> SayfaRafTemel::onRafSelect(qint64 reference)
{
    QPointer<SayfaRafTemel> self(this);
    m_info->setAsReset();
    m_result.setAsLoading();
    redraw();
    // A reference of 0 or less sends no request; the page returns to the shelf prompt instead.
    if (reference < 1) {
        m_result.setAsDisabled();
        redraw();
        co_return;
    }
    const QString path = QStringLiteral("UrunRafAdresi/%1/HtmlGenelBilgi").arg(reference);
    const JsonMap postData;
    const std::function<void()> onStart;
    // The answer is written into the shared m_info object; this copy of the pointer keeps it alive
    // if the page goes during the wait.
    const std::shared_ptr<MyApiResult> target = m_info;
    co_await KavrentoApplication::getDefApiResult(path, postData, onStart, target);
    if (!self)
        co_return;
    // A newer selection or search owns the answer now.
    if (target->loadingState != QLatin1String("loaded"))
        co_return;
    // Set only once the information is loaded, so a failed load leaves the earlier shelf reference
    // in place.
    m_stokYeriRef = reference;
    redraw();
}

QWidget *SayfaRafTemel::rafSearchProgress()
{
    QPointer<SayfaRafTemel> self(this);
    return WidgetUtil::loading(this, [self] {
        if (!self)
            return;
        self->m_result.setAsDisabled();
        self->redraw();
    });
}

void SayfaRafTemel::addRafList(QVBoxLayout *column)
{
    column->addWidget(SessionWidgets::heading(QStringLiteral("Bulunan Raf Listesi")));
    QPointer<SayfaRafTemel> self(this);
    QList<QWidget *> elements;
    ListableItemSearchResultListWidget::addToCurrentList(
            this, elements, m_result, [self](const SimpleListableItem &row, int) {
                if (self)
                    AppErrorHandler::detach(self->onRafSelect(row.reference.value_or(0)),
                                            QStringLiteral("shelf information"));
            });
    for (QWidget *w : std::as_const(elements))
        column->addWidget(w);
}

void SayfaRafTemel::addRafBilgisi(QVBoxLayout *column)
{
    QPointer<SayfaRafTemel> self(this);
    // Asks again for the shelf in m_stokYeriRef, which onRafSelect() sets before it draws the
    // loaded information, so the button has a reference to send.
    column->addWidget(WidgetUtilForButtons::reloadButton([self] {
        if (self)
            AppErrorHandler::detach(self->onRafSelect(self->m_stokYeriRef),
                                    QStringLiteral("shelf information"));
    }));
    column->addWidget(MyHtmlRenderer::smart(StokPageParts::htmlOf(*m_info)));
}
