/*
 * Runs the stock count from choosing a count to saving each line. chooseCount fills the document,
 * and the other pages then work on it. A scan goes through onBarcodeReaderSubmit to a product
 * search, whose answer is either a product, read into the single working line, or a shelf place
 * set on that line. sayimFisineKaydet posts the document and leaves the answer in
 * satirKayitResult. Searches and saves finish later, so their continuations check that the flow
 * still exists.
 */
#include "app/features/sayim/cubit_for_sayim.h"

#include "app/features/common/state/flow_product_search.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/page_navigator.h"

#include <QPointer>

namespace {

constexpr int kMaxResubmitDepth = 10;
constexpr qint64 kResubmitDelayMs = 1000;
constexpr int kVibrationMs = 1000;

} // namespace

CubitForSayim::CubitForSayim(QObject *parent)
    : CubitForLojistikFisiEdit(parent)
{
    setFisTuru(TemelFisTurleri::sayim);
}

CubitForSayim::~CubitForSayim() = default;

void CubitForSayim::onInit()
{
    LupradinApplication &app = LupradinApplication::getLupradinApp();
    autoSaveOnProductChange
            = app.permissionManager.getPermission(QStringLiteral("sayim.otomatik_kaydet")).level
              > 0;
    // Without the right the hook stays unset. The true passed here reaches the server as
    // "urun_degisimi", while a save by the default argument sends false.
    if (autoSaveOnProductChange)
        productChangeSaveHook = [this] {
            return sayimFisineKaydet(true);
        };
    if (app.isRawKeyboardEnabled())
        app.keyboardListener.resumeListener();
}

QList<SimpleMenuItem> CubitForSayim::getBottomMenuList()
{
    const QColor ink(0xFF4A5A75);
    if (isPageNamed(kArama))
        return {
                SimpleMenuItem(QStringLiteral("Sayım Seç"), KitIcons::icon("list", ink)),
                SimpleMenuItem(QStringLiteral("Geçmiş Sayımlar"),
                               KitIcons::icon("line_style", ink)),
        };
    return {
            SimpleMenuItem(QStringLiteral("Bilgi"), KitIcons::icon("info", ink)),
            SimpleMenuItem(QStringLiteral("Sayım İşlemi"), KitIcons::icon("barcode_reader", ink)),
            SimpleMenuItem(QStringLiteral("Künye"), KitIcons::icon("control_camera", ink)),
            SimpleMenuItem(QStringLiteral("Öneri"), KitIcons::icon("check_box_outline", ink)),
    };
}

QCoro::Task<> CubitForSayim::onMenuSelectForIndex(QWidget *context, int index)
{
    // On the search page the index only switches tabs, so no chosen count is needed. Every other
    // page needs a document reference of at least 1.
    if (isPageNamed(kArama)) {
        setMenuIndex(index);
        co_return;
    }
    if (getFisReference() < 1) {
        showMessage(context, kFisYok, MessageTypes::error);
        co_return;
    }
    // The cases follow the order of getBottomMenuList: "Künye" is the third entry, so index 2
    // opens kListe. An entry moved there must be moved here too.
    switch (index) {
    case 0:
        setPage(kInfo, 0);
        break;
    case 1:
        setPage(kOkutma, 1);
        break;
    case 2:
        setPage(kListe, 2);
        break;
    case 3:
        setPage(kOneri, 3);
        break;
    default:
        setMenuIndex(index);
        break;
    }
}

QCoro::Task<> CubitForSayim::onGoBack(QWidget *context)
{
    const int index = getMenuIndex();
    if (index == 1 && isPageNamed(kOkutma)) {
        // The working line and its unsaved quantity go without a question.
        fis().clear();
        co_await onMenuSelectForIndex(context, 0);
        co_return;
    }
    // An open line edit takes the first back press and the page stays; the next press leaves it.
    if (index == 2 && isSatirDuzenleniyor()) {
        clearSatirDuzenleme();
        refreshScreen();
        co_return;
    }
    if (isPageNamed(kInfo)) {
        setPage(kArama, 0);
        fis().clear();
        LupradinApplication::setCurrentStatus(kStatus);
        co_return;
    }
    // The search page is where the flow starts, so going back from it closes the whole screen.
    if (isPageNamed(kArama)) {
        PageNavigator::instance().pop(context);
        co_return;
    }
    co_await CubitForLojistikFisiEdit::onGoBack(context);
}

void CubitForSayim::chooseCount(const JsonMap &row)
{
    // A missing "reference" reads as 0 and is turned away before the document is touched.
    const qint64 reference = UtilForMap::getAsInt(row, "reference", 0);
    if (reference < 1)
        return;
    TemelLojistikFisi &document = fis();
    document.reference = reference;
    setFisTuru(TemelFisTurleri::sayim);
    document.voucherNo = UtilForMap::getAsString(row, "voucherNo", QString());
    document.attributes = row;
    // The document is filled before the page changes, so the summary finds the count's reference
    // and attributes in place.
    setPage(kInfo, 0);
    LupradinApplication::setCurrentStatus(kStatus, int(reference), document.voucherNo);
}

std::shared_ptr<FisSatiri> CubitForSayim::workingLine()
{
    return fis().getSatir(true);
}

void CubitForSayim::clearShelfPlace()
{
    // An empty StokYeri instead of null, because onNothingFound reads stokYeri->code directly.
    workingLine()->stokYeri = std::make_shared<StokYeri>();
}

void CubitForSayim::onBarcodeReaderSubmit(const QString &text, int depth)
{
    // The first call has depth 0 and each retry adds 1. Depth 10 is still handled and depth 11
    // ends here, so a page that never opens cannot keep the timer going forever.
    if (depth > kMaxResubmitDepth)
        return;
    if (isPageNamed(kArama)) {
        UtilForApp::log(QStringLiteral("onBarcodeReaderSubmit exit since page is siparis_arama"),
                        {.category = &lcFlow()});
        return;
    }
    // Before a count is chosen there is no line to read into.
    if (isInitPage() || getFisReference() < 1)
        return;
    MyBarcodeReaderUtil::setTokenValue(barcodeReaderKey, text);
    // Page name and menu index must both match. A scan on the summary (index 0) opens the scanning
    // page and is submitted again after 1000 ms with depth 1; the delay gives the new page time to
    // make its field.
    if (getMenuIndex() != 1 || !isPageNamed(kOkutma)) {
        setPage(kOkutma, 1);
        MyClock::after(kResubmitDelayMs, this, [this, text, depth] {
            onBarcodeReaderSubmit(text, depth + 1);
        });
        return;
    }
    QPointer<CubitForSayim> self(this);
    FlowProductSearch::run(
            *this,
            urunSearchResult,
            &barcodeReaderKey,
            text,
            {},
            [self](const ListableItemSearchResult &answer, QWidget *field) {
                if (self)
                    self->onNothingFound(answer, field);
            },
            {},
            [self](const SimpleListableItem &item, QWidget *field) {
                if (!self)
                    return;
                // The product is handed over first, then the field is emptied for the next code.
                self->onUrunSelectAction(item, field);
                MyBarcodeReaderUtil::clearTextField(self->barcodeReaderKey);
            });
}

void CubitForSayim::onNothingFound(const ListableItemSearchResult &answer, QWidget *field)
{
    if (answer.hasCustomValueOf()) {
        // A new shelf place: the product counted before is dropped unsaved.
        const std::shared_ptr<FisSatiri> line = workingLine();
        line->clearUrunBilgisi();
        // A fresh StokYeri is filled instead of the present one, so anyone still holding the old
        // place does not see it change.
        auto place = std::make_shared<StokYeri>();
        place->loadFromMap(answer.customValue);
        line->stokYeri = std::move(place);
        MyBarcodeReaderUtil::clearTextField(barcodeReaderKey);
        MyBarcodeReaderUtil::autoFocus(barcodeReaderKey);
        return;
    }
    if (!field)
        return;
    const TemelLojistikFisi &document = fis();
    // Decides what the unknown code was meant to be. With shelf "A-3" on the line a product was
    // expected, so the product text is shown; with no line or an empty shelf code, the shelf text.
    // The emptiness test must come first, as first() needs an element.
    const bool shelfRead
            = !document.satirlar.isEmpty() && !document.satirlar.first()->stokYeri->code.isEmpty();
    showMessage(field,
                shelfRead ? kUrunBulunamadi : kRafBulunamadi,
                MessageTypes::error,
                {.playSound = true});
}

void CubitForSayim::onUrunSelectAction(const SimpleListableItem &item, QWidget *context)
{
    const qint64 reference = item.reference.value_or(0);
    if (reference < 1) {
        showMessage(context, kUrunRefYok, MessageTypes::error);
        return;
    }
    // A new result object takes the last product's save message off the page. A save still running
    // keeps the old object and cannot write into this one.
    satirKayitResult = std::make_shared<MyApiResult>();
    UrunOkutmaOptions options;
    // The count has one working line, so each product is read into index 0.
    options.satirIndex = 0;
    options.doClear = true;
    const qint64 birim = UtilForMap::getAsInt(item.getAttributes(), "birim", 0);
    AppErrorHandler::detach(callUrunOkutma(context, reference, birim, std::move(options)),
                            QStringLiteral("Oku/Urun"));
}

QCoro::Task<bool> CubitForSayim::sayimFisineKaydet(bool urunDegisimi)
{
    QPointer<CubitForSayim> self(this);
    // Held for the whole save: choosing a product meanwhile replaces satirKayitResult, and the
    // late answer must still go to the result it was started with.
    const std::shared_ptr<MyApiResult> target = satirKayitResult;
    // Called for its effect only: it makes the line when there is none, so the posted document has
    // one.
    workingLine();
    JsonMap form;
    form["fis"] = toJsonValue(fis().toJsonString());
    form["urun_degisimi"] = urunDegisimi;
    // Set before the redraw, so the page already shows the save as loading.
    target->setAsLoading();
    refreshScreen();
    const QString path = QStringLiteral("Sayim/SatirKaydet");
    std::function<void()> onStart;
    const MyApiResult answer
            = co_await KavrentoApplication::getDefApiResultOnce(path, form, onStart, target);
    // The flow may have been destroyed during the request, so no member may be touched after this
    // point without the check. The caller then gets false.
    if (!self)
        co_return false;
    const bool accepted = answer.succeeded();
    // A count that did not reach the server is never told as saved.
    if (!accepted && !target->hasMessages())
        target->httpResult->addError(kKayitBasarisiz);
    WidgetUtilForSnackBar::playSound(accepted ? MessageTypes::info : MessageTypes::error,
                                     kVibrationMs);
    MyBarcodeReaderUtil::autoFocus(barcodeReaderKey);
    refreshScreen();
    co_return accepted;
}
