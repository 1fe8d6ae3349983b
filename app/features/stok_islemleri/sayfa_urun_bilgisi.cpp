/*
 * Finds a product by the text of the field and shows it in four tabs: general information, stock,
 * shelf addresses and picture. search() reads a sole marked match through getUrun(), or shows a
 * list whose tap goes through select() to the same method; getUrun() then starts three loadHtml()
 * calls that fill m_general, m_stock and m_picture. clearUrunData() raises m_serial, and each
 * coroutine drops its answer when the number has changed during its wait. redraw() rebuilds the
 * column from the members, but keeps the shelf or picture editor while product and tab are the
 * same.
 */
#include "app/features/stok_islemleri/sayfa_urun_bilgisi.h"

#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/view/flow_bottom_bar.h"
#include "app/features/common/view/raf_bilgisi_guncelle_page.h"
#include "app/features/common/view/urun_info_ekrani.h"
#include "app/features/common/view/urun_resmi_guncelle_page.h"
#include "app/features/stok_islemleri/stok_page_parts.h"
#include "app/features/sys/session_widgets.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_map.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/html/my_html_renderer.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/page/page_navigator.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"
#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"
#include "shared/ui/widget_util.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// search() keeps the overlay this long after its result is in; the general HTML may lift it
// sooner.
constexpr int kBusyAfterSearchMs = 200;

// The place in the list is the tab's number: the tapped index becomes m_tab, which redraw()
// compares with genel, stok, rafAdresleri and resim. Reordering the entries without those names
// would open the wrong tab.
FlowBottomBar *tabBar(int selected, std::function<void(int)> onTap)
{
    const QColor colour = ThemeData::current().colorScheme.onSurface;
    const QList<FlowBottomBar::Entry> entries{
            {QStringLiteral("Genel"), KitIcons::icon(QStringLiteral("info"), colour)},
            {QStringLiteral("Stok"), KitIcons::icon(QStringLiteral("table"), colour)},
            {QStringLiteral("Raf Adresleri"), KitIcons::icon(QStringLiteral("warehouse"), colour)},
            {QStringLiteral("Resim"), KitIcons::icon(QStringLiteral("photo"), colour)},
    };
    return new FlowBottomBar(entries, selected, std::move(onTap));
}

// An answer that no earlier request may fill any more.
void renew(MyApiResult &answer)
{
    answer.setAsLoading(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

} // namespace

SayfaUrunBilgisi::SayfaUrunBilgisi(QWidget *parent)
    : QWidget(parent)
    , m_urun(std::make_shared<Urun>())
    , m_result(std::make_shared<ListableItemSearchResult>())
    , m_ambarRef(KavrentoApplication::getApp().loginData.warehouseRef)
    , m_general(std::make_shared<MyApiResult>())
    , m_stock(std::make_shared<MyApiResult>())
    , m_picture(std::make_shared<MyApiResult>())
{
    setObjectName(QStringLiteral("sayfaUrunBilgisi"));
    QPointer<SayfaUrunBilgisi> self(this);
    MyBarcodeReaderOptions options = StokPageParts::productSearchOptions(
            this, [this](QString text) { return search(std::move(text)); });
    options.autoFocus = true;
    options.autoSubmitDelay = 1000;
    // Emptying the field by hand drops the product; m_emptyingField tells that apart from search()
    // emptying it after a successful read.
    options.onClear = [self](MyBarcodeReader *) {
        if (self && !self->m_emptyingField)
            self->clearUrunData(true);
    };
    m_reader = StokPageParts::field(std::move(options), QStringLiteral("urunBarkodOkuyucu"));

    QScrollArea *scroll = SessionWidgets::scrollColumn(m_column);
    m_column->setContentsMargins(4, 8, 4, 8);
    m_column->setSpacing(8);
    m_page = StokPageParts::frame(this,
                                  m_reader,
                                  {.body = scroll,
                                   .bottomNavBar = tabBar(m_tab,
                                                          [self](int index) {
                                                              if (self)
                                                                  self->onMenuSelectForIndex(index);
                                                          }),
                                   .busyOverBodyOnly = true});
    // Comes last, since redraw() needs m_column for the widgets and m_reader for the keyboard
    // handler.
    redraw();
}

void SayfaUrunBilgisi::setBusy(bool busy)
{
    m_busy = busy;
    m_page->setShowBusyOverlay(busy);
}

// Cuts the page off from the earlier product. The raised serial makes waiting coroutines stop: a
// search that started at 5 finds 6 and returns. m_urun gets a new object instead of being emptied,
// because an editor may still hold the old one and redraw() compares the pointers to tell products
// apart. m_result is left loading, so search() and select() set it ready afterwards.
void SayfaUrunBilgisi::clearUrunData(bool refresh)
{
    ++m_serial;
    m_urunRef = 0;
    m_urun = std::make_shared<Urun>();
    renew(*m_general);
    renew(*m_stock);
    renew(*m_picture);
    m_result->setAsLoading();
    if (refresh)
        redraw();
}

QCoro::Task<> SayfaUrunBilgisi::search(QString text)
{
    QPointer<SayfaUrunBilgisi> self(this);
    setBusy(true);
    clearUrunData(true);
    // Taken after clearUrunData(), which raises the number; taken before, this search would take
    // its own answer for an outdated one.
    const int serial = m_serial;
    ListableItemSearchResult result = co_await StokPageParts::searchProducts(text);
    // A newer search owns the page.
    if (!self || serial != m_serial)
        co_return;
    const qsizetype rows = result.itemList.size();
    if (rows == 1 && UtilForMap::getAsBool(result.attributes, "single_select", false)) {
        co_await getUrun(result.itemList.first().reference.value_or(0));
        if (!self || serial != m_serial)
            co_return;
        // The page empties its own field: that is no request to drop the product just read.
        m_emptyingField = true;
        MyBarcodeReaderUtil::clearTextField(m_reader);
        if (!self)
            co_return;
        m_emptyingField = false;
    } else if (rows >= 1) {
        clearUrunData();
        *m_result = std::move(result);
        m_result->setAsReady();
        MyBarcodeReaderUtil::autoFocus(m_reader);
    } else {
        clearUrunData();
        WidgetUtilForSnackBar::showMessage(this,
                                           QString::fromUtf8("Ürün Bulunamadı !"),
                                           MessageTypes::error,
                                           {.playSound = true});
        if (result.messages)
            WidgetUtilForSnackBar::showMessagesFromMessageList(
                    this, *result.messages, {.playSound = true});
    }
    // clearUrunData() left m_result loading; a search that ends with one product or none needs
    // this to become ready too.
    m_result->setAsReady();
    MyClock::after(kBusyAfterSearchMs, this, [self] {
        if (!self)
            return;
        self->setBusy(false);
        self->redraw();
    });
    redraw();
}

// Reads the product and, when it exists, starts its three HTML parts without waiting for them. The
// serial is only compared, not raised, so the reload button can call it for the product on screen.
QCoro::Task<> SayfaUrunBilgisi::getUrun(qint64 reference)
{
    QPointer<SayfaUrunBilgisi> self(this);
    setBusy(true);
    const int serial = m_serial;
    std::shared_ptr<Urun> urun = co_await StokPageParts::readUrun(reference);
    if (!self || serial != m_serial)
        co_return;
    m_urun = std::move(urun);
    if (m_urun->reference > 0) {
        m_urunRef = m_urun->reference;
        // All three go out together; each tab shows its own answer as it comes.
        AppErrorHandler::detach(loadHtml(QStringLiteral("HtmlGenelBilgi"), m_general, serial),
                                QStringLiteral("product information"));
        AppErrorHandler::detach(loadHtml(QStringLiteral("HtmlStok"), m_stock, serial),
                                QStringLiteral("product stock"));
        AppErrorHandler::detach(loadHtml(QStringLiteral("HtmlResim"), m_picture, serial),
                                QStringLiteral("product picture"));
    } else {
        // No product, so no answer would clear the overlay.
        setBusy(false);
    }
    redraw();
}

QCoro::Task<> SayfaUrunBilgisi::loadHtml(QString part,
                                         std::shared_ptr<MyApiResult> target,
                                         int serial)
{
    QPointer<SayfaUrunBilgisi> self(this);
    // For product 42 and HtmlStok this gives Urun/42/HtmlStok. It is built before the wait, so a
    // later change of m_urunRef does not affect the call.
    const QString path = QStringLiteral("Urun/%1/%2").arg(m_urunRef).arg(part);
    const JsonMap postData;
    const std::function<void()> onStart;
    co_await KavrentoApplication::getDefApiResult(path, postData, onStart, target);
    if (!self || serial != m_serial)
        co_return;
    // The general information is the one part that lifts the overlay; stock and picture may come
    // later while their tabs show progress. The pointer test holds because clearUrunData() renews
    // the objects' content, not the pointers.
    if (target == m_general)
        setBusy(false);
    redraw();
}

void SayfaUrunBilgisi::select(const SimpleListableItem &row)
{
    // Read first: clearUrunData() changes m_result, the list the tapped row was shown from.
    const qint64 reference = row.reference.value_or(0);
    MyBarcodeReaderUtil::clearTextField(m_reader);
    clearUrunData();
    m_result->setAsReady();
    if (reference > 0)
        AppErrorHandler::detach(getUrun(reference), QStringLiteral("product read"));
    redraw();
}

void SayfaUrunBilgisi::onMenuSelectForIndex(int index)
{
    m_tab = index;
    QPointer<SayfaUrunBilgisi> self(this);
    // The selected entry is given when the bar is made, so each tab change puts in a new bar.
    m_page->setBottomNavBar(tabBar(m_tab, [self](int i) {
        if (self)
            self->onMenuSelectForIndex(i);
    }));
    redraw();
}

// Steps back through what is on screen: a list closes first, then the tabs go left one by one,
// then the page closes. From the picture tab, number 3, three steps lead to the general tab and
// the fourth leaves.
void SayfaUrunBilgisi::onGoBack()
{
    if (m_result->hasItems()) {
        m_result->clear();
        redraw();
        return;
    }
    if (m_tab > 0) {
        onMenuSelectForIndex(m_tab - 1);
        return;
    }
    PageNavigator::instance().pop(m_page);
}

// Switches this reader's raw keyboard handler on or off by its key name; a reader without raw
// keyboard is left alone. An open shelf page outranks the caller's wish, so a redraw behind it
// cannot turn the handler on again.
void SayfaUrunBilgisi::applyWedge(bool wanted)
{
    const MyBarcodeReaderOptions &options = m_reader->options();
    if (!options.useRawKeyboard)
        return;
    RawKeyboardListenerForApp &listener = KavrentoApplication::getApp().keyboardListener;
    if (wanted && !m_rafPageOpen)
        listener.enableHandler(options.rawKeyboardKeyName);
    else
        listener.disableHandler(options.rawKeyboardKeyName);
}

// Draws progress while the answer is awaited and its HTML once loaded; in other states, such as
// after a cancel, it adds nothing.
void SayfaUrunBilgisi::addAnswer(QVBoxLayout *column, const std::shared_ptr<MyApiResult> &answer)
{
    QPointer<SayfaUrunBilgisi> self(this);
    if (answer->loadingState == QLatin1String("loading")) {
        column->addWidget(WidgetUtil::loading(this, [self, answer] {
            if (!self)
                return;
            // The answer may still come and fill it.
            answer->setAsReset();
            self->redraw();
        }));
    } else if (answer->loadingState == QLatin1String("loaded")) {
        column->addWidget(MyHtmlRenderer::smart(StokPageParts::htmlOf(*answer)));
    }
}

void SayfaUrunBilgisi::redraw()
{
    const bool showsProduct = !m_result->hasItems() && m_urunRef != 0 && m_urun->reference >= 1;
    const bool wantsEditor = showsProduct && (m_tab == rafAdresleri || m_tab == resim);
    // The editor shown for this very product and tab stays: a new one would read again.
    QWidget *kept = (wantsEditor && m_editor && m_editorUrun == m_urun && m_editorTab == m_tab)
                            ? m_editor.data()
                            : nullptr;
    while (QLayoutItem *item = m_column->takeAt(0)) {
        // deleteLater() rather than delete: the redraw may have been started by a tap inside one
        // of these widgets, which must survive until its handler returns. hide() takes them off
        // the screen at once.
        if (QWidget *w = item->widget(); w && w != kept) {
            w->hide();
            w->deleteLater();
        }
        // Deleting the layout item does not delete its widget, so the kept editor survives and is
        // added again below.
        delete item;
    }
    // Without a kept editor the record is emptied, so a later redraw cannot match a widget that is
    // on its way to deletion.
    if (!kept) {
        m_editor = nullptr;
        m_editorUrun = nullptr;
        m_editorTab = -1;
    }
    // While the shelf address tab shows a product, this page's raw keyboard handler is off; the
    // redraw after leaving the tab turns it on again.
    applyWedge(!(showsProduct && m_tab == rafAdresleri));
    QPointer<SayfaUrunBilgisi> self(this);

    if (m_result->hasItems()) {
        m_column->addWidget(new ArananUrunListesi(m_result, [self](const SimpleListableItem &row) {
            if (self)
                self->select(row);
        }));
    } else if (m_urunRef == 0) {
        StokPageParts::addSearchPicture(this, m_column, QString::fromUtf8("Lütfen Ürün Seçiniz"));
    } else if (showsProduct) {
        switch (m_tab) {
        case genel: {
            auto *caption = new QWidget;
            auto *row = new QHBoxLayout(caption);
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(WidgetUtilForText::text(this,
                                                   QString::fromUtf8("Ürün Bilgisi"),
                                                   {.textTemplate = TextTemplate::boldPrimary}),
                           1);
            row->addWidget(WidgetUtilForButtons::reloadButton([self] {
                if (self)
                    AppErrorHandler::detach(self->getUrun(self->m_urun->reference),
                                            QStringLiteral("product read"));
            }));
            m_column->addWidget(caption);
            addAnswer(m_column, m_general);
            m_column->addWidget(new UrunInfoEkrani({.urun = m_urun,
                                                    .ambarRef = m_ambarRef,
                                                    .onRafPageOpen =
                                                            [self] {
                                                                if (!self)
                                                                    return;
                                                                self->m_rafPageOpen = true;
                                                                self->applyWedge(false);
                                                            },
                                                    .onRafPageClose =
                                                            [self] {
                                                                if (!self)
                                                                    return;
                                                                self->m_rafPageOpen = false;
                                                                // redraw() sets the handler by the current tab,
                                                                // instead of turning it on outright.
                                                                self->redraw();
                                                            }}));
            break;
        }
        case stok:
            addAnswer(m_column, m_stock);
            break;
        case rafAdresleri:
            if (!kept) {
                m_editor = new RafBilgisiGuncellePage({.urun = m_urun,
                                                       .filterAmbar = m_ambarRef,
                                                       .asPage = false,
                                                       .noScroll = true});
            }
            m_column->addWidget(m_editor);
            break;
        case resim:
            if (!kept)
                m_editor = new UrunResmiGuncellePage(m_urun, false, false);
            m_column->addWidget(m_editor);
            addAnswer(m_column, m_picture);
            break;
        }
        // Remembered for the next redraw, which keeps the editor when the product object and the
        // tab still match.
        if (m_editor) {
            m_editorUrun = m_urun;
            m_editorTab = m_tab;
        }
    }
    m_column->addStretch(1);
}
