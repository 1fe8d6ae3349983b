#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/state/claim_answer.h"
#include "app/features/common/state/siparis_belge_sayfalari.h"
#include "app/lupradin_application.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_map.h"
#include "shared/extensions/theme_data.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/ui/feedback/custom_alert_dialog.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/page_navigator.h"

namespace {

constexpr auto kRafYeriBos = "Miktar Dolu İken Raf Yeri Boş Olamaz";
const QString kToplama = QStringLiteral("siparis_toplama");

QIcon menuIcon(const char *name)
{
    // White would vanish on the light bottom bar.
    return KitIcons::icon(
            QString::fromLatin1(name), ThemeData::current().colorScheme.onSurface, 24);
}

bool hasRight(const QString &code)
{
    return KavrentoApplication::getApp().permissionManager.hasPermission(code);
}

} // namespace

CubitForSiparisToplama::CubitForSiparisToplama(QObject *parent)
    : CubitForLojistikFisiEdit(parent)
{
    setFisTuru(TemelFisTurleri::satisSiparisi);
}

void CubitForSiparisToplama::onInit()
{
    if (LupradinApplication::getLupradinApp().isRawKeyboardEnabled())
        KavrentoApplication::getApp().keyboardListener.resumeListener();
}

QString CubitForSiparisToplama::displayName(const QString &fullName, const QString &userName)
{
    return fullName.isEmpty() || fullName == QLatin1String(" ") ? userName : fullName;
}

// Menu and back ----------------------------------------------------------------------------

QList<SimpleMenuItem> CubitForSiparisToplama::getBottomMenuList()
{
    if (isPageNamed(kSiparisArama))
        return {{QStringLiteral("Sipariş Seç"), menuIcon("menu")},
                {QStringLiteral("Detaylı Arama"), menuIcon("search")},
                {QStringLiteral("Aktif Toplamalar"), menuIcon("edit_note")}};
    return SiparisBelgeSayfalari::menu();
}

bool CubitForSiparisToplama::shelfGuard(QWidget *context)
{
    const std::shared_ptr<Ambar> ambar = getAmbar();
    if (isRafYeriSelectionRequired(context, *ambar)) {
        showMessage(context, QString::fromUtf8(kRafYeriBos), MessageTypes::error);
        return false;
    }
    if (isSatirDuzenleniyor() && ambar->requiredRafYeriSelection == true)
        clearAllSatirKarsilamaSatirGuid();
    return true;
}

QCoro::Task<> CubitForSiparisToplama::onMenuSelectForIndex(QWidget *context, int index)
{
    if (!shelfGuard(context))
        co_return;
    if (isPageNamed(kSiparisArama)) {
        pageState().forcedMenuIndex = getMenuIndex() == 2 ? 0 : index;
        refreshScreen();
        co_return;
    }
    if (index == 3 && !isPageNamed(kKontrol) && !isPageNamed(kKayit))
        hedefBelge = QStringLiteral("fis");
    SiparisBelgeSayfalari::open(*this, context, index);
}

QCoro::Task<> CubitForSiparisToplama::onGoBack(QWidget *context)
{
    if (!shelfGuard(context))
        co_return;
    if (getMenuIndex() == 2 && isSatirDuzenleniyor()) {
        clearSatirDuzenleme();
        refreshScreen();
        co_return;
    }
    if (isPageNamed(kSiparisInfo)) {
        QPointer<CubitForSiparisToplama> self(this);
        CustomAlertDialog::show(
                context,
                {.title = QStringLiteral("Yapılan Değişiklikler Kaybolacak!"),
                 .message = QStringLiteral("Geriye gitmek istiyor musunuz?"),
                 .onCancel = [](CustomAlertDialog *dialog) { dialog->closeWith(); },
                 .onOk =
                         [self](CustomAlertDialog *dialog) {
                             QPointer<CustomAlertDialog> question(dialog);
                             const auto back = [self, question] {
                                 if (question)
                                     question->closeWith();
                                 if (!self)
                                     return;
                                 self->setPage(kSiparisArama, 0);
                                 LupradinApplication::setCurrentStatus(kStatus);
                             };
                             if (!hasRight(QStringLiteral("pref.siparisi_birak"))) {
                                 back();
                                 return;
                             }
                             AppErrorHandler::detach(
                                     [](QPointer<CubitForSiparisToplama> holder,
                                        std::function<void()> then) -> QCoro::Task<> {
                                         if (!holder)
                                             co_return;
                                         co_await holder->releaseOrder();
                                         then();
                                     }(self, back),
                                     QStringLiteral("order release"));
                         }});
        co_return;
    }
    if (isPageNamed(kSiparisArama) && getMenuIndex() == 0) {
        PageNavigator::instance().pop(context);
        co_return;
    }
    co_await CubitForLojistikFisiEdit::onGoBack(context);
}

// Scanning ---------------------------------------------------------------------------------

QCoro::Task<> CubitForSiparisToplama::onBarcodeReaderSubmit(QWidget *context,
                                                            QString text,
                                                            int depth)
{
    Q_UNUSED(context);
    if (depth > 10)
        co_return;
    if (text == QLatin1String("-")) {
        fis().setDefaultStokyeri(0, QString());
        MyBarcodeReaderUtil::clearTextField(barcodeReaderKey);
        co_return;
    }
    if (isPageNamed(kSiparisArama)) {
        UtilForApp::log(QStringLiteral("onBarcodeReaderSubmit exit since page is siparis_arama"),
                        {.category = &lcFlow()});
        co_return;
    }
    QPointer<QWidget> field(MyBarcodeReaderUtil::getCurrentContext(barcodeReaderKey));
    MyBarcodeReaderUtil::setTokenValue(barcodeReaderKey, text);

    QPointer<CubitForSiparisToplama> self(this);
    const auto resubmit = [self](const QString &again, int deeper) {
        if (self)
            AppErrorHandler::detach(self->onBarcodeReaderSubmit(nullptr, again, deeper),
                                    QStringLiteral("scan re-submission"));
    };
    if (SiparisBelgeSayfalari::deferToScanningPage(*this, text, depth, resubmit)
        || SiparisBelgeSayfalari::countRepeatedScan(*this, text))
        co_return;

    QPointer<CubitForLojistikFisiEdit> holder(this);
    co_await SiparisBelgeSayfalari::searchScannedProduct(
            holder, productSearchResult, &barcodeReaderKey, field, text);
}

QCoro::Task<> CubitForSiparisToplama::callSatirGuncelleme(QWidget *context,
                                                          qint64 satirReference,
                                                          std::function<void(qint64)> onSuccess,
                                                          QString srcType)
{
    QPointer<CubitForLojistikFisiEdit> holder(this);
    QPointer<QWidget> screen(context);
    co_await SiparisBelgeSayfalari::openLine(
            holder, screen, satirReference, std::move(onSuccess), srcType, &openedFromList);
}

// Loading, claim and release ---------------------------------------------------------------

QCoro::Task<> CubitForSiparisToplama::loadSiparisFromRef(QWidget *context,
                                                         qint64 reference,
                                                         bool fisToplanacak,
                                                         SiparisLoadOptions options)
{
    FisLoadOptions load;
    load.fisToplanacak = fisToplanacak;
    load.nextMenuIndex = options.nextMenuIndex;
    load.nextPage = options.nextPage;
    load.onLoadSuccess = std::move(options.onLoadSuccess);
    load.templateName = options.templateName;
    load.toplamaRef = options.toplamaRef;
    load.loadInfoHtml = true;
    load.loadListHtml = true;
    load.forceRefresh = true;
    co_await loadFisFromRef(context, reference, std::move(load));
}

QCoro::Task<> CubitForSiparisToplama::siparisSec(QWidget *context, SimpleListableItem row)
{
    QPointer<CubitForSiparisToplama> self(this);
    QPointer<QWidget> screen(context);
    const JsonMap attributes = row.attributes.value_or(JsonMap());
    const qint64 reference = row.reference.value_or(0);
    const qint64 claimer = UtilForMap::getAsInt(attributes, "siparis_toplayan_reference", 0);
    const bool picked = UtilForMap::getAsInt(attributes, "toplama_status", 0) == 200;
    const qint64 user = KavrentoApplication::getApp().loginData.userRef.value_or(0);

    const auto open = [self, screen, reference]() -> QCoro::Task<> {
        if (!self)
            co_return;
        SiparisLoadOptions options;
        options.nextPage = kSiparisInfo;
        options.nextMenuIndex = 0;
        QPointer<CubitForSiparisToplama> holder = self;
        options.onLoadSuccess = [holder, screen, reference]() -> QCoro::Task<bool> {
            if (!holder)
                co_return false;
            const bool granted = co_await holder->claimLoadedOrder(screen, reference);
            co_return granted;
        };
        co_await self->loadSiparisFromRef(screen, reference, true, std::move(options));
    };

    if (claimer > 0 && picked) {
        CustomAlertDialog::show(
                context,
                {.title = QStringLiteral("Sipariş Önceden Toplanmış Bir Sipariştir !"),
                 .message = QStringLiteral("Devam Etmek İstiyor Musunuz?"),
                 .onCancel = [](CustomAlertDialog *dialog) { dialog->closeWith(); },
                 .onOk =
                         [open](CustomAlertDialog *dialog) {
                             dialog->closeWith();
                             AppErrorHandler::detach(open(), QStringLiteral("order load"));
                         }});
        co_return;
    }
    if (claimer > 0 && claimer != user) {
        const QString name
                = displayName(UtilForMap::getAsString(attributes, "siparis_toplayan_adsoyad", {}),
                              UtilForMap::getAsString(attributes, "siparis_toplayan_username", {}));
        showMessage(context,
                    QStringLiteral("Bu Sipariş ") + name
                            + QStringLiteral(" tarafından toplanıyor!! "),
                    MessageTypes::error);
        co_return;
    }
    co_await open();
}

QCoro::Task<bool> CubitForSiparisToplama::claimLoadedOrder(QPointer<QWidget> context,
                                                           qint64 reference)
{
    QPointer<CubitForSiparisToplama> self(this);
    JsonMap body;
    body["reference"] = reference;
    const QString claimPath = QStringLiteral("Siparis/Toplaniyor");
    const MyApiResult answer
            = co_await KavrentoApplication::getDefApiResultOnce(claimPath, std::move(body));
    if (!self)
        co_return false;
    // Only the server's own refusal keeps the document closed: another user has it.
    if (ClaimAnswer::isRefused(answer, claimPath)) {
        if (answer.hasEnvelope && answer.hasMessages())
            showMessages(context, answer.httpResult->messages);
        else
            showMessage(
                    context, QStringLiteral("Sipariş toplamaya alınamadı."), MessageTypes::error);
        co_return false;
    }
    setSiparisStatus();
    co_await setAmbarFromRef(KavrentoApplication::getApp().loginData.warehouseRef);
    co_return bool(self);
}

void CubitForSiparisToplama::setSiparisStatus()
{
    if (!getFisNo().isEmpty())
        LupradinApplication::setCurrentStatus(kStatus, int(getFisReference()), getFisNo());
}

QCoro::Task<> CubitForSiparisToplama::geriYukle(QWidget *context, SimpleListableItem record)
{
    const JsonMap attributes = record.attributes.value_or(JsonMap());
    const qint64 picker = UtilForMap::getAsInt(attributes, "toplayan_kullanici_reference", 0);
    const qint64 user = KavrentoApplication::getApp().loginData.userRef.value_or(0);
    if (picker != user) {
        showMessage(context,
                    QStringLiteral("Sadece toplayan kullanıcı geri yükleme yapabilir."),
                    MessageTypes::info);
        co_return;
    }
    QPointer<CubitForSiparisToplama> self(this);
    SiparisLoadOptions options;
    options.nextPage = kSiparisInfo;
    options.nextMenuIndex = 0;
    options.toplamaRef = record.reference.value_or(0);
    options.onLoadSuccess = [self]() -> QCoro::Task<bool> {
        if (self)
            self->setSiparisStatus();
        co_return bool(self);
    };
    co_await loadSiparisFromRef(context,
                                UtilForMap::getAsInt(attributes, "siparis_reference", 0),
                                true,
                                std::move(options));
}

void CubitForSiparisToplama::openKayit(const QString &target)
{
    hedefBelge = target;
    ++kayitSayaci;
    setPage(kKayit, 4);
}

QCoro::Task<bool> CubitForSiparisToplama::releaseOrder()
{
    if (!hasRight(QStringLiteral("pref.siparisi_birak")))
        co_return false;
    JsonMap body;
    body["delete_siparis"] = getFisReference();
    KavrentoSearchOptions options;
    options.params = std::move(body);
    options.sendOnce = true;
    co_await KavrentoLupradin::getListAsSearchResult(kToplama, std::move(options));
    co_return true;
}

void CubitForSiparisToplama::releaseOnLeave()
{
    QPointer<CubitForSiparisToplama> self(this);
    AppErrorHandler::detach(
            [](QPointer<CubitForSiparisToplama> holder) -> QCoro::Task<> {
                if (!holder)
                    co_return;
                QCoro::Task<bool> release = holder->releaseOrder();
                const bool sent = co_await std::move(release);
                if (sent)
                    LupradinApplication::setCurrentStatus(QStringLiteral("Satış Menüsü"));
            }(self),
            QStringLiteral("order release"));
}
