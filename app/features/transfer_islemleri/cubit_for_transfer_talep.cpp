/*
 * Opens a transfer request from a list, claims it for the user and takes scans for its lines.
 * talepSec() starts loadTalepFisFromRef(), which fills the document and then calls back into
 * claimTalep() before it changes the page; a refused claim empties the document again. Leaving
 * runs releaseTalep(), which gives the claim back and returns to the list. These coroutines share
 * the one document behind fis(), and guarded pointers tell them after a wait whether its holder
 * still exists.
 */
#include "app/features/transfer_islemleri/cubit_for_transfer_talep.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/state/flow_product_search.h"
#include "app/lupradin_application.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_map.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/objects/erp/isyeri_ambar.h"
#include "shared/ui/feedback/custom_alert_dialog.h"

namespace {

const QColor kInk(0xFF4A5A75);

JsonMap mapAt(const JsonMap &map, const char *key)
{
    // A key that is missing or holds something other than an object gives an empty map, so the
    // callers need no null check.
    const JsonValue *value = UtilForMap::find(&map, key);
    return value && value->is_object() ? value->as_object() : JsonMap();
}

// The view loads that nobody waits for.
QCoro::Task<> withoutResult(QCoro::Task<QString> task)
{
    // This wraps a Task<QString> as the plain Task<> used for detached work; the text itself is
    // dropped.
    co_await std::move(task);
}

// A free coroutine keeps copies of its parameters in its own frame. The captures of a coroutine
// lambda would live in the lambda object, which can be gone when the wait ends.
QCoro::Task<bool> claimHook(QPointer<CubitForTransferTalep> holder,
                            QPointer<QWidget> context,
                            qint64 reference,
                            qint64 facilityRef)
{
    if (!holder)
        co_return false;
    const bool granted = co_await holder->claimTalep(context, reference, facilityRef);
    co_return granted;
}

QCoro::Task<> releaseAndClose(QPointer<CubitForTransferTalep> holder,
                              QPointer<CustomAlertDialog> question)
{
    // The question stays open until the release has ended, and it is closed even if the holder is
    // gone by then. Either of the two can disappear during the wait, so each has its own check.
    if (holder)
        co_await holder->releaseTalep();
    if (question)
        question->closeWith();
}

} // namespace

CubitForTransferTalep::CubitForTransferTalep(QObject *parent)
    : CubitForSiparisBelgesi(
            {.geriSorusu = QStringLiteral("Talep listesine dönmek istiyor musunuz?"),
             .menuInk = kInk},
            parent)
{
    setFisTuru(TemelFisTurleri::talepFisi);
}

void CubitForTransferTalep::onInit()
{
    CubitForSiparisBelgesi::onInit();
    setAsFisKarsilama();
}

void CubitForTransferTalep::resetFis()
{
    // A new document also loses its type and fulfilment setting, so what the constructor and
    // onInit() set up is repeated here.
    fis() = TemelLojistikFisi();
    setFisTuru(TemelFisTurleri::talepFisi);
    setAsFisKarsilama();
}

// Menu and back ----------------------------------------------------------------------------

QList<SimpleMenuItem> CubitForTransferTalep::searchMenu()
{
    return {{QStringLiteral("Sipariş Seç"), SiparisBelgeSayfalari::menuIcon("menu", kInk)},
            {QStringLiteral("Detaylı Arama"), SiparisBelgeSayfalari::menuIcon("search", kInk)}};
}

bool CubitForTransferTalep::refusesForShelf(QWidget *context, const Ambar &ambar)
{
    // True tells the caller to stop, and the user has then already seen the message.
    if (!isRafYeriSelectionRequired(context, ambar))
        return false;
    showMessage(context, kRafYeriBos, MessageTypes::error);
    return true;
}

bool CubitForTransferTalep::endsStep(QWidget *context)
{
    // When savedRule closes a saved document, the step ends there and the base class is not asked.
    return savedRule.closeIfSaved(context) || CubitForSiparisBelgesi::endsStep(context);
}

void CubitForTransferTalep::leaveInfo(CustomAlertDialog *question)
{
    QPointer<CubitForTransferTalep> self(this);
    QPointer<CustomAlertDialog> dialog(question);
    AppErrorHandler::detach(releaseAndClose(self, dialog),
                            QStringLiteral("TalepAmbar/Islem/ToplaniyorIptal"));
}

// Opening, claim and release ---------------------------------------------------------------

QCoro::Task<> CubitForTransferTalep::talepSec(QWidget *context, SimpleListableItem row)
{
    // A request is being read or claimed: a second card waits for that answer.
    if (isPageLoading())
        co_return;
    // A row without attributes is read as an empty map, which gives 0 for the numbers and an empty
    // name.
    const JsonMap attributes = row.attributes.value_or(JsonMap());
    if (SiparisBelgeSayfalari::refusesOthersOrder(
                *this,
                context,
                UtilForMap::getAsInt(attributes, "toplayan", 0),
                UtilForMap::getAsString(attributes, "toplayan_kisi", QString())))
        co_return;
    const qint64 reference = row.reference.value_or(0);
    const qint64 facility = UtilForMap::getAsInt(attributes, "facility_reference", 0);
    QPointer<CubitForTransferTalep> self(this);
    QPointer<QWidget> screen(context);
    TalepLoadOptions options;
    options.nextPage = kSiparisInfo;
    options.nextMenuIndex = 0;
    // The claim is passed as a hook and not awaited here, because claimTalep() needs the document
    // that the load fills first.
    options.onLoadSuccess = [self, screen, reference, facility] {
        return claimHook(self, screen, reference, facility);
    };
    co_await loadTalepFisFromRef(context, reference, true, std::move(options));
}

QCoro::Task<bool> CubitForTransferTalep::claimTalep(QPointer<QWidget> context,
                                                    qint64 reference,
                                                    qint64 facilityRef)
{
    QPointer<CubitForTransferTalep> self(this);
    const QString path = QStringLiteral("TalepAmbar/Islem/Toplaniyor");
    const QString refused = QStringLiteral("Talep toplamaya alınamadı.");
    const bool granted = co_await requestClaim(context, path, reference, refused);
    // After the wait nothing may be read from this object until the pointer is checked; false also
    // stops the load that called the hook.
    if (!self)
        co_return false;
    if (!granted) {
        // The request was loaded before it was claimed, so a refusal has to remove it from the
        // screen's state.
        resetFis();
        refreshScreen();
        co_return false;
    }
    // A document without a number still counts as claimed, but the status and the warehouses are
    // left as they are.
    if (getFisNo().isEmpty())
        co_return true;
    LupradinApplication::setCurrentStatus(kStatusToplama, int(getFisReference()), getFisNo());
    // Both warehouses load detached, so the claim returns at once and the next page can open
    // before either has arrived.
    AppErrorHandler::detach(setAmbarFromRef(facilityRef, false), QStringLiteral("Listele/Ambar"));
    AppErrorHandler::detach(setAmbarFromRef(KavrentoApplication::getApp().loginData.warehouseRef),
                            QStringLiteral("Listele/Ambar"));
    co_return true;
}

QCoro::Task<> CubitForTransferTalep::releaseTalep()
{
    QPointer<CubitForTransferTalep> self(this);
    JsonMap body;
    body["reference"] = getFisReference();
    // Whatever the server answers, the user is back at the list.
    co_await KavrentoApplication::getDefApiResultOnce(
            QStringLiteral("TalepAmbar/Islem/ToplaniyorIptal"), std::move(body));
    if (!self)
        co_return;
    // The document is emptied before the page changes, so the list does not open with the released
    // request still loaded.
    resetFis();
    setPage(kSiparisArama, 0);
    LupradinApplication::setCurrentStatus(kStatusKarsilama);
}

// Reads one request from the server into the document, lets the hook in the options decide whether
// to go on, fetches the header text and then moves to the next page. Each step that can fail
// returns before the page change.
QCoro::Task<> CubitForTransferTalep::loadTalepFisFromRef(QWidget *context,
                                                         qint64 reference,
                                                         bool fisToplanacak,
                                                         TalepLoadOptions options)
{
    QPointer<CubitForTransferTalep> self(this);
    QPointer<QWidget> screen(context);
    // A row without a reference arrives here as 0. The loading state is not set yet, so this
    // return leaves nothing to undo.
    if (reference < 1) {
        showMessage(screen, QStringLiteral("Fiş kayıt numarası bulunamadı."), MessageTypes::error);
        co_return;
    }
    // This comes before the first wait, so that talepSec() already sees the page as loading when a
    // second card is tapped during the request.
    setAsLoading();
    JsonMap body;
    body["template"] = "";
    body["fisToplanacak"] = fisToplanacak;
    body["toplamaRef"] = 0;
    MyApiCallOptions call;
    call.postData = std::move(body);
    // The request is read afresh, since a cached answer could show it as it was before someone
    // else changed it.
    call.useCache = false;
    const MyApiResult answer = co_await KavrentoApplication::getApp().apiClient.getApiResult(
            QStringLiteral("TalepAmbar/Oku/") + QString::number(reference), std::move(call));
    if (!self)
        co_return;
    const JsonMap value = answer.getValueAsMap();
    // The answer is checked before the document is touched, so a failed read leaves the previous
    // content in place.
    if (failsRead(screen, answer, value))
        co_return;
    TemelLojistikFisi &document = fis();
    document.loadFromMap(value);
    document.nereden = IsyeriAmbar::fromMap(mapAt(value, "from"));
    document.nereye = IsyeriAmbar::fromMap(mapAt(value, "to"));
    document.description = UtilForMap::getAsString(value, "description", QString());
    document.attributes["toplamaRef"] = 0;

    // The hook runs once the document is filled, as claimTalep() reads its number and reference,
    // and before any page change, so a refused request never opens.
    const bool goOn = co_await goesOnAfter(std::move(options.onLoadSuccess));
    if (!goOn)
        co_return;
    // The header text is waited for, so it has been fetched when the page opens; the row texts
    // below may arrive later.
    co_await getHtmlForBilgi(true, QStringLiteral("TalepAmbar/Html/Baslik"));
    if (!self)
        co_return;
    AppErrorHandler::detach(
            withoutResult(getHtmlForList(true, QStringLiteral("TalepAmbar/Html/Satir"))),
            QStringLiteral("TalepAmbar/Html/Satir"));
    // Without a next page the current one is only redrawn; talepSec() names kSiparisInfo with menu
    // index 0.
    if (options.nextPage.isEmpty())
        refreshScreen();
    else
        setPage(options.nextPage, options.nextMenuIndex);
    // Ready is set last, so the loading state covers the claim and the header text as well as the
    // read.
    setAsReady();
}

// Scanning ---------------------------------------------------------------------------------

QCoro::Task<> CubitForTransferTalep::searchScan(QPointer<QWidget> field, QString text)
{
    QPointer<CubitForTransferTalep> self(this);
    // Read as counted, and a shelf place always goes on a reading: a new one when the line has
    // none.
    SiparisBelgeSayfalari::ScanRules rules;
    rules.readsListedQuantity = false;
    rules.clearsUnreadField = false;
    // The rule is called when a scan turns out to be a shelf place. It needs a line under edit,
    // because the place is stored on a reading of that line.
    rules.onPlace = [self](qint64 reference, const QString &code, QWidget *context) {
        if (!self)
            return;
        const std::shared_ptr<FisSatiri> line
                = self->isSatirDuzenleniyor() ? self->getSatirForEdit() : nullptr;
        if (!line) {
            self->showMessage(context,
                              QStringLiteral("Stok Yeri Eklemek İçin Satır Seçiniz!!"),
                              MessageTypes::error);
            return;
        }
        // The reading under edit is used if there is one. Otherwise a new one starts with quantity
        // 0, so scanning a shelf place alone counts no goods.
        std::shared_ptr<FisSatiri> reading = line->getKarsilamaSatiriForEdit(true);
        if (!reading)
            reading = line->addKarsilamaSatiri({.miktar = 0});
        reading->setRafYeriForKarsilama(reference, code);
        self->refreshScreen();
    };
    QPointer<CubitForLojistikFisiEdit> holder(this);
    co_await SiparisBelgeSayfalari::searchScannedProduct(
            holder, productSearchResult, &barcodeReaderKey, field, text, std::move(rules));
}

void CubitForTransferTalep::onUrunSecildi(QWidget *context, const SimpleListableItem &item)
{
    const qint64 reference = item.reference.value_or(0);
    // Both the search result and the warehouse are dereferenced, so they must be set before a
    // product can be picked. An item without a reference is passed on as 0.
    if (FlowProductSearch::refusesPick(
                *this, *productSearchResult, context, reference, *getAmbar(true)))
        return;
    // The field is cleared only once the pick is accepted, so a refused one leaves the text there.
    MyBarcodeReaderUtil::clearTextField(barcodeReaderKey);
    QPointer<CubitForTransferTalep> self(this);
    QPointer<QWidget> page(context);
    // The lambda captures nothing and gets its values as parameters: the lambda object ends with
    // this statement, while the parameters live in the coroutine's frame until it finishes.
    AppErrorHandler::detach(
            [](QPointer<CubitForTransferTalep> holder,
               QPointer<QWidget> screen,
               qint64 product) -> QCoro::Task<> {
                if (!holder)
                    co_return;
                co_await holder->callUrunOkutma(screen, product, 0);
                if (holder)
                    holder->refreshScreen();
            }(self, page, reference),
            QStringLiteral("found product"));
}
