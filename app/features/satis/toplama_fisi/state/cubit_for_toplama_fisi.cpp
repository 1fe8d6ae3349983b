#include "app/features/satis/toplama_fisi/state/cubit_for_toplama_fisi.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/state/claim_answer.h"
#include "app/features/common/state/siparis_belge_sayfalari.h"
#include "app/lupradin_application.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/message_type.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_map.h"
#include "shared/base/util_for_string.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/objects/erp/temel_fis_satir_karsilama.h"
#include "shared/ui/feedback/custom_alert_dialog.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/page_navigator.h"

namespace {

QIcon menuIcon(const char *name)
{
    return KitIcons::icon(QString::fromLatin1(name), Qt::white, 24);
}

bool hasRight(const QString &code)
{
    return KavrentoApplication::getApp().permissionManager.hasPermission(code);
}

QCoro::Task<bool> ready(bool value)
{
    co_return value;
}

// The readings of a line that carry a quantity, as text: equal texts, equal readings.
QString readingsPrint(const FisSatiri &line)
{
    QString print;
    if (!line.karsilama)
        return print;
    for (const std::shared_ptr<FisSatiri> &reading : line.karsilama->satirlar) {
        if (reading && reading->miktar != 0)
            print += reading->toJsonString() + QLatin1Char('\n');
    }
    return print;
}

// A line's readings while the slip is read again.
struct KeptReadings
{
    std::shared_ptr<TemelFisSatirKarsilama> karsilama;
    QString duzenlenenKarsilamaGuid;
};

struct KeptOverReload
{
    std::shared_ptr<IsyeriAmbar> nereden;
    QHash<qint64, KeptReadings> lines;
};

} // namespace

CubitForToplamaFisi::CubitForToplamaFisi(QObject *parent)
    : CubitForLojistikFisiEdit(parent)
    , rafTutucuSatir(std::make_shared<FisSatiri>())
{
    setFisTuru(TemelFisTurleri::toplamaFisi);
}

void CubitForToplamaFisi::onInit()
{
    if (LupradinApplication::getLupradinApp().isRawKeyboardEnabled())
        KavrentoApplication::getApp().keyboardListener.resumeListener();
}

// Menu and back ----------------------------------------------------------------------------

QList<SimpleMenuItem> CubitForToplamaFisi::getBottomMenuList()
{
    if (isPageNamed(kSiparisArama))
        return {{QStringLiteral("Fiş Seç"), menuIcon("menu")},
                {QStringLiteral("Arama"), menuIcon("search")},
                {QStringLiteral("Aktif"), menuIcon("edit_note")},
                {QStringLiteral("Siparişler"), menuIcon("table")}};
    return SiparisBelgeSayfalari::menu();
}

bool CubitForToplamaFisi::shelfGuard(QWidget *context)
{
    const std::shared_ptr<Ambar> ambar = kaynakAmbar();
    if (isRafYeriSelectionRequired(context, *ambar)) {
        showMessage(context, kRafYeriBos, MessageTypes::error);
        return false;
    }
    if (isSatirDuzenleniyor() && ambar->requiredRafYeriSelection == true)
        clearAllSatirKarsilamaSatirGuid();
    return true;
}

QCoro::Task<> CubitForToplamaFisi::onMenuSelectForIndex(QWidget *context, int index)
{
    if (!shelfGuard(context))
        co_return;
    if (isPageNamed(kSiparisArama)) {
        setMenuIndex(index);
        co_return;
    }
    if (index == 3 && !isPageNamed(kKontrol) && !isPageNamed(kKayit))
        hedefBelge = QStringLiteral("fis");
    SiparisBelgeSayfalari::open(*this, context, index);
}

QCoro::Task<> CubitForToplamaFisi::onGoBack(QWidget *context)
{
    if (!shelfGuard(context))
        co_return;
    if (getMenuIndex() == 2 && isSatirDuzenleniyor()) {
        clearSatirDuzenleme();
        refreshScreen();
        co_return;
    }
    if (isPageNamed(kSiparisInfo)) {
        QPointer<CubitForToplamaFisi> self(this);
        CustomAlertDialog::show(context,
                                {.title = QStringLiteral("Yapılan Değişiklikler Kaybolacak!"),
                                 .message = QStringLiteral("Geriye gitmek istiyor musunuz?"),
                                 .onCancel = [](CustomAlertDialog *dialog) { dialog->closeWith(); },
                                 .onOk =
                                         [self](CustomAlertDialog *dialog) {
                                             dialog->closeWith();
                                             if (!self)
                                                 return;
                                             LupradinApplication::setCurrentStatus(kStatus);
                                             // The slip stays until another one is loaded.
                                             self->setPage(kSiparisArama, 0);
                                             self->refreshScreen();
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

QCoro::Task<> CubitForToplamaFisi::onBarcodeReaderSubmit(QWidget *context, QString text, int depth)
{
    Q_UNUSED(context);
    if (depth > 10)
        co_return;
    if (text == QLatin1String("-")) {
        fis().setDefaultStokyeri(0, QString());
        MyBarcodeReaderUtil::clearTextField(barcodeReaderKey);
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

    QPointer<CubitForToplamaFisi> self(this);
    const auto resubmit = [self](const QString &again, int deeper) {
        if (self)
            AppErrorHandler::detach(self->onBarcodeReaderSubmit(nullptr, again, deeper),
                                    QStringLiteral("slip scan re-submission"));
    };
    // The same code again counts up; the reading goes out with its "Kaydet".
    if (SiparisBelgeSayfalari::deferToScanningPage(*this, text, depth, resubmit)
        || SiparisBelgeSayfalari::countRepeatedScan(*this, text))
        co_return;

    QPointer<CubitForLojistikFisiEdit> holder(this);
    co_await SiparisBelgeSayfalari::searchScannedProduct(
            holder, productSearchResult, &barcodeReaderKey, field, text);
}

QCoro::Task<> CubitForToplamaFisi::callSatirGuncelleme(QWidget *context,
                                                       qint64 satirReference,
                                                       std::function<void(qint64)> onSuccess,
                                                       QString srcType)
{
    QPointer<CubitForLojistikFisiEdit> holder(this);
    QPointer<QWidget> screen(context);
    co_await SiparisBelgeSayfalari::openLine(
            holder, screen, satirReference, std::move(onSuccess), srcType, &openedFromList);
}

// Loading and claim ------------------------------------------------------------------------

QCoro::Task<> CubitForToplamaFisi::toplamaFisiniAc(QWidget *context, qint64 reference)
{
    QPointer<CubitForToplamaFisi> self(this);
    QPointer<QWidget> screen(context);
    FisLoadOptions options;
    options.nextPage = kSiparisInfo;
    options.nextMenuIndex = 0;
    options.fisToplanacak = true;
    options.forceRefresh = true;
    options.loadInfoHtml = true;
    options.loadListHtml = true;
    options.forcedFisTuru = QStringLiteral("toplama_fisi");
    options.onLoadSuccess = [self, screen, reference]() {
        return self ? self->claim(screen, reference) : ready(false);
    };
    co_await loadFisFromRef(context, reference, std::move(options));
}

QCoro::Task<bool> CubitForToplamaFisi::claim(QPointer<QWidget> context, qint64 reference)
{
    QPointer<CubitForToplamaFisi> self(this);
    rememberServerReadings();
    JsonMap body;
    body["reference"] = reference;
    const QString claimPath = QStringLiteral("ToplamaFisi/Toplaniyor");
    const MyApiResult answer
            = co_await KavrentoApplication::getDefApiResultOnce(claimPath, std::move(body));
    if (!self)
        co_return false;
    // Only the server's own refusal keeps the document closed: another user has it.
    if (ClaimAnswer::isRefused(answer, claimPath)) {
        if (answer.hasEnvelope && answer.hasMessages())
            showMessages(context, answer.httpResult->messages);
        else
            showMessage(context,
                        QStringLiteral("Toplama fişi toplamaya alınamadı."),
                        MessageTypes::error);
        co_return false;
    }
    if (!getFisNo().isEmpty()) {
        LupradinApplication::setCurrentStatus(kStatus, int(getFisReference()), getFisNo());
        co_await setAmbarFromRef(KavrentoApplication::getApp().loginData.warehouseRef);
    }
    co_return bool(self);
}

QCoro::Task<bool> CubitForToplamaFisi::siparistenToplamaFisiOlustur(QWidget *context,
                                                                    qint64 siparisRef)
{
    QPointer<CubitForToplamaFisi> self(this);
    QPointer<QWidget> screen(context);
    setAsLoading();
    refreshScreen();
    JsonMap body;
    body["siparis_ref"] = siparisRef;
    const MyApiResult answer = co_await KavrentoApplication::getDefApiResultOnce(
            QStringLiteral("ToplamaFisi/SiparistenOlustur/") + QString::number(siparisRef),
            std::move(body));
    if (!self)
        co_return false;
    if (answer.succeeded()) {
        const qint64 reference = answer.getAttributeAsInt("toplama_reference");
        if (reference > 0)
            AppErrorHandler::detach(toplamaFisiniAc(screen, reference),
                                    QStringLiteral("slip from order"));
    } else {
        showMessagesFor5s(screen, answer);
    }
    setAsReady();
    refreshScreen();
    co_return false;
}

QCoro::Task<> CubitForToplamaFisi::geriYukle(QWidget *context, SimpleListableItem row)
{
    const JsonMap attributes = row.attributes.value_or(JsonMap());
    const qint64 picker = UtilForMap::getAsInt(attributes, "toplayan_kullanici_reference", 0);
    const qint64 user = KavrentoApplication::getApp().loginData.userRef.value_or(0);
    if (picker != user) {
        showMessage(context,
                    QStringLiteral("Sadece toplayan kullanıcı geri yükleme yapabilir."),
                    MessageTypes::info);
        co_return;
    }
    co_await toplamaFisiniAc(context, row.reference.value_or(0));
}

void CubitForToplamaFisi::showMessagesFor5s(QWidget *context, const MyApiResult &answer)
{
    for (const MyMessage &message : answer.httpResult->messages)
        showMessage(context,
                    message.text,
                    MessageType::getTypeFromString(message.type),
                    {.durationInMs = 5000});
}

// Line writes and reloads ------------------------------------------------------------------

QCoro::Task<bool> CubitForToplamaFisi::okumaSatiriniKaydet(QWidget *context,
                                                           std::shared_ptr<FisSatiri> okuma,
                                                           qint64 satirRef,
                                                           qint64 fisRef)
{
    QPointer<CubitForToplamaFisi> self(this);
    QPointer<QWidget> screen(context);
    JsonMap body;
    body["satir_ref"] = satirRef;
    body["fis_ref"] = fisRef;
    body["satir_json"]
            = toJsonValue(UtilForString::base64Encode(okuma ? okuma->toJsonString() : QString()));
    setAsLoading();
    refreshScreen();
    const MyApiResult answer = co_await KavrentoApplication::getDefApiResultOnce(
            QStringLiteral("ToplamaFisi/SatirYaz/") + QString::number(satirRef) + QLatin1Char('/')
                    + QString::number(fisRef),
            std::move(body));
    if (!self)
        co_return false;
    const bool accepted = answer.succeeded();
    if (!accepted)
        showMessagesFor5s(screen, answer);
    setAsReady();
    refreshScreen();
    co_return accepted;
}

QCoro::Task<> CubitForToplamaFisi::toplamaFisiSatirTemizle(QWidget *context, qint64 satirRef)
{
    QPointer<CubitForToplamaFisi> self(this);
    QPointer<QWidget> screen(context);
    if (fis().getSatirFromReference(satirRef)) {
        JsonMap body;
        body["satir_ref"] = satirRef;
        body["fis_ref"] = getFisReference();
        co_await KavrentoApplication::getDefApiResultOnce(
                QStringLiteral("ToplamaFisi/SatirTemizle/") + QString::number(satirRef),
                std::move(body));
        if (!self)
            co_return;
        co_await toplamaFisiniYenile(screen, satirRef);
        if (!self)
            co_return;
        refreshScreen();
    }
    refreshScreen();
}

void CubitForToplamaFisi::rememberServerReadings()
{
    m_serverReadings.clear();
    for (const std::shared_ptr<FisSatiri> &line : fis().satirlar)
        m_serverReadings.insert(line->reference, readingsPrint(*line));
}

QCoro::Task<> CubitForToplamaFisi::toplamaFisiniYenile(QWidget *context, qint64 yazilanSatirRef)
{
    const qint64 reference = getFisReference();
    if (reference < 1)
        co_return;
    QPointer<CubitForToplamaFisi> self(this);
    auto kept = std::make_shared<KeptOverReload>();
    FisLoadOptions options;
    // A slip's own reading starts from no source warehouse; the claim set it, and it decides
    // whether readings need a shelf place.
    options.beforeFill = [self, kept, yazilanSatirRef] {
        if (!self)
            return;
        kept->nereden = self->fis().nereden;
        for (const std::shared_ptr<FisSatiri> &line : self->fis().satirlar) {
            if (line->reference == yazilanSatirRef)
                continue;
            if (readingsPrint(*line) != self->m_serverReadings.value(line->reference))
                kept->lines.insert(line->reference,
                                   {line->karsilama, line->duzenlenenKarsilamaGuid});
        }
    };
    options.onLoadSuccess = [self, kept]() {
        if (!self)
            return ready(false);
        if (kept->nereden)
            self->fis().nereden = kept->nereden;
        self->rememberServerReadings();
        // Readings the server has not heard of go back on their lines, in place of the
        // server's, and out with those lines' own "Kaydet".
        for (const std::shared_ptr<FisSatiri> &line : self->fis().satirlar) {
            const auto found = kept->lines.constFind(line->reference);
            if (found == kept->lines.constEnd())
                continue;
            line->karsilama = found->karsilama;
            line->duzenlenenKarsilamaGuid = found->duzenlenenKarsilamaGuid;
        }
        return ready(true);
    };
    co_await loadFisFromRef(context, reference, std::move(options));
}

void CubitForToplamaFisi::varsayilanRafiUygula(QWidget *context)
{
    const std::shared_ptr<StokYeri> place = rafTutucuSatir->stokYeri;
    if (!place || place->reference < 1)
        return;
    fis().setDefaultStokyeri(place->reference, place->code);
    UtilForApp::log(place->toJsonString(), {.category = &lcFlow()});
    AppErrorHandler::detach(toplamaFisiniYenile(context), QStringLiteral("default shelf reload"));
    refreshScreen();
}

// Save and leaving -------------------------------------------------------------------------

void CubitForToplamaFisi::openKayit(const QString &target)
{
    hedefBelge = target;
    ++kayitSayaci;
    setPage(kKayit, 4);
}

void CubitForToplamaFisi::releaseOnLeave(bool fromScanning)
{
    if (!hasRight(QStringLiteral("pref.siparisi_birak")))
        return;
    JsonMap body;
    QString list;
    if (fromScanning) {
        body["cikis_toplama_fisi"] = getFisReference();
        list = fis().getFisTuruAsString();
    } else {
        body["delete_siparis"] = getFisReference();
        list = QStringLiteral("siparis_toplama");
    }
    AppErrorHandler::detach(
            [](QString name, JsonMap params) -> QCoro::Task<> {
                KavrentoSearchOptions options;
                options.params = std::move(params);
                options.sendOnce = true;
                co_await KavrentoLupradin::getListAsSearchResult(name, std::move(options));
                LupradinApplication::setCurrentStatus(QStringLiteral("Satış Menüsü"));
            }(list, std::move(body)),
            QStringLiteral("slip release"));
}
