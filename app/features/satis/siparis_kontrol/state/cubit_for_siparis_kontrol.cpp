#include "app/features/satis/siparis_kontrol/state/cubit_for_siparis_kontrol.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/state/flow_product_search.h"
#include "app/features/common/state/siparis_belge_sayfalari.h"
#include "app/lupradin_application.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_map.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/ui/feedback/custom_alert_dialog.h"
#include "shared/ui/page/page_navigator.h"

namespace {

const QString kSiparisHtml = QStringLiteral("BilgiHtml/siparis");

} // namespace

CubitForSiparisKontrol::CubitForSiparisKontrol(QObject *parent)
    : CubitForSiparisBelgesi({.hedefBelge = QStringLiteral("irsaliye")}, parent)
{
    setFisTuru(TemelFisTurleri::bilinmiyor);
    LupradinApplication &app = LupradinApplication::getLupradinApp();
    if (app.pendingSmartResult && app.pendingSmartResult->isOk
        && app.pendingSmartResult->getAttribute("tip") == QLatin1String("siparis_toplama")) {
        applySmartResult(*app.pendingSmartResult);
        app.pendingSmartResult.reset();
    }
}

void CubitForSiparisKontrol::onInit(QWidget *buildContext)
{
    CubitForSiparisBelgesi::onInit();
    if (getFisReference() == 0)
        return;
    const qint64 toplamaRef = UtilForMap::getAsInt(fis().attributes, "toplama_ref", 0);
    QPointer<CubitForSiparisKontrol> self(this);
    AppErrorHandler::detach(
            [](QPointer<CubitForSiparisKontrol> holder,
               QPointer<QWidget> context,
               qint64 picking,
               qint64 order) -> QCoro::Task<> {
                if (!holder)
                    co_return;
                SiparisKontrolLoadOptions options;
                options.forcedFisTuru = QStringLiteral("SiparisToplama");
                co_await holder->loadSiparisFromRef(context, picking, order, std::move(options));
                if (holder)
                    holder->setPage(kUrunOkutma, 2);
            }(self, buildContext, toplamaRef, getFisReference()),
            QStringLiteral("smart picking load"));
}

// Menu and back ----------------------------------------------------------------------------

QList<SimpleMenuItem> CubitForSiparisKontrol::searchMenu()
{
    return {{QStringLiteral("Sipariş Seç"), SiparisBelgeSayfalari::menuIcon("menu")},
            {QStringLiteral("Detaylı Arama"), SiparisBelgeSayfalari::menuIcon("search")}};
}

void CubitForSiparisKontrol::leaveInfo(CustomAlertDialog *question)
{
    question->closeWith();
    setPage(kSiparisArama, 0);
    LupradinApplication::setCurrentStatus(kStatus);
}

// Loading ----------------------------------------------------------------------------------

QCoro::Task<> CubitForSiparisKontrol::loadSiparisFromRef(QWidget *context,
                                                         qint64 toplamaRef,
                                                         qint64 siparisRef,
                                                         SiparisKontrolLoadOptions options)
{
    QPointer<CubitForSiparisKontrol> self(this);
    QPointer<QWidget> screen(context);
    if (toplamaRef < 1 || siparisRef < 1) {
        showMessage(screen, QStringLiteral("Fiş kayıt numarası bulunamadı."), MessageTypes::error);
        co_return;
    }
    setAsLoading();
    const QString kind
            = options.forcedFisTuru ? *options.forcedFisTuru : fis().getFisTuruAsString();
    JsonMap params;
    params["fisToplanacak"] = false;
    const JsonMap value = co_await KavrentoLupradin::readAsMap(
            kind, toplamaRef, false, std::move(params), options.templateName);
    if (!self)
        co_return;
    if (UtilForMap::getAsInt(value, "reference", 0) < 1) {
        showMessage(screen, QStringLiteral("Fiş okunamadı.\n"), MessageTypes::error);
        setAsReady();
        co_return;
    }
    fis().loadFromMap(value);
    m_siparisRef = siparisRef;
    co_await getHtmlForBilgiKontrol(siparisRef);
    if (!self)
        co_return;
    AppErrorHandler::detach(
            [](QPointer<CubitForSiparisKontrol> holder, qint64 order) -> QCoro::Task<> {
                if (holder)
                    co_await holder->getHtmlForListKontrol(order);
            }(self, siparisRef),
            QStringLiteral("BilgiHtml/siparis lupradin_list"));
    if (!options.nextPage.isEmpty())
        setPage(options.nextPage, options.nextMenuIndex);
    else if (options.forceRefresh)
        refreshScreen();
    LupradinApplication::setCurrentStatus(kStatus, int(getFisReference()), getFisNo());
    setAsReady();
}

QCoro::Task<QString> CubitForSiparisKontrol::getHtmlForBilgiKontrol(qint64 siparisRef)
{
    QPointer<CubitForSiparisKontrol> self(this);
    MyApiCallOptions call;
    call.postData["reference"] = siparisRef;
    call.postData["template"] = "lupradin_bilgi";
    call.postData["guid"] = toJsonValue(fis().guid);
    call.useCache = false;
    const MyApiResult answer = co_await KavrentoApplication::getApp().apiClient.getApiResult(
            kSiparisHtml, std::move(call));
    if (!self)
        co_return QString();
    const QString html = answer.getValueAsString();
    fis().attributes["cache_info"] = toJsonValue(html);
    co_return html;
}

QCoro::Task<QString> CubitForSiparisKontrol::getHtmlForListKontrol(qint64 siparisRef)
{
    QPointer<CubitForSiparisKontrol> self(this);
    JsonMap body = listHtmlBody(siparisRef);
    const MyApiResult answer
            = co_await KavrentoApplication::getDefApiResult(kSiparisHtml, std::move(body));
    if (!self)
        co_return QString();
    const QString html = answer.getValueAsString();
    fis().attributes["cache_list"] = toJsonValue(html);
    co_return html;
}

QCoro::Task<> CubitForSiparisKontrol::reloadHtml(bool list)
{
    QPointer<CubitForSiparisKontrol> self(this);
    fis().attributes[list ? "cache_list" : "cache_info"] = toJsonValue(kLoadingHtml);
    refreshScreen();
    const qint64 order = m_siparisRef;
    if (list) {
        QCoro::Task<QString> view = getHtmlForListKontrol(order);
        co_await std::move(view);
    } else {
        QCoro::Task<QString> view = getHtmlForBilgiKontrol(order);
        co_await std::move(view);
    }
    if (self)
        refreshScreen();
}

QCoro::Task<> CubitForSiparisKontrol::reloadHtmlForBilgi()
{
    co_await reloadHtml(false);
}

QCoro::Task<> CubitForSiparisKontrol::reloadHtmlForList()
{
    co_await reloadHtml(true);
}

// Scanning ---------------------------------------------------------------------------------

QCoro::Task<> CubitForSiparisKontrol::searchScan(QPointer<QWidget> field, QString text)
{
    Q_UNUSED(field);
    QPointer<CubitForSiparisKontrol> self(this);
    // Read as scanned: no quantity of its own, and a full order line takes it too.
    UrunOkutmaOptions read;
    read.searchText = text;
    const auto onNone = [self](const ListableItemSearchResult &answer, QWidget *context) {
        if (!self || !context)
            return;
        if (answer.hasCustomValueOf())
            self->showMessage(context, QStringLiteral("Stok yeri okundu "), MessageTypes::error);
        else
            self->showMessage(context,
                              QStringLiteral("Ürün Bulunamadı !."),
                              MessageTypes::error,
                              {.playSound = true, .topMargin = 100});
    };
    FlowProductSearch::run(
            *this, productSearchResult, &barcodeReaderKey, text, {}, onNone, std::move(read));
    co_return;
}

QCoro::Task<> CubitForSiparisKontrol::callSatirGuncelleme(QWidget *context,
                                                          qint64 satirReference,
                                                          double miktar,
                                                          std::function<void(qint64)> onSuccess,
                                                          QString srcType)
{
    QPointer<CubitForLojistikFisiEdit> holder(this);
    QPointer<QWidget> screen(context);
    co_await SiparisBelgeSayfalari::openLine(holder,
                                             screen,
                                             satirReference,
                                             std::move(onSuccess),
                                             srcType,
                                             &openedFromList,
                                             miktar,
                                             true);
}
