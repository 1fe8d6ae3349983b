/*
 * Drives the transfer of a sales order: search, load, look at it, choose a warehouse, send.
 * loadSiparisFromRef puts the order into the inherited document and names the info page as the
 * next one; aktar then reads the order's reference and the target warehouse from that same
 * document, so loading has to come first. The pages watch progress through aktarimSonucu, which is
 * replaced as a whole when an answer arrives. Menu and back handling depend on the current page
 * name.
 */
#include "app/features/satis/siparis_aktar/cubit_for_siparis_aktarma.h"

#include "app/features/common/state/siparis_belge_sayfalari.h"
#include "app/features/common/view/custom_page_util.h"
#include "app/lupradin_application.h"
#include "shared/application/kavrento_application.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/feedback/custom_alert_dialog.h"
#include "shared/ui/page/page_navigator.h"

#include <QPointer>

namespace siparis_aktar {

namespace {

QIcon menuIcon(const char *name)
{
    return SiparisBelgeSayfalari::menuIcon(name, ThemeData::current().colorScheme.onSurface, 48);
}

} // namespace

CubitForSiparisAktarma::CubitForSiparisAktarma(QObject *parent)
    : CubitForLojistikFisiEdit(parent)
    , aktarimSonucu(std::make_shared<MyApiResult>())
{
    setFisTuru(TemelFisTurleri::satisSiparisi);
}

QList<SimpleMenuItem> CubitForSiparisAktarma::getBottomMenuList()
{
    // The search page has its own two entries; the other pages of the flow share the three below,
    // whose order must match the page list in onMenuSelectForIndex.
    if (isPageNamed(kAramaPage))
        return {{QStringLiteral("Sipariş Seç"), menuIcon("menu")},
                {QStringLiteral("Detaylı Arama"), menuIcon("search")}};
    return {{QStringLiteral("Bilgi"), menuIcon("info")},
            {QStringLiteral("Liste"), menuIcon("menu")},
            {QStringLiteral("Ambar Seç"), menuIcon("warehouse")}};
}

QCoro::Task<> CubitForSiparisAktarma::onMenuSelectForIndex(QWidget *context, int index)
{
    if (isPageNamed(kAramaPage)) {
        // On the search page an entry changes only the menu index, not the page.
        // SayfaSiparisArama::search reads it: 1 adds the detailed filter fields.
        setMenuIndex(index);
        co_return;
    }
    SiparisBelgeSayfalari::open(*this, context, index, {kInfoPage, kListePage, kAmbarSecPage});
}

QCoro::Task<> CubitForSiparisAktarma::onGoBack(QWidget *context)
{
    // Leaving the info page drops back to the search, so it asks first. The coroutine ends without
    // waiting for the reply; the callback does the work later and checks that the holder still
    // exists.
    if (isPageNamed(kInfoPage)) {
        QPointer<CubitForSiparisAktarma> self(this);
        CustomAlertDialog::show(context, CustomPageUtil::customAlertForBack(context, [self] {
                                    if (!self)
                                        return;
                                    self->setPage(kAramaPage, 0);
                                    LupradinApplication::setCurrentStatus(kStatus);
                                }));
        co_return;
    }
    // Only the first search entry closes the screen. The detailed search, index 1, goes to the
    // base class like the list and warehouse pages.
    if (isPageNamed(kAramaPage) && getMenuIndex() == 0) {
        PageNavigator::instance().pop(context);
        co_return;
    }
    co_await CubitForLojistikFisiEdit::onGoBack(context);
}

QCoro::Task<> CubitForSiparisAktarma::loadSiparisFromRef(
        QWidget *context, qint64 reference, std::function<QCoro::Task<bool>()> onLoadSuccess)
{
    // Asks for both HTML texts along with the order, and for a fresh read on every load.
    FisLoadOptions options;
    options.nextMenuIndex = 0;
    options.nextPage = kInfoPage;
    options.loadInfoHtml = true;
    options.loadListHtml = true;
    options.forceRefresh = true;
    options.fisToplanacak = false;
    options.templateName = QStringLiteral("lupradin");
    options.toplamaRef = 0;
    options.onLoadSuccess = std::move(onLoadSuccess);
    co_await loadFisFromRef(context, reference, std::move(options));
}

QCoro::Task<> CubitForSiparisAktarma::aktar()
{
    // One transfer at a time.
    if (aktarimSonucu->loadingState == QLatin1String("loading"))
        co_return;
    QPointer<CubitForSiparisAktarma> self(this);
    // Set before the first co_await, so a second tap during the request meets "loading" at the
    // check above and returns.
    aktarimSonucu->setAsLoading();
    refreshScreen();
    JsonMap body;
    body["siparis_reference"] = getFisReference();
    // The argument false selects the target warehouse, the same one the warehouse page shows
    // through getAmbar(false).
    body["yeni_ambar"] = getAmbarRef(false);
    MyApiCallOptions call;
    call.postData = std::move(body);
    call.targetResult = aktarimSonucu;
    call.sendOnce = true;
    QCoro::Task<MyApiOutcome> request = KavrentoApplication::getApp().apiClient.callApi(
            QStringLiteral("FisKayit/siparis_aktarim"), std::move(call));
    refreshScreen();
    const MyApiOutcome outcome = co_await std::move(request);
    // The holder may have been destroyed during the wait, so no member may be touched before this
    // check.
    if (!self)
        co_return;
    // The answer is prepared in a new object and swapped in last, so a page built afterwards finds
    // the state and its messages together. "loaded" also lets aktar run again.
    auto next = std::make_shared<MyApiResult>(outcome.result);
    next->setAsLoaded();
    // The transfer may have gone through although no answer says so.
    if (DocumentSaveState::statusOf(outcome) == DocumentSaveState::Status::unknown)
        next->httpResult->addError(DocumentSaveState::unknownOutcomeText);
    aktarimSonucu = std::move(next);
    refreshScreen();
}

} // namespace siparis_aktar
