/*
 * Drives a logistics document through its flow: loads it from the server, turns scanned products
 * into lines or fulfilment readings, and tells the screen when to redraw. The document and the
 * page state are changed in place through fis() and pageState(), and publish() then sends out a
 * state with a raised counter, so a change becomes visible only once one of the refreshing methods
 * runs. Scans enter through callUrunOkutma, which picks one of several ways by document type and
 * mode. Work that waits for the server holds a QPointer to the flow and tests it after each wait,
 * because the flow can be destroyed in between. User messages go through a replaceable sink, and
 * only while the asking widget is mounted.
 */
#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/view/custom_page_util.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/message_type.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_map.h"
#include "shared/base/util_for_string.h"
#include "shared/ui/feedback/custom_alert_dialog.h"
#include "shared/ui/page/page_navigator.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>

Q_LOGGING_CATEGORY(lcFlow, "lupradin.flow")

namespace {

const QString kFisBulunamadi = QStringLiteral("Fiş kayıt numarası bulunamadı.");
const QString kFisOkunamadi = QStringLiteral("Fiş okunamadı.\n");
const QString kUrunKayitNoYok = QStringLiteral("Ürün kayıt no bulunamadı");
const QString kSiparisteYok = QStringLiteral("Siparişte okuttuğunuz ürün bulunamadı.");
const QString kSiparisTamam = QStringLiteral("Bu ürüne ihtiyacınız yok. Sipariş tamamlandı");

// Both types move goods between two warehouses. For them getAmbarRefSmart chooses the side by
// reading mode, and callUrunOkutma sends the scan straight to callUrunOkutmaForYeni, before it
// looks at fulfilment or the line under edit.
bool isTransfer(TemelFisTurleri type)
{
    return type == TemelFisTurleri::ambarTransferi || type == TemelFisTurleri::ambarSevkiyati;
}

// Caching stays off unless the caller asks for it, so document and HTML reads fetch the current
// answer; the product read in callUrunOkutmaForYeni is the one that may turn it on.
MyApiCallOptions plainCall(JsonMap postData, bool useCache = false)
{
    MyApiCallOptions options;
    options.postData = std::move(postData);
    options.useCache = useCache;
    return options;
}

// Lets a view load run on without anyone waiting for its text.
QCoro::Task<> withoutResult(QCoro::Task<QString> task)
{
    co_await std::move(task);
}

} // namespace

// The flow starts with a default sink and setMessageSink never stores null, so showMessage and
// showMessages can use m_sink without a test.
CubitForLojistikFisiEdit::CubitForLojistikFisiEdit(QObject *parent)
    : Cubit(CubitForLojistikFisiEditState(), parent)
    , m_sink(std::make_shared<FlowMessageSink>())
{}

CubitForLojistikFisiEdit::~CubitForLojistikFisiEdit() = default;

// Hooks ------------------------------------------------------------------------------------

QCoro::Task<> CubitForLojistikFisiEdit::onGoBack(QWidget *context)
{
    // getMenuIndex never goes below 0, so a page without a menu step of its own counts as the
    // first one and asks before leaving. From index 2 the user goes to index 1, through the same
    // rules as a tap on the menu.
    const int index = getMenuIndex();
    if (index == 0) {
        showBackQuestion(context);
        co_return;
    }
    co_await onMenuSelectForIndex(context, index - 1);
}

KitDialog *CubitForLojistikFisiEdit::showBackQuestion(QWidget *context,
                                                      std::function<void()> callonOkey)
{
    // The answer comes after this method has returned, when the asking widget may already be
    // destroyed; the guarded pointer then reads as null and no route is popped.
    QPointer<QWidget> screen(context);
    auto *dialog = CustomAlertDialog::show(
            context, CustomPageUtil::customAlertForBack(context, std::move(callonOkey)));
    // "Tamam" closes with false: the route of the asking screen goes.
    QObject::connect(dialog, &KitDialog::answered, dialog, [screen](const QVariant &result) {
        // Only a real boolean false leaves the screen. A dialog closed without a value gives a
        // QVariant of another type, and the user stays.
        if (screen && result.typeId() == QMetaType::Bool && !result.toBool())
            PageNavigator::instance().pop(screen);
    });
    return dialog;
}

// Publishing -------------------------------------------------------------------------------

void CubitForLojistikFisiEdit::publish(CubitForLojistikFisiEditState next)
{
    // The base always emits; an unchanged state goes out only as the very first one.
    if (m_published && next == state())
        return;
    // Set before the emit, so a listener that publishes again from inside it is already held to
    // the rule that an unchanged state is not sent.
    m_published = true;
    emitState(std::move(next));
}

// The counter is what makes the new state differ from the current one. Document and page state are
// changed in place, so without the step from, say, 4 to 5 the comparison in publish() could find
// both states equal and drop the redraw.
void CubitForLojistikFisiEdit::refreshScreen()
{
    const int counter = state().refreshCounter + 1;
    UtilForApp::log(QStringLiteral("refreshScreen called # ") + QString::number(counter),
                    {.category = &lcFlow()});
    publish(state().copyWithCounter(counter));
}

// The page name and the menu index go out in one redraw. An absent index is handed on as absent,
// not replaced by 0.
void CubitForLojistikFisiEdit::setPage(const QString &name, std::optional<int> forcedMenuIndex)
{
    pageState().setPageStateAs(name, forcedMenuIndex);
    publish(state().copyWithCounter(state().refreshCounter + 1));
}

void CubitForLojistikFisiEdit::setMenuIndex(int index)
{
    // A negative index is ignored without a redraw, so the current menu step stays.
    if (index < 0)
        return;
    pageState().forcedMenuIndex = index;
    refreshScreen();
}

void CubitForLojistikFisiEdit::clearSearchProductList()
{
    // The counter is not raised here, so publish() sends this out only if emptying the list really
    // changes the state.
    publish(state().copyWithEmptySearchList());
}

// The busy mark is a flag, not a count: two calls in a row are ended by a single setAsReady().
void CubitForLojistikFisiEdit::setAsLoading()
{
    pageState().busy = true;
    refreshScreen();
}

void CubitForLojistikFisiEdit::setAsReady()
{
    // Without a pending load there is no redraw. A caller that changed the document and needs it
    // shown must therefore call refreshScreen() itself instead of relying on this method.
    if (!pageState().busy)
        return;
    pageState().setPageAsNotBusy();
    refreshScreen();
}

// Page queries -----------------------------------------------------------------------------

QString CubitForLojistikFisiEdit::getCurrentPageName() const
{
    return pageState().pageName;
}

bool CubitForLojistikFisiEdit::isPageNamed(const QString &name) const
{
    return pageState().pageName == name;
}

bool CubitForLojistikFisiEdit::isInitPage() const
{
    return isPageNamed(QStringLiteral("init"));
}

// A negative stored index reads as 0 here, so callers can subtract from the result or compare it
// without handling an unset value.
int CubitForLojistikFisiEdit::getMenuIndex() const
{
    return std::max(0, pageState().forcedMenuIndex);
}

// True for menu index 1 alone; the raw stored value is compared, not the one raised to 0 by
// getMenuIndex.
bool CubitForLojistikFisiEdit::isMenuIndexEquals() const
{
    return pageState().forcedMenuIndex == 1;
}

bool CubitForLojistikFisiEdit::isPageLoading() const
{
    return pageState().busy;
}

// Document ---------------------------------------------------------------------------------

QString CubitForLojistikFisiEdit::getFisNo() const
{
    return fis().voucherNo;
}

qint64 CubitForLojistikFisiEdit::getFisReference() const
{
    return fis().reference;
}

int CubitForLojistikFisiEdit::getSatirSayisi() const
{
    return int(fis().satirlar.size());
}

std::shared_ptr<CariHesap> CubitForLojistikFisiEdit::getCari() const
{
    return fis().cari;
}

// Needs a customer object on the document, if only one with reference 0; the pointer is followed
// without a test. setCariFromListableItem relies on this as well.
qint64 CubitForLojistikFisiEdit::getCariRef() const
{
    return fis().cari->reference;
}

// The length limit applies to the finished text, brackets included, so a long description cannot
// stretch the caption. Code "A1" with description "Depo" gives "[ A1 ] Depo".
QString CubitForLojistikFisiEdit::getCariCodeDesc() const
{
    return UtilForString::withMaxLength(QStringLiteral("[ ") + fis().cari->code
                                        + QStringLiteral(" ] ") + fis().cari->description);
}

std::shared_ptr<FisSatiri> CubitForLojistikFisiEdit::getSatirForEdit() const
{
    return fis().getSatirForEdit();
}

// Looks at the stored guid only. True does not prove that getSatirForEdit() finds a line, which is
// why isRafYeriSelectionRequired also tests the line for null.
bool CubitForLojistikFisiEdit::isSatirDuzenleniyor() const
{
    return !fis().duzenlenenSatirGuid.isEmpty();
}

void CubitForLojistikFisiEdit::clearSatirDuzenleme()
{
    fis().clearSatirDuzenleme();
}

// The screen is redrawn even if no line has this guid.
void CubitForLojistikFisiEdit::removefisSatiriWithGuid(const QString &guid)
{
    fis().satirlar.removeIf(
            [&guid](const std::shared_ptr<FisSatiri> &line) { return line->getGuid() == guid; });
    refreshScreen();
}

// Changes the lines without a redraw; a caller that wants the result shown has to refresh
// afterwards.
void CubitForLojistikFisiEdit::clearAllSatirKarsilamaSatirGuid()
{
    for (const auto &line : fis().satirlar)
        line->clearKarsilamaDuzenleme();
}

// Nothing is awaited: co_return merely makes this the coroutine that its Task type calls for. An
// unknown reference clears nothing but still redraws.
QCoro::Task<> CubitForLojistikFisiEdit::callKarsilamaSatirlariniTemizle(qint64 satirReference)
{
    if (auto line = fis().getSatirFromReference(satirReference))
        line->clearKarsilama();
    refreshScreen();
    co_return;
}

void CubitForLojistikFisiEdit::setFisTuru(TemelFisTurleri type)
{
    fis().fisTuru = type;
}

// From here on callUrunOkutma books scans as readings against existing lines instead of adding new
// lines, and the shelf check looks at the reading under edit. Transfers are the exception, since
// their type is tested first.
void CubitForLojistikFisiEdit::setAsFisKarsilama()
{
    fis().fisKarsilama = true;
}

// Also decides which side setAmbarFromListableItem writes when the caller names none: the source
// for these four types, the target for every other type, transfers included.
bool CubitForLojistikFisiEdit::isSatis() const
{
    switch (fis().fisTuru) {
    case TemelFisTurleri::satisIrsaliyesi:
    case TemelFisTurleri::satisFaturasi:
    case TemelFisTurleri::satisSiparisi:
    case TemelFisTurleri::satisTeklifi:
        return true;
    default:
        return false;
    }
}

// Holds what getHtmlForBilgi stored last: empty before the first load, the loading text while a
// forced load runs, then the server's answer.
QString CubitForLojistikFisiEdit::getCachedHtmlForInfo() const
{
    return UtilForMap::getAsString(fis().attributes, "cache_info", QString());
}

QString CubitForLojistikFisiEdit::getCachedHtmlForList() const
{
    return UtilForMap::getAsString(fis().attributes, "cache_list", QString());
}

// Warehouse and customer -------------------------------------------------------------------

std::shared_ptr<Ambar> CubitForLojistikFisiEdit::getAmbar(std::optional<bool> toNereden) const
{
    // A side named by the caller wins over the document type. Otherwise a sale answers with its
    // source and a purchase with its target. For the remaining types a new, empty warehouse is
    // returned, which does not belong to the document: changes made to it are lost.
    const TemelLojistikFisi &document = fis();
    if (toNereden)
        return *toNereden ? document.nereden->ambar : document.nereye->ambar;
    if (document.isSatis())
        return document.nereden->ambar;
    if (document.isSatinalma())
        return document.nereye->ambar;
    return std::make_shared<Ambar>();
}

qint64 CubitForLojistikFisiEdit::getAmbarRef(std::optional<bool> toNereden) const
{
    return getAmbar(toNereden)->reference;
}

// Gives one warehouse reference for any document type. A transfer answers with the target in
// placing mode and with the source otherwise, even if that is 0. Other types prefer the source:
// source 5 and target 7 give 5, source 0 and target 7 give 7, and neither set gives 0.
qint64 CubitForLojistikFisiEdit::getAmbarRefSmart() const
{
    const TemelLojistikFisi &document = fis();
    const qint64 source = document.nereden->ambar->reference;
    const qint64 target = document.nereye->ambar->reference;
    if (isTransfer(document.fisTuru))
        return document.isAmbarTransferiOkumaModuYerlestirme() ? target : source;
    if (source > 0)
        return source;
    return target >= 1 ? target : 0;
}

QCoro::Task<> CubitForLojistikFisiEdit::setAmbarFromRef(qint64 reference, bool toNereden)
{
    QPointer<CubitForLojistikFisiEdit> self(this);
    setAsLoading();
    JsonMap body;
    body["reference"] = reference;
    const MyApiResult answer = co_await KavrentoApplication::getDefApiResult(
            QStringLiteral("Listele/Ambar"), std::move(body));
    if (!self)
        co_return;
    // A failed or empty answer keeps the warehouse the document had, without a message; the page
    // still leaves its loading state below.
    if (answer.succeeded() && !answer.httpResult->listData.empty()) {
        // The side is looked up after the wait, so the warehouse lands on the document the flow
        // holds now and not on one held when the request began.
        auto &side = toNereden ? fis().nereden : fis().nereye;
        side->ambar = Ambar::fromMap(answer.httpResult->listData.front());
    }
    setAsReady();
}

void CubitForLojistikFisiEdit::setAmbarFromListableItem(const SimpleListableItem &item,
                                                        std::optional<bool> toNereden)
{
    const qint64 oldReference = getAmbarRef(toNereden);
    const bool source = toNereden ? *toNereden : isSatis();
    auto &side = source ? fis().nereden : fis().nereye;
    // A new object replaces the old one, so a pointer taken earlier from getAmbar() still shows
    // the former warehouse. Missing item fields become 0 or empty text, and a missing
    // "force_location" means that no shelf place is required.
    side->ambar = std::make_shared<Ambar>(
            Ambar::Params{.reference = item.reference.value_or(0),
                          .code = item.code.value_or(QString()),
                          .desc = item.desc.value_or(QString()),
                          .requiredRafYeriSelection
                          = UtilForMap::getAsBool(item.getAttributes(), "force_location", false)});
    if (side->ambar->reference != oldReference)
        refreshScreen();
}

void CubitForLojistikFisiEdit::setCariFromListableItem(const SimpleListableItem &item)
{
    const qint64 oldReference = getCariRef();
    const qint64 reference = item.reference.value_or(0);
    // An item without a positive reference leaves the document's customer in place instead of
    // clearing it.
    if (reference > 0) {
        auto cari = std::make_shared<CariHesap>(reference, item.code.value_or(QString()));
        cari->description = item.desc.value_or(QString());
        cari->displayName = item.displayName.value_or(QString());
        fis().cari = std::move(cari);
    }
    // Picking the same customer again does replace the object, but causes no redraw because the
    // reference is unchanged.
    if (reference != oldReference)
        refreshScreen();
}

// Loading ----------------------------------------------------------------------------------

QCoro::Task<> CubitForLojistikFisiEdit::loadFisFromRef(QWidget *context,
                                                       qint64 reference,
                                                       FisLoadOptions options)
{
    // Loading runs in a fixed order: read, check, beforeFill, fill, replay of the picked rows,
    // onLoadSuccess, HTML, next page. Each step needs the one before it; the replay, for one,
    // looks for its lines in the freshly filled document.
    QPointer<CubitForLojistikFisiEdit> self(this);
    QPointer<QWidget> screen(context);
    if (reference < 1) {
        showMessage(screen, kFisBulunamadi, MessageTypes::error);
        co_return;
    }
    setAsLoading();
    // The type text becomes part of the request path, as in "Oku/<type>/25" for reference 25. A
    // forced type changes only this path; the document's own type is not set here.
    const QString typeText
            = options.forcedFisTuru ? *options.forcedFisTuru : fis().getFisTuruAsString();
    JsonMap body;
    body["template"] = toJsonValue(options.templateName);
    body["fisToplanacak"] = options.fisToplanacak;
    body["toplamaRef"] = options.toplamaRef;
    body["fis_ref"] = reference;
    body["default_stokyeri_ref"] = fis().getDefaultStokyeriRef();
    const MyApiResult answer = co_await KavrentoApplication::getApp().apiClient.getApiResult(
            QStringLiteral("Oku/") + typeText + QLatin1Char('/') + QString::number(reference),
            plainCall(std::move(body)));
    if (!self)
        co_return;

    const JsonMap value = answer.getValueAsMap();
    // Tested before beforeFill and loadFromMap, so a failed read leaves the current document as it
    // was. failsRead has by then shown the message and ended the loading state.
    if (failsRead(screen, answer, value))
        co_return;

    if (options.beforeFill)
        options.beforeFill();
    TemelLojistikFisi &document = fis();
    document.loadFromMap(value);
    // Written after loadFromMap, so the values this load was asked with are the ones that stand,
    // whatever the answer contained.
    document.attributes["toplamaRef"] = options.toplamaRef;
    document.attributes["fisToplanacak"] = options.fisToplanacak;
    document.attributes["template"] = toJsonValue(options.templateName);

    // Rows already picked on the server are booked again as readings on the lines just loaded. A
    // row with satir_reference 12, urun_reference 40 and miktar 3 puts a reading of 3 on the line
    // with reference 12, provided that line's product is 40.
    if (options.toplamaRef > 0) {
        const JsonMapList rows = answer.getAttributeAsList("toplama_satirlari");
        for (const JsonMap &row : rows) {
            const qint64 satirReference = UtilForMap::getAsInt(row, "satir_reference", 0);
            const qint64 urunReference = UtilForMap::getAsInt(row, "urun_reference", 0);
            const double miktar = UtilForMap::getAsDouble(row, "miktar", 0);
            if (satirReference <= 0 || miktar <= 0 || urunReference <= 0)
                continue;
            KarsilamaOkutmaOptions replay;
            replay.aciklama = UtilForMap::getAsString(row, "aciklama", QString());
            // The rows are awaited one after another and do not redraw one by one; the screen
            // follows once the load is done.
            replay.doRefreshScreen = false;
            replay.lotRef = UtilForMap::getAsInt(row, "lot_ref", 0);
            replay.satirReference = satirReference;
            replay.stokYeriRef = UtilForMap::getAsInt(row, "stok_yeri", 0);
            const qint64 birimReference = UtilForMap::getAsInt(row, "birim", 0);
            // Has an effect only if the document is in fulfilment mode; otherwise the call returns
            // at once and the rows are passed over.
            co_await callUrunOkutmaForKarsilama(
                    screen, urunReference, birimReference, false, miktar, std::move(replay));
            if (!self)
                co_return;
        }
    }

    // The hook sees the filled document with its replayed rows. If it answers false, neither HTML
    // nor next page follows, and goesOnAfter has already ended the loading state; it also answers
    // false when the flow is gone, so no separate test is needed here.
    const bool goOn = co_await goesOnAfter(std::move(options.onLoadSuccess));
    if (!goOn)
        co_return;

    // The info text is awaited, so it is stored before the next page opens. The list text below is
    // detached and may arrive after the page is already shown.
    if (options.loadInfoHtml) {
        co_await getHtmlForBilgi(options.forceRefresh);
        if (!self)
            co_return;
    }
    if (options.loadListHtml)
        AppErrorHandler::detach(withoutResult(getHtmlForList(options.forceRefresh)),
                                QStringLiteral("BilgiHtml lupradin_list"));

    // setPage redraws by itself, so the forced refresh is needed only when the page stays the
    // same.
    if (!options.nextPage.isEmpty())
        setPage(options.nextPage, options.nextMenuIndex);
    else if (options.forceRefresh)
        refreshScreen();
    setAsReady();
}

// Does nothing for a document without a reference. The read passes no options, so a template,
// toplamaRef or next page from an earlier load is not repeated.
QCoro::Task<> CubitForLojistikFisiEdit::reloadFisData(QWidget *context)
{
    const qint64 reference = getFisReference();
    if (reference > 0)
        co_await loadFisFromRef(context, reference);
}

QCoro::Task<QString> CubitForLojistikFisiEdit::getHtmlForBilgi(bool force,
                                                               std::optional<QString> path,
                                                               std::function<void()> onCompleted)
{
    // The request is sent whether or not `force` is set. `force` decides what the user sees: the
    // loading text at once and a redraw at the end. Without it the new text is stored quietly and
    // appears with the next redraw.
    QPointer<CubitForLojistikFisiEdit> self(this);
    if (force) {
        fis().attributes["cache_info"] = toJsonValue(kLoadingHtml);
        refreshScreen();
    }
    const QString target = path ? *path : QStringLiteral("BilgiHtml/") + fis().getFisTuruAsString();
    JsonMap body;
    body["reference"] = getFisReference();
    body["template"] = "lupradin_bilgi";
    body["guid"] = toJsonValue(fis().guid);
    const MyApiResult answer = co_await KavrentoApplication::getApp().apiClient.getApiResult(
            target, plainCall(std::move(body)));
    if (!self)
        co_return QString();
    // The server may answer with a map holding "html" or with the bare text; the second form is
    // tried when the first yields nothing.
    QString html = answer.getValueAsMapKeyValue("html");
    if (html.isEmpty())
        html = answer.getValueAsString();
    // An empty text is stored too, so the loading text does not remain after an answer without
    // content.
    fis().attributes["cache_info"] = toJsonValue(html);
    if (force)
        refreshScreen();
    // Called once the text is stored, so the callback can read it through getCachedHtmlForInfo().
    // It is not called if the flow was destroyed during the wait.
    if (onCompleted)
        onCompleted();
    co_return html;
}

// Works like getHtmlForBilgi, but keeps its text under "cache_list" and sends the sort order and
// page size along, so a changed sort shows only after this has run again.
QCoro::Task<QString> CubitForLojistikFisiEdit::getHtmlForList(bool force,
                                                              std::optional<QString> path)
{
    QPointer<CubitForLojistikFisiEdit> self(this);
    if (force) {
        fis().attributes["cache_list"] = toJsonValue(kLoadingHtml);
        refreshScreen();
    }
    const QString target = path ? *path : QStringLiteral("BilgiHtml/") + fis().getFisTuruAsString();
    JsonMap body = listHtmlBody(getFisReference());
    const MyApiResult answer
            = co_await KavrentoApplication::getDefApiResult(target, std::move(body));
    if (!self)
        co_return QString();
    QString html = answer.getValueAsMapKeyValue("html");
    if (html.isEmpty())
        html = answer.getValueAsString();
    fis().attributes["cache_list"] = toJsonValue(html);
    if (force)
        refreshScreen();
    co_return html;
}

JsonMap CubitForLojistikFisiEdit::listHtmlBody(qint64 reference) const
{
    const KavrentoApplication &app = KavrentoApplication::getApp();
    JsonMap body;
    body["reference"] = reference;
    body["template"] = "lupradin_list";
    body["sortColumn"] = toJsonValue(fis().sortColumn);
    body["sortType"] = toJsonValue(fis().sortType);
    body["pageWidth"] = double(app.pageWidth);
    body["pageHeight"] = double(app.pageHeight);
    return body;
}

// Judges the read by its content: a value whose "reference" is at least 1 counts as read, anything
// else as failed. The server's own messages take precedence over the general text. On failure the
// loading state is ended here, so the caller only has to return.
bool CubitForLojistikFisiEdit::failsRead(QWidget *context,
                                         const MyApiResult &answer,
                                         const JsonMap &value)
{
    if (UtilForMap::getAsInt(value, "reference", 0) >= 1)
        return false;
    if (answer.hasMessages())
        showMessages(context, answer.httpResult->messages);
    else
        showMessage(context, kFisOkunamadi, MessageTypes::error);
    setAsReady();
    return true;
}

QCoro::Task<bool> CubitForLojistikFisiEdit::goesOnAfter(std::function<QCoro::Task<bool>()> hook)
{
    if (!hook)
        co_return true;
    QPointer<CubitForLojistikFisiEdit> self(this);
    // The hook is a by-value parameter and so lives in this coroutine's frame until the task ends.
    // That matters for a lambda that is itself a coroutine, since it reaches its captures through
    // the lambda object.
    QCoro::Task<bool> task = hook();
    const bool goOn = co_await std::move(task);
    // A destroyed flow counts as "do not go on", which lets callers stop on false without touching
    // any member.
    if (!self)
        co_return false;
    if (!goOn)
        setAsReady();
    co_return goOn;
}

// Takes over only what the answer really holds: empty texts and zero references leave the
// document's values alone. The ettn at the end is the exception and is overwritten each time, with
// empty text if the answer has none. No redraw is sent from here.
void CubitForLojistikFisiEdit::applySmartResult(const MyFunctionResult &result)
{
    const JsonMap &attributes = result.attributes;
    TemelLojistikFisi &document = fis();
    const auto text = [&attributes](const char *key) {
        return UtilForMap::getAsString(attributes, key, QString());
    };
    if (const QString aciklama = text("aciklama"); !aciklama.isEmpty())
        document.description = aciklama;
    if (const QString plaka = text("plaka"); !plaka.isEmpty())
        document.plakaNo = plaka;
    if (const QString fisno = text("fisno"); !fisno.isEmpty())
        document.voucherNo = fisno;
    // Builds an account from three keys sharing a prefix: "cari" reads cari_ref, cari_code and
    // cari_desc. Reference and code must both be present, or the document keeps the account it
    // has; the description may be empty.
    const auto account = [&attributes, &text](const char *prefix) -> std::shared_ptr<CariHesap> {
        const std::string key(prefix);
        const qint64 reference = UtilForMap::getAsInt(attributes, key + "_ref", 0);
        const QString code = text((key + "_code").c_str());
        if (reference <= 0 || code.isEmpty())
            return nullptr;
        JsonMap map;
        map["reference"] = reference;
        map["code"] = toJsonValue(code);
        map["desc"] = toJsonValue(text((key + "_desc").c_str()));
        return CariHesap::fromMap(map);
    };
    if (auto cari = account("cari"))
        document.cari = std::move(cari);
    if (auto tasiyici = account("tasiyici"))
        document.tasiyici = std::move(tasiyici);
    // The presence of "siparisRef" decides, not its value: if the key is there with 0,
    // "siparis_reference" is not consulted and the document's reference stays.
    const qint64 siparisRef = UtilForMap::hasKey(attributes, "siparisRef")
                                      ? UtilForMap::getAsInt(attributes, "siparisRef", 0)
                                      : UtilForMap::getAsInt(attributes, "siparis_reference", 0);
    if (siparisRef != 0)
        document.reference = siparisRef;
    // The answer's plain "reference" is not the document's own; it is kept under "toplama_ref", a
    // different key from the "toplamaRef" that loadFisFromRef writes.
    if (const qint64 toplamaRef = UtilForMap::getAsInt(attributes, "reference", 0); toplamaRef != 0)
        document.attributes["toplama_ref"] = toplamaRef;
    if (auto tarih = UtilForMap::getAsDateTime(attributes, "tarih"))
        document.voucherTime = tarih;
    document.ettn = text("ettn");
}

// The voucher number serves as the item's code, with "code" as the fallback. The whole row is kept
// as attributes, so later steps can read fields the list does not show.
void CubitForLojistikFisiEdit::parseListItem(SimpleListableItem &item, const JsonMap &map)
{
    QString code = UtilForMap::getAsString(map, "voucherNo", QString());
    if (code.isEmpty())
        code = UtilForMap::getAsString(map, "code", QString());
    item.code = code;
    item.attributes = map;
}

void CubitForLojistikFisiEdit::parseListItemStd(SimpleListableItem &, const JsonMap &) {}

// Scan to line -----------------------------------------------------------------------------

QCoro::Task<> CubitForLojistikFisiEdit::callUrunOkutma(QWidget *context,
                                                       qint64 urunReference,
                                                       qint64 birimReference,
                                                       UrunOkutmaOptions options)
{
    // The first matching case takes the scan: transfer, fulfilment, the product already under
    // edit, no line index, and last the working line. Their order matters; a transfer marked as
    // fulfilment, for instance, still goes the transfer's way. Product reads are detached, so a
    // caller resumes before the line is filled.
    QPointer<CubitForLojistikFisiEdit> self(this);
    QPointer<QWidget> screen(context);
    TemelLojistikFisi &document = fis();
    const std::shared_ptr<FisSatiri> edited = isSatirDuzenleniyor() ? getSatirForEdit() : nullptr;
    const QString where = QStringLiteral("Oku/Urun/") + QString::number(urunReference);

    if (isTransfer(document.fisTuru)) {
        AppErrorHandler::detach(
                callUrunOkutmaForYeni(screen, urunReference, birimReference, options.miktar),
                where);
        co_return;
    }
    if (document.fisKarsilama) {
        KarsilamaOkutmaOptions reading;
        reading.searchText = options.searchText;
        AppErrorHandler::detach(callUrunOkutmaForKarsilama(screen,
                                                           urunReference,
                                                           birimReference,
                                                           options.checkKarsilananMiktar,
                                                           options.miktar.value_or(0),
                                                           std::move(reading)),
                                where);
        co_return;
    }
    if (edited && edited->getUrunRef() == urunReference) {
        // The line's own unit counts the scan; the scanned unit and quantity are not read.
        edited->setMiktar(edited->miktar + 1);
        co_return;
    }
    // Only the presence of satirIndex counts; its value is not used to find a line.
    if (!options.satirIndex) {
        AppErrorHandler::detach(
                callUrunOkutmaForYeni(screen, urunReference, birimReference, options.miktar),
                where);
        co_return;
    }

    // Working-line mode: the flow keeps one line that each product takes over.
    if (autoSaveOnProductChange && productChangeSaveHook && edited && edited->getUrunRef() > 0
        && edited->getUrunRef() != urunReference && edited->miktar > 0) {
        // The line is about to lose its product, so its count is saved first. With product 40 at
        // quantity 3 under edit, a scan of product 41 runs the hook; if it answers false, the line
        // stays with product 40 and the scan goes no further.
        QCoro::Task<bool> save = productChangeSaveHook();
        const bool goOn = co_await std::move(save);
        if (!self || !goOn)
            co_return;
    }
    // fis() is asked again because the save may have waited. The line becomes the one under edit
    // before its product is read, so a further scan meanwhile finds it there.
    std::shared_ptr<FisSatiri> line = fis().getSatir(true);
    fis().duzenlenenSatirGuid = line->getGuid();
    if (options.doClear) {
        line->miktar = 0;
        line->bazMiktar = 0;
        line->birim = std::make_shared<UrunBirimi>();
    }
    AppErrorHandler::detach(loadWorkingLineProduct(std::move(line), urunReference, birimReference),
                            where);
}

QCoro::Task<> CubitForLojistikFisiEdit::loadWorkingLineProduct(std::shared_ptr<FisSatiri> line,
                                                               qint64 urunReference,
                                                               qint64 birimReference)
{
    // The line is held by a shared pointer, so it stays valid during the read even if it leaves
    // the document meanwhile.
    QPointer<CubitForLojistikFisiEdit> self(this);
    const JsonMap map
            = co_await KavrentoLupradin::readAsMap(QStringLiteral("Urun"), urunReference, true);
    if (!self)
        co_return;
    // The product comes first, since both units below are taken from it. The base unit is a copy,
    // separate from the one the product holds.
    line->urun = Urun::fromMap(map);
    line->birim = line->urun->getBirimCopy(birimReference);
    line->bazBirim = line->urun->baseUnit->copyWith();
    // In this mode the scan itself counts as the first piece, so a taken-over line starts at 1.
    // Otherwise its quantity is left as it is.
    if (autoSaveOnProductChange)
        line->setMiktar(1);
    refreshScreen();
}

QCoro::Task<> CubitForLojistikFisiEdit::callUrunOkutmaForYeni(QWidget *context,
                                                              qint64 urunReference,
                                                              qint64 birimReference,
                                                              std::optional<double> miktar)
{
    QPointer<CubitForLojistikFisiEdit> self(this);
    QPointer<QWidget> screen(context);
    // Checked before the page is set to loading, so this early return has no busy state to undo.
    if (urunReference < 1) {
        showMessage(screen, kUrunKayitNoYok, MessageTypes::error);
        co_return;
    }
    // The user waits for the product: the page shows the progress sign until it is read.
    setAsLoading();
    const TemelLojistikFisi &asked = fis();
    JsonMap body;
    body["kaynak_fis_turu"] = toJsonValue(asked.getFisTuruAsString());
    body["kaynak_fis_alt"] = toJsonValue(asked.fisTuruAlt);
    body["kaynak_fis_ref"] = toJsonValue(QString::number(asked.reference));
    body["cari_ref"] = asked.cari->reference;
    // A sub-type can change what the server answers, so only plain documents share answers.
    const bool useCache = asked.fisTuruAlt.isEmpty();
    const MyApiResult answer = co_await KavrentoApplication::getApp().apiClient.getApiResult(
            QStringLiteral("Oku/Urun/") + QString::number(urunReference),
            plainCall(std::move(body), useCache));
    if (!self)
        co_return;
    // Every way on below redraws.
    pageState().setPageAsNotBusy();
    const JsonMap value = answer.getValueAsMap();
    // A successful answer with an empty value is refused like a failed one, so no line is made
    // from a product that was not read.
    if (!answer.succeeded() || value.empty()) {
        showMessages(screen,
                     answer.httpResult->messages,
                     SnackBarListOptions{.playSound = true, .topMargin = 120});
        refreshScreen();
        co_return;
    }

    TemelLojistikFisi &document = fis();
    // Only the two invoice types look for a line with a lot or shelf place; every other document
    // goes directly to getBenzerSatirVeyaOlustur below.
    if (document.fisTuru == TemelFisTurleri::satisFaturasi
        || document.fisTuru == TemelFisTurleri::satinalmaFaturasi) {
        const auto placed = std::find_if(document.satirlar.cbegin(),
                                         document.satirlar.cend(),
                                         [urunReference](const std::shared_ptr<FisSatiri> &line) {
                                             // Any line of the product with a lot or a place is
                                             // enough. If one line has shelf 15 and another has
                                             // none, the scan still gets a new line and neither
                                             // existing quantity changes.
                                             return line->getUrunRef() == urunReference
                                                    && (line->getUrunLotRef() > 0
                                                        || line->stokYeri->reference > 0);
                                         });
        if (placed != document.satirlar.cend()) {
            // A lot or shelf line keeps its own quantity: the scan gets a line of its own.
            auto urun = Urun::fromMap(value);
            if (urun->reference > 0) {
                auto line = std::make_shared<FisSatiri>(
                        FisSatiri::Params{.urun = urun,
                                          .urunBazBirimi = urun->baseUnit->copyWith(),
                                          .urunBirimi = urun->getBirimCopy(birimReference)});
                // An absent, zero or negative quantity counts as one piece; 2.5 stays 2.5.
                line->setMiktar(miktar && *miktar > 0 ? *miktar : 1);
                document.satirlar.append(line);
                document.duzenlenenSatirGuid = line->getGuid();
            }
            refreshScreen();
            co_return;
        }
    }
    document.getBenzerSatirVeyaOlustur(urunReference, birimReference, value, miktar);
    refreshScreen();
}

QCoro::Task<> CubitForLojistikFisiEdit::callUrunOkutmaForKarsilama(QWidget *context,
                                                                   qint64 urunReference,
                                                                   qint64 birimReference,
                                                                   bool checkKarsilananMiktar,
                                                                   double miktar,
                                                                   KarsilamaOkutmaOptions options)
{
    QPointer<CubitForLojistikFisiEdit> self(this);
    QPointer<QWidget> screen(context);
    // Returns without a message unless the document is in fulfilment mode, which is why
    // loadFisFromRef can call this for its rows without testing the mode.
    if (!fis().fisKarsilama || urunReference <= 0)
        co_return;

    // Lot and place codes are read before any line is touched, because each read waits for an
    // answer. After the product read below nothing waits any more, so the lines cannot change
    // while the loop walks through them.
    QString lotCode;
    if (options.lotRef > 0) {
        const JsonMap lot = co_await KavrentoLupradin::readAsMap(
                QStringLiteral("UrunLot"), options.lotRef, true);
        if (!self)
            co_return;
        // A key holding null counts as missing here: the next key is read.
        for (const char *key : {"lot__code2", "cont__code", "code"}) {
            if (const JsonValue *code = lot.if_contains(key); code && !code->is_null()) {
                lotCode = UtilForString::getAsString(*code, QString());
                break;
            }
        }
    }
    QString placeCode;
    if (options.stokYeriRef > 0) {
        const JsonMap place = co_await KavrentoLupradin::readAsMap(
                QStringLiteral("StokYeri"), options.stokYeriRef, true);
        if (!self)
            co_return;
        placeCode = UtilForMap::getAsStringWithKeys(
                place, {"stok_yeri__code", "kod", "code"}, QString());
    }
    const JsonMap urunMap
            = co_await KavrentoLupradin::readAsMap(QStringLiteral("Urun"), urunReference, true);
    if (!self)
        co_return;
    const auto urun = Urun::fromMap(urunMap);

    if (urun->reference != 0) {
        // Lot and place are set only for positive references. The place is written both as the
        // fulfilment place and as the reading's own shelf place, so either one can be read later.
        const auto markReading = [&options, &lotCode, &placeCode](FisSatiri &reading) {
            if (options.lotRef > 0)
                reading.setLot(options.lotRef, lotCode);
            if (options.stokYeriRef > 0) {
                reading.setRafYeriForKarsilama(options.stokYeriRef, placeCode);
                reading.setRafYeri(options.stokYeriRef, placeCode);
            }
        };
        TemelLojistikFisi &document = fis();
        // `seen` means the product is on the document, `done` that a line took the scan. Seen but
        // not done gives the "order completed" message; neither gives "not found", with a sound.
        bool seen = false;
        bool done = false;
        for (const auto &line : document.satirlar) {
            // With a line reference given, the exact line takes the whole quantity as a new
            // reading, and no check is made of how much it still needs. Other lines of the same
            // product are not tried instead.
            if (options.satirReference >= 1) {
                if (line->reference != options.satirReference || miktar <= 0
                    || line->getUrunRef() != urunReference)
                    continue;
                auto reading
                        = line->addKarsilamaSatiri({.aciklama = options.aciklama,
                                                    .birim = urun->getBirimCopy(birimReference),
                                                    .miktar = miktar,
                                                    .searchText = options.searchText});
                markReading(*reading);
                seen = done = true;
                break;
            }
            if (line->getUrunRef() != urunReference)
                continue;
            // With the check on, full lines are passed over. With it off, a full line may take
            // more, unless another line of the scanned unit is still open. Say line A in boxes is
            // full and line B in pieces needs 2: a scanned piece skips A and goes to B. Once B is
            // full as well, A, being first, takes the surplus. A line that is not full takes the
            // scan whatever its unit.
            const bool full = line->getKarsilanacakMiktar() <= 0;
            bool overAllowed = !checkKarsilananMiktar;
            if (full && overAllowed) {
                // A line of the scanned unit that still needs quantity gets the scan instead.
                overAllowed = std::none_of(
                        document.satirlar.cbegin(),
                        document.satirlar.cend(),
                        [urunReference, birimReference](const std::shared_ptr<FisSatiri> &other) {
                            return other->getUrunRef() == urunReference
                                   && other->getKarsilanacakMiktar() > 0
                                   && other->birim->reference == birimReference;
                        });
            }
            if (full && !overAllowed) {
                seen = true;
                continue;
            }
            const auto unit = urun->getBirimCopy(birimReference);
            document.duzenlenenSatirGuid = line->getGuid();
            auto underEdit = line->getKarsilamaSatiriFromGuid(line->duzenlenenKarsilamaGuid);
            // Repeated scans in one unit raise the same reading: three scans give one reading of
            // 3. A change of unit starts a new reading at 1. The `miktar` argument plays no part
            // on this path.
            if (underEdit && underEdit->birim->reference == unit->reference) {
                underEdit->setMiktar(underEdit->miktar + 1);
                if (const QString code = options.searchText.trimmed(); !code.isEmpty())
                    underEdit->code = code;
            } else {
                auto reading = line->addKarsilamaSatiri(
                        {.birim = unit, .miktar = 1, .searchText = options.searchText});
                markReading(*reading);
                if (options.doRefreshScreen)
                    refreshScreen();
            }
            seen = done = true;
            break;
        }
        if (!done) {
            if (seen)
                showMessage(screen, kSiparisTamam, MessageTypes::error);
            else
                showMessage(screen,
                            kSiparisteYok,
                            MessageTypes::error,
                            SnackBarOptions{.playSound = true});
        }
    }
    // Also reached when the product could not be read, in which case no line has changed. The
    // replay in loadFisFromRef switches this redraw off.
    if (options.doRefreshScreen)
        refreshScreen();
}

// Answers whether the line under edit has a quantity but still lacks a required shelf place. An
// unmounted screen, no line under edit or a warehouse without the requirement all give false.
bool CubitForLojistikFisiEdit::isRafYeriSelectionRequired(QWidget *context, const Ambar &ambar)
{
    if (!PageNavigator::instance().isMounted(context) || !isSatirDuzenleniyor()
        || ambar.requiredRafYeriSelection != true)
        return false;
    const std::shared_ptr<FisSatiri> line = getSatirForEdit();
    if (!line)
        return false;
    // Asking for the reading under edit adds an empty one: a plain line that never had a
    // fulfilment container must not get one here, or the document would carry it.
    if (fis().fisKarsilama || line->karsilama) {
        // A reading with quantity 0 does not need a place yet, so the empty one that may just have
        // been added does not block the user.
        if (auto reading = line->getKarsilamaSatiriForEdit(true);
            reading && reading->karsilananStokYeri->reference == 0 && reading->miktar != 0)
            return true;
    }
    // In fulfilment mode the reading above has already decided. For a plain line either place is
    // enough: quantity 2 with both places at 0 gives true, the same line with putaway place 15
    // gives false, and quantity 0 gives false.
    if (fis().fisKarsilama || line->miktar == 0 || line->karsilananStokYeri->reference != 0)
        return false;
    return line->yerlestirmeStokYeri->reference == 0;
}

// Messages ---------------------------------------------------------------------------------

void CubitForLojistikFisiEdit::setMessageSink(std::shared_ptr<FlowMessageSink> sink)
{
    // Passing null brings back the default sink, so messages can be sent at any time.
    m_sink = sink ? std::move(sink) : std::make_shared<FlowMessageSink>();
}

void CubitForLojistikFisiEdit::showMessage(QWidget *context,
                                           const QString &text,
                                           MessageTypes type,
                                           SnackBarOptions options)
{
    // Callers often arrive here after a wait, when the screen may have been closed; its message is
    // then dropped rather than shown on another page.
    if (!PageNavigator::instance().isMounted(context))
        return;
    m_sink->showMessage(context, text, type, options);
}

void CubitForLojistikFisiEdit::showMessages(QWidget *context,
                                            const MyMessageList &messages,
                                            SnackBarListOptions options)
{
    if (!PageNavigator::instance().isMounted(context))
        return;
    // The server's messages keep their order, and their type texts become the enum values the sink
    // works with. An empty list is passed on as it is.
    FlowMessageSink::Messages list;
    list.reserve(size_t(messages.size()));
    for (const MyMessage &message : messages)
        list.emplace_back(message.text, MessageType::getTypeFromString(message.type));
    m_sink->showMessages(context, std::move(list), options);
}
