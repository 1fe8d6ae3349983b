/*
 * Steers an order document through its pages: bottom-menu taps, the back arrow, scans and the
 * claim on the server's record. Taps and back steps first pass endsStep, which can hold the user
 * on the page; only then does the current page name or menu index decide where to go. Scans pass a
 * chain of early exits and reach the product search only when none of them takes the code. Work
 * that outlasts a call holds guarded pointers, because the holder or its widgets may be gone when
 * it resumes.
 */
#include "app/features/common/state/cubit_for_siparis_belgesi.h"

#include "app/features/common/state/claim_answer.h"
#include "app/lupradin_application.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_map.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/ui/feedback/custom_alert_dialog.h"
#include "shared/ui/page/page_navigator.h"

// hedefBelge is copied before options is moved from. Members initialise in declaration order, so
// it must stay declared ahead of m_options.
CubitForSiparisBelgesi::CubitForSiparisBelgesi(SiparisBelgesiOptions options, QObject *parent)
    : CubitForLojistikFisiEdit(parent)
    , hedefBelge(options.hedefBelge)
    , m_options(std::move(options))
{}

void CubitForSiparisBelgesi::onInit()
{
    if (LupradinApplication::getLupradinApp().isRawKeyboardEnabled())
        KavrentoApplication::getApp().keyboardListener.resumeListener();
}

// Menu and back ----------------------------------------------------------------------------

QList<SimpleMenuItem> CubitForSiparisBelgesi::getBottomMenuList()
{
    if (isPageNamed(kSiparisArama))
        return searchMenu();
    return SiparisBelgeSayfalari::menu(m_options.menuInk);
}

// True means the user has to stay. Otherwise, leaving a line under edit in a warehouse with
// required shelf places also clears the lines' matching marks, so call it only when a step really
// ends. The warehouse is dereferenced unchecked: shelfRuleWarehouse must not return null.
bool CubitForSiparisBelgesi::endsStep(QWidget *context)
{
    const std::shared_ptr<Ambar> ambar = shelfRuleWarehouse();
    if (isRafYeriSelectionRequired(context, *ambar)) {
        showMessage(context, kRafYeriBos, MessageTypes::error);
        return true;
    }
    if (isSatirDuzenleniyor() && ambar->requiredRafYeriSelection == true)
        clearAllSatirKarsilamaSatirGuid();
    return false;
}

QCoro::Task<> CubitForSiparisBelgesi::onMenuSelectForIndex(QWidget *context, int index)
{
    if (endsStep(context))
        co_return;
    // The search page numbers its own tabs, so its taps must be taken out before the index is read
    // as a document page.
    if (isPageNamed(kSiparisArama)) {
        selectSearchTab(index);
        co_return;
    }
    // The target lives while the check or the save is shown.
    if (index == 3 && !isPageNamed(kKontrol) && !isPageNamed(kKayit))
        hedefBelge = m_options.hedefBelge;
    // An index that open does not handle comes back false and goes to selectOtherIndex.
    if (!SiparisBelgeSayfalari::open(*this, context, index))
        selectOtherIndex(index);
}

QCoro::Task<> CubitForSiparisBelgesi::onGoBack(QWidget *context)
{
    if (endsStep(context))
        co_return;
    // With a line open at index 2, the first back step only closes the line and stays; the next
    // one goes on to the cases below.
    if (getMenuIndex() == 2 && isSatirDuzenleniyor()) {
        clearSatirDuzenleme();
        refreshScreen();
        co_return;
    }
    if (isPageNamed(kSiparisInfo)) {
        // The question is not awaited, so it can outlive this holder; its OK button then merely
        // closes the dialog.
        QPointer<CubitForSiparisBelgesi> self(this);
        CustomAlertDialog::show(context,
                                {.title = QStringLiteral("Yapılan Değişiklikler Kaybolacak!"),
                                 .message = m_options.geriSorusu,
                                 .onCancel = [](CustomAlertDialog *dialog) { dialog->closeWith(); },
                                 .onOk =
                                         [self](CustomAlertDialog *dialog) {
                                             if (self)
                                                 self->leaveInfo(dialog);
                                             else
                                                 dialog->closeWith();
                                         }});
        co_return;
    }
    // A negative stored index reads as 0, so it too counts as the first tab, where back leaves the
    // route.
    if (isPageNamed(kSiparisArama) && getMenuIndex() == 0) {
        PageNavigator::instance().pop(context);
        co_return;
    }
    co_await CubitForLojistikFisiEdit::onGoBack(context);
}

// Target and counter are set before setPage publishes, so a screen reacting to the new page
// already sees both. The counter rises even when the same target is opened again.
void CubitForSiparisBelgesi::openKayit(const QString &target)
{
    hedefBelge = target;
    ++kayitSayaci;
    setPage(kKayit, 4);
}

// Scanning ---------------------------------------------------------------------------------

QCoro::Task<> CubitForSiparisBelgesi::onBarcodeReaderSubmit(QWidget *context,
                                                            QString text,
                                                            int depth)
{
    Q_UNUSED(context);
    // Bounds resubmitted scans: depth 10 still runs, 11 is dropped.
    if (depth > 10 || dropsScans())
        co_return;
    // Stands before the search page test, so "-" resets the default shelf place there as well. The
    // screen is published only if the options ask for it.
    if (m_options.tireRafiTemizler && text == QLatin1String("-")) {
        fis().setDefaultStokyeri(0, QString());
        MyBarcodeReaderUtil::clearTextField(barcodeReaderKey);
        if (m_options.tireYeniler)
            refreshScreen();
        co_return;
    }
    if (isPageNamed(kSiparisArama)) {
        UtilForApp::log(QStringLiteral("onBarcodeReaderSubmit exit since page is siparis_arama"),
                        {.category = &lcFlow()});
        co_return;
    }
    QPointer<QWidget> field(MyBarcodeReaderUtil::getCurrentContext(barcodeReaderKey));
    MyBarcodeReaderUtil::setTokenValue(barcodeReaderKey, text);

    QPointer<CubitForSiparisBelgesi> self(this);
    // Hands the code back to this method later, perhaps after the holder is gone, hence the
    // guarded pointer and the copied label. It passes a null context, so this method must not rely
    // on that argument. In the test below, a deferred scan is not counted as a repeat, because the
    // second call is then skipped.
    const auto resubmit = [self, label = m_options.scanLabel](const QString &again, int deeper) {
        if (self)
            AppErrorHandler::detach(self->onBarcodeReaderSubmit(nullptr, again, deeper), label);
    };
    // The same code again counts up, without the server.
    if (SiparisBelgeSayfalari::deferToScanningPage(*this, text, depth, resubmit)
        || SiparisBelgeSayfalari::countRepeatedScan(*this, text))
        co_return;
    co_await searchScan(field, text);
}

// Field and text are taken by value: a reference could dangle once the coroutine suspends.
QCoro::Task<> CubitForSiparisBelgesi::searchScan(QPointer<QWidget> field, QString text)
{
    QPointer<CubitForLojistikFisiEdit> holder(this);
    const SiparisBelgeSayfalari::ScanRules rules;
    co_await SiparisBelgeSayfalari::searchScannedProduct(
            holder, productSearchResult, &barcodeReaderKey, field, text, rules);
}

QCoro::Task<> CubitForSiparisBelgesi::callSatirGuncelleme(QWidget *context,
                                                          qint64 satirReference,
                                                          std::function<void(qint64)> onSuccess,
                                                          QString srcType)
{
    QPointer<CubitForLojistikFisiEdit> holder(this);
    QPointer<QWidget> screen(context);
    // openedFromList is passed by address and is valid only as long as this holder, which the
    // guarded pointer lets the callee check.
    co_await SiparisBelgeSayfalari::openLine(
            holder, screen, satirReference, std::move(onSuccess), srcType, &openedFromList);
}

// Claim ------------------------------------------------------------------------------------

QCoro::Task<bool> CubitForSiparisBelgesi::requestClaim(QPointer<QWidget> context,
                                                       QString path,
                                                       qint64 reference,
                                                       QString refusedText)
{
    // True lets the caller go on. After the await nothing of this object may be touched before
    // self is tested; a vanished holder answers false.
    QPointer<CubitForSiparisBelgesi> self(this);
    JsonMap body;
    body["reference"] = reference;
    const MyApiResult answer
            = co_await KavrentoApplication::getDefApiResultOnce(path, std::move(body));
    if (!self)
        co_return false;
    // Only the server's own refusal keeps the document closed: another user has it.
    if (!ClaimAnswer::isRefused(answer, path))
        co_return true;
    // The server's own messages win over refusedText; hasEnvelope is tested before httpResult is
    // dereferenced.
    if (answer.hasEnvelope && answer.hasMessages())
        showMessages(context, answer.httpResult->messages);
    else
        showMessage(context, refusedText, MessageTypes::error);
    co_return false;
}

// True means refused, and the user has been told. For user 7, a record with picker 7 passes, while
// one with picker 9, or with no picker and so read as 0, is refused.
bool CubitForSiparisBelgesi::refusesOthersRecord(QWidget *context, const JsonMap &attributes)
{
    const qint64 picker = UtilForMap::getAsInt(attributes, "toplayan_kullanici_reference", 0);
    const qint64 user = KavrentoApplication::getApp().loginData.userRef.value_or(0);
    if (picker == user)
        return false;
    showMessage(context,
                QStringLiteral("Sadece toplayan kullanıcı geri yükleme yapabilir."),
                MessageTypes::info);
    return true;
}
