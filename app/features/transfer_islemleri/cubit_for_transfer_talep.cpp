#include "app/features/transfer_islemleri/cubit_for_transfer_talep.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/state/claim_answer.h"
#include "app/features/common/state/flow_product_search.h"
#include "app/lupradin_application.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_map.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/objects/erp/isyeri_ambar.h"
#include "shared/ui/feedback/custom_alert_dialog.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/page_navigator.h"

namespace {

constexpr int kMaxResubmitDepth = 11;
constexpr qint64 kResubmitDelayMs = 1000;

QIcon menuIcon(const char *name)
{
    return KitIcons::icon(QString::fromLatin1(name), QColor(0xFF4A5A75), 24);
}

JsonMap mapAt(const JsonMap &map, const char *key)
{
    const JsonValue *value = UtilForMap::find(&map, key);
    return value && value->is_object() ? value->as_object() : JsonMap();
}

// The view loads that nobody waits for.
QCoro::Task<> withoutResult(QCoro::Task<QString> task)
{
    co_await std::move(task);
}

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
    if (holder)
        co_await holder->releaseTalep();
    if (question)
        question->closeWith();
}

} // namespace

CubitForTransferTalep::CubitForTransferTalep(QObject *parent)
    : CubitForLojistikFisiEdit(parent)
{
    setFisTuru(TemelFisTurleri::talepFisi);
}

void CubitForTransferTalep::onInit()
{
    if (LupradinApplication::getLupradinApp().isRawKeyboardEnabled())
        KavrentoApplication::getApp().keyboardListener.resumeListener();
    setAsFisKarsilama();
}

void CubitForTransferTalep::resetFis()
{
    fis() = TemelLojistikFisi();
    setFisTuru(TemelFisTurleri::talepFisi);
    setAsFisKarsilama();
}

// Menu and back ----------------------------------------------------------------------------

QList<SimpleMenuItem> CubitForTransferTalep::getBottomMenuList()
{
    if (isPageNamed(kSiparisArama))
        return {{QStringLiteral("Sipariş Seç"), menuIcon("menu")},
                {QStringLiteral("Detaylı Arama"), menuIcon("search")}};
    return {{QStringLiteral("Bilgi"), menuIcon("info")},
            {QStringLiteral("Liste"), menuIcon("menu")},
            {QStringLiteral("Ürün Okuma"), menuIcon("qr_code")},
            {QStringLiteral("Kontrol"), menuIcon("check_box_outline")},
            {QStringLiteral("Kayıt"), menuIcon("save")}};
}

bool CubitForTransferTalep::refusesForShelf(QWidget *context, const Ambar &ambar)
{
    if (!isRafYeriSelectionRequired(context, ambar))
        return false;
    showMessage(context, kRafYeriBos, MessageTypes::error);
    return true;
}

bool CubitForTransferTalep::endsStep(QWidget *context)
{
    if (savedRule.closeIfSaved(context))
        return true;
    const std::shared_ptr<Ambar> source = getAmbar(true);
    if (refusesForShelf(context, *source))
        return true;
    if (isSatirDuzenleniyor() && source->requiredRafYeriSelection == true)
        clearAllSatirKarsilamaSatirGuid();
    return false;
}

QCoro::Task<> CubitForTransferTalep::onMenuSelectForIndex(QWidget *context, int index)
{
    if (endsStep(context))
        co_return;
    if (isPageNamed(kSiparisArama)) {
        pageState().forcedMenuIndex = index;
        refreshScreen();
        co_return;
    }
    if (getFisReference() < 1) {
        showMessage(context, QStringLiteral("Sipariş bulunamadı."), MessageTypes::error);
        co_return;
    }
    switch (index) {
    case 0:
        setPage(kSiparisInfo, 0);
        break;
    case 1:
        setPage(kSiparisListe, 1);
        break;
    case 2:
        setPage(kUrunOkutma, 2);
        break;
    case 3:
        setPage(kKontrol, 3);
        break;
    case 4:
        showMessage(context,
                    QStringLiteral("Bu sayfaya sadece kontrol sayfasından geçiş yapılabilir"),
                    MessageTypes::warning);
        break;
    default:
        break;
    }
}

QCoro::Task<> CubitForTransferTalep::onGoBack(QWidget *context)
{
    if (endsStep(context))
        co_return;
    if (getMenuIndex() == 2 && isSatirDuzenleniyor()) {
        clearSatirDuzenleme();
        refreshScreen();
        co_return;
    }
    if (isPageNamed(kSiparisInfo)) {
        QPointer<CubitForTransferTalep> self(this);
        CustomAlertDialog::show(
                context,
                {.title = QStringLiteral("Yapılan Değişiklikler Kaybolacak!"),
                 .message = QStringLiteral("Talep listesine dönmek istiyor musunuz?"),
                 .onCancel = [](CustomAlertDialog *dialog) { dialog->closeWith(); },
                 .onOk =
                         [self](CustomAlertDialog *dialog) {
                             AppErrorHandler::detach(releaseAndClose(self, dialog),
                                                     QStringLiteral("TalepAmbar/Islem/"
                                                                    "ToplaniyorIptal"));
                         }});
        co_return;
    }
    if (isPageNamed(kSiparisArama) && getMenuIndex() == 0) {
        PageNavigator::instance().pop(context);
        co_return;
    }
    co_await CubitForLojistikFisiEdit::onGoBack(context);
}

// Opening, claim and release ---------------------------------------------------------------

QCoro::Task<> CubitForTransferTalep::talepSec(QWidget *context, SimpleListableItem row)
{
    // A request is being read or claimed: a second card waits for that answer.
    if (isPageLoading())
        co_return;
    const JsonMap attributes = row.attributes.value_or(JsonMap());
    const qint64 collector = UtilForMap::getAsInt(attributes, "toplayan", 0);
    const qint64 user = KavrentoApplication::getApp().loginData.userRef.value_or(0);
    if (collector >= 1 && collector != user) {
        showMessage(context,
                    QStringLiteral("Bu Sipariş ")
                            + UtilForMap::getAsString(attributes, "toplayan_kisi", QString())
                            + QStringLiteral(" tarafından toplanıyor!! "),
                    MessageTypes::error);
        co_return;
    }
    const qint64 reference = row.reference.value_or(0);
    const qint64 facility = UtilForMap::getAsInt(attributes, "facility_reference", 0);
    QPointer<CubitForTransferTalep> self(this);
    QPointer<QWidget> screen(context);
    TalepLoadOptions options;
    options.nextPage = kSiparisInfo;
    options.nextMenuIndex = 0;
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
    JsonMap body;
    body["reference"] = reference;
    const QString claimPath = QStringLiteral("TalepAmbar/Islem/Toplaniyor");
    const MyApiResult answer
            = co_await KavrentoApplication::getDefApiResultOnce(claimPath, std::move(body));
    if (!self)
        co_return false;
    // Only the server's own refusal keeps the document closed: another user has it.
    if (ClaimAnswer::isRefused(answer, claimPath)) {
        if (answer.hasEnvelope && answer.hasMessages())
            showMessages(context, answer.httpResult->messages);
        else
            showMessage(context, QStringLiteral("Talep toplamaya alınamadı."), MessageTypes::error);
        resetFis();
        refreshScreen();
        co_return false;
    }
    if (getFisNo().isEmpty())
        co_return true;
    LupradinApplication::setCurrentStatus(kStatusToplama, int(getFisReference()), getFisNo());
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
    resetFis();
    setPage(kSiparisArama, 0);
    LupradinApplication::setCurrentStatus(kStatusKarsilama);
}

QCoro::Task<> CubitForTransferTalep::loadTalepFisFromRef(QWidget *context,
                                                         qint64 reference,
                                                         bool fisToplanacak,
                                                         TalepLoadOptions options)
{
    QPointer<CubitForTransferTalep> self(this);
    QPointer<QWidget> screen(context);
    if (reference < 1) {
        showMessage(screen, QStringLiteral("Fiş kayıt numarası bulunamadı."), MessageTypes::error);
        co_return;
    }
    setAsLoading();
    JsonMap body;
    body["template"] = "";
    body["fisToplanacak"] = fisToplanacak;
    body["toplamaRef"] = 0;
    MyApiCallOptions call;
    call.postData = std::move(body);
    call.useCache = false;
    const MyApiResult answer = co_await KavrentoApplication::getApp().apiClient.getApiResult(
            QStringLiteral("TalepAmbar/Oku/") + QString::number(reference), std::move(call));
    if (!self)
        co_return;
    const JsonMap value = answer.getValueAsMap();
    if (UtilForMap::getAsInt(value, "reference", 0) < 1) {
        if (answer.hasMessages())
            showMessages(screen, answer.httpResult->messages);
        else
            showMessage(screen, QStringLiteral("Fiş okunamadı.\n"), MessageTypes::error);
        setAsReady();
        co_return;
    }
    TemelLojistikFisi &document = fis();
    document.loadFromMap(value);
    document.nereden = IsyeriAmbar::fromMap(mapAt(value, "from"));
    document.nereye = IsyeriAmbar::fromMap(mapAt(value, "to"));
    document.description = UtilForMap::getAsString(value, "description", QString());
    document.attributes["toplamaRef"] = 0;

    if (options.onLoadSuccess) {
        QCoro::Task<bool> hook = options.onLoadSuccess();
        const bool goOn = co_await std::move(hook);
        if (!self)
            co_return;
        if (!goOn) {
            setAsReady();
            co_return;
        }
    }
    co_await getHtmlForBilgi(true, QStringLiteral("TalepAmbar/Html/Baslik"));
    if (!self)
        co_return;
    AppErrorHandler::detach(
            withoutResult(getHtmlForList(true, QStringLiteral("TalepAmbar/Html/Satir"))),
            QStringLiteral("TalepAmbar/Html/Satir"));
    if (options.nextPage.isEmpty())
        refreshScreen();
    else
        setPage(options.nextPage, options.nextMenuIndex);
    setAsReady();
}

// Scanning ---------------------------------------------------------------------------------

QCoro::Task<> CubitForTransferTalep::onBarcodeReaderSubmit(QWidget *context,
                                                           QString text,
                                                           int depth)
{
    Q_UNUSED(context);
    // A saved request takes no more readings.
    if (depth >= kMaxResubmitDepth || savedRule.isSaved())
        co_return;
    if (isPageNamed(kSiparisArama)) {
        UtilForApp::log(QStringLiteral("onBarcodeReaderSubmit exit since page is siparis_arama"),
                        {.category = &lcFlow()});
        co_return;
    }
    QPointer<QWidget> field(MyBarcodeReaderUtil::getCurrentContext(barcodeReaderKey));
    MyBarcodeReaderUtil::setTokenValue(barcodeReaderKey, text);

    QPointer<CubitForTransferTalep> self(this);
    if (getMenuIndex() != 2) {
        setMenuIndex(2);
        setPage(kUrunOkutma);
        MyClock::after(kResubmitDelayMs, this, [self, text, depth] {
            if (self)
                AppErrorHandler::detach(self->onBarcodeReaderSubmit(nullptr, text, depth + 1),
                                        QStringLiteral("scan re-submission"));
        });
        co_return;
    }

    if (isSatirDuzenleniyor()) {
        if (const std::shared_ptr<FisSatiri> line = getSatirForEdit()) {
            const std::shared_ptr<FisSatiri> reading = line->getKarsilamaSatiriForEdit(true);
            if (reading && !reading->code.isEmpty() && reading->code == text) {
                reading->setMiktar(reading->miktar + 1);
                refreshScreen();
                co_return;
            }
        }
    }

    productSearchResult->setAsLoading();
    refreshScreen();
    ListableItemSearchResult answer
            = co_await KavrentoLupradin::getUrunSearchResult(text, {}, {}, {}, {}, true);
    if (!self)
        co_return;
    const bool singleSelect = UtilForMap::getAsBool(answer.attributes, "single_select", false);
    if (answer.itemList.size() == 1 && singleSelect) {
        productSearchResult->setAsDisabled();
        if (field) {
            const SimpleListableItem row = answer.itemList.first();
            UrunOkutmaOptions options;
            options.searchText = text;
            options.checkKarsilananMiktar = true;
            co_await callUrunOkutma(field,
                                    row.reference.value_or(0),
                                    UtilForMap::getAsInt(row.getAttributes(), "birim", 0),
                                    std::move(options));
            if (!self)
                co_return;
            MyBarcodeReaderUtil::clearTextField(barcodeReaderKey);
        }
    } else if (!answer.itemList.isEmpty()) {
        *productSearchResult = answer;
    } else if (answer.hasCustomValueOf()) {
        const std::shared_ptr<FisSatiri> line = isSatirDuzenleniyor() ? getSatirForEdit() : nullptr;
        if (!line) {
            showMessage(field,
                        QStringLiteral("Stok Yeri Eklemek İçin Satır Seçiniz!!"),
                        MessageTypes::error);
        } else {
            std::shared_ptr<FisSatiri> reading = line->getKarsilamaSatiriForEdit(true);
            if (!reading) {
                reading = line->addKarsilamaSatiri({.miktar = 0});
                line->duzenlenenKarsilamaGuid = reading->getGuid();
            }
            reading->setRafYeriForKarsilama(answer.getCustomValueAsRef(),
                                            answer.getCustomValueAsString());
            refreshScreen();
        }
    } else {
        showMessage(field,
                    QStringLiteral("Ürün Bulunamadı !."),
                    MessageTypes::error,
                    {.playSound = true, .topMargin = 100});
    }
    if (productSearchResult->hasItems())
        productSearchResult->setAsReady();
    else
        productSearchResult->setAsDisabled();
    refreshScreen();
}

void CubitForTransferTalep::onUrunSecildi(QWidget *context, const SimpleListableItem &item)
{
    const qint64 reference = item.reference.value_or(0);
    if (FlowProductSearch::refusesPick(
                *this, *productSearchResult, context, reference, *getAmbar(true)))
        return;
    MyBarcodeReaderUtil::clearTextField(barcodeReaderKey);
    QPointer<CubitForTransferTalep> self(this);
    QPointer<QWidget> page(context);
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

QCoro::Task<> CubitForTransferTalep::callSatirGuncelleme(QWidget *context,
                                                         qint64 satirReference,
                                                         std::function<void(qint64)> onSuccess,
                                                         QString srcType)
{
    QPointer<CubitForTransferTalep> self(this);
    const std::shared_ptr<FisSatiri> line = fis().getSatirFromReference(satirReference);
    if (!line) {
        showMessage(context, QStringLiteral("Satır bulunamadı."), MessageTypes::error);
        refreshScreen();
        co_return;
    }
    co_await onMenuSelectForIndex(context, 2);
    if (!self)
        co_return;
    fis().duzenlenenSatirGuid = line->getGuid();
    if (srcType == QLatin1String("list"))
        line->duzenlenenKarsilamaGuid.clear();
    else if (line->getDoluKarsilamaSatirSayisi() == 0)
        line->duzenlenenKarsilamaGuid = line->addKarsilamaSatiri({.miktar = 0})->getGuid();
    if (onSuccess)
        onSuccess(satirReference);
    refreshScreen();
}
