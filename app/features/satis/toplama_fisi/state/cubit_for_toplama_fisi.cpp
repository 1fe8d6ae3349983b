/*
 * Takes a picking slip from opening and claim through line writes and re-reading to its release.
 * The claim runs as the success step of the load and stores a text print of each line's readings
 * as they came from the server; later reloads compare the lines with these prints to find readings
 * not yet written. Coroutines reach the holder through a `QPointer` and test it after a wait
 * before touching members, because it may be destroyed in between.
 */
#include "app/features/satis/toplama_fisi/state/cubit_for_toplama_fisi.h"

#include "app/core/kavrento_lupradin.h"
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

namespace {

// Wraps a known answer in a task, so the `onLoadSuccess` lambdas can return one without being
// coroutines. A coroutine lambda keeps its captures in the lambda object, which would then have to
// outlive the wait.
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
        // Empty readings leave no trace, so a line with quantities 3 and 0 prints like a line with
        // the 3 alone. Order does count: the same readings in another order give another print.
        if (reading && reading->miktar != 0)
            print += reading->toJsonString() + QLatin1Char('\n');
    }
    return print;
}

// A line's readings while the slip is read again.
struct KeptReadings
{
    // Shares the readings object with the old line, so it lives on when the reload lets that line
    // go.
    std::shared_ptr<TemelFisSatirKarsilama> karsilama;
    QString duzenlenenKarsilamaGuid;
};

// One instance is shared by the two callbacks of a reload: `beforeFill` fills it and
// `onLoadSuccess` puts it back. Lines are keyed by reference, since a line object from before the
// reload can't be relied on after it.
struct KeptOverReload
{
    std::shared_ptr<IsyeriAmbar> nereden;
    QHash<qint64, KeptReadings> lines;
};

} // namespace

// The shelf holder line is created here because `varsayilanRafiUygula` reads its place without
// testing the line itself.
CubitForToplamaFisi::CubitForToplamaFisi(QObject *parent)
    : CubitForSiparisBelgesi({.hedefBelge = QStringLiteral("fis"),
                              .tireRafiTemizler = true,
                              .tireYeniler = true,
                              .scanLabel = QStringLiteral("slip scan re-submission")},
                             parent)
    , rafTutucuSatir(std::make_shared<FisSatiri>())
{
    setFisTuru(TemelFisTurleri::toplamaFisi);
}

// Menu and back ----------------------------------------------------------------------------

QList<SimpleMenuItem> CubitForToplamaFisi::searchMenu()
{
    // The order is a contract with the search page, which picks its tab by menu index: 0 and 1 are
    // the searches, 2 the active slips, 3 the orders. An entry put in between would shift the tabs
    // behind it.
    return {{QStringLiteral("Fiş Seç"), SiparisBelgeSayfalari::menuIcon("menu")},
            {QStringLiteral("Arama"), SiparisBelgeSayfalari::menuIcon("search")},
            {QStringLiteral("Aktif"), SiparisBelgeSayfalari::menuIcon("edit_note")},
            {QStringLiteral("Siparişler"), SiparisBelgeSayfalari::menuIcon("table")}};
}

void CubitForToplamaFisi::leaveInfo(CustomAlertDialog *question)
{
    question->closeWith();
    // Only the label is given here, while `claim` also passes the slip's reference and number.
    LupradinApplication::setCurrentStatus(kStatus);
    // The slip stays until another one is loaded.
    setPage(kSiparisArama, 0);
    refreshScreen();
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
    // The claim needs the loaded lines and slip number, so it runs as the load's success step and
    // its answer becomes the load's. If the holder is gone, the answer is false.
    options.onLoadSuccess = [self, screen, reference]() {
        return self ? self->claim(screen, reference) : ready(false);
    };
    co_await loadFisFromRef(context, reference, std::move(options));
}

// `context` is a `QPointer` taken by value, so the coroutine frame has its own guarded copy after
// the calling lambda has returned.
QCoro::Task<bool> CubitForToplamaFisi::claim(QPointer<QWidget> context, qint64 reference)
{
    QPointer<CubitForToplamaFisi> self(this);
    // Must come before the first wait: the lines still hold just what the server sent. Prints
    // taken after it could include readings entered meanwhile, and the next reload would take
    // those for the server's.
    rememberServerReadings();
    const QString path = QStringLiteral("ToplamaFisi/Toplaniyor");
    const QString refused = QStringLiteral("Toplama fişi toplamaya alınamadı.");
    const bool granted = co_await requestClaim(context, path, reference, refused);
    if (!granted || !self)
        co_return false;
    if (!getFisNo().isEmpty()) {
        LupradinApplication::setCurrentStatus(kStatus, int(getFisReference()), getFisNo());
        co_await setAmbarFromRef(KavrentoApplication::getApp().loginData.warehouseRef);
    }
    // Setting the warehouse is another wait, so the holder is tested once more.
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
        // Only a positive reference is opened. The opening is detached, so this task can end while
        // the slip is still loading.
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
    // A row without attributes is checked as an empty map.
    if (refusesOthersRecord(context, row.attributes.value_or(JsonMap())))
        co_return;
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
    // The reading travels as its JSON text in Base64, a plain string inside the outer body with no
    // quotes or line breaks to escape. A null reading is sent as the encoding of an empty text.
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
    // The prints are not renewed here. Until the slip is read again with this line's reference,
    // the line still differs from its print and counts as unwritten.
    co_return accepted;
}

QCoro::Task<> CubitForToplamaFisi::toplamaFisiSatirTemizle(QWidget *context, qint64 satirRef)
{
    QPointer<CubitForToplamaFisi> self(this);
    QPointer<QWidget> screen(context);
    // A reference that is not on the loaded slip sends no request.
    if (fis().getSatirFromReference(satirRef)) {
        JsonMap body;
        body["satir_ref"] = satirRef;
        body["fis_ref"] = getFisReference();
        co_await KavrentoApplication::getDefApiResultOnce(
                QStringLiteral("ToplamaFisi/SatirTemizle/") + QString::number(satirRef),
                std::move(body));
        if (!self)
            co_return;
        // Naming the line makes the reload drop its local readings too; otherwise unwritten ones
        // would be put back on the line just cleared.
        co_await toplamaFisiniYenile(screen, satirRef);
        if (!self)
            co_return;
        refreshScreen();
    }
    refreshScreen();
}

void CubitForToplamaFisi::rememberServerReadings()
{
    // Starts from nothing, so lines no longer on the slip leave no print behind. Call it only
    // while the lines hold the server's readings.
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
            // With the default 0, no line that has a reference is skipped.
            if (line->reference == yazilanSatirRef)
                continue;
            // If the server sent one reading of 2 and the worker added one of 3, the texts differ
            // and the line is kept. A line without a stored print compares with an empty text, so
            // it is kept only if it has readings with a quantity.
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
        // Must run before the kept readings go back. Otherwise they would enter the prints as the
        // server's, and the next reload would find no difference and lose them.
        self->rememberServerReadings();
        // Readings the server has not heard of go back on their lines, in place of the
        // server's, and out with those lines' own "Kaydet".
        for (const std::shared_ptr<FisSatiri> &line : self->fis().satirlar) {
            // Kept readings whose line is missing from the new slip find no place and go with
            // `kept`.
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
    // Names no written line, so unwritten readings on the slip survive this reload.
    AppErrorHandler::detach(toplamaFisiniYenile(context), QStringLiteral("default shelf reload"));
    refreshScreen();
}

// Save and leaving -------------------------------------------------------------------------

void CubitForToplamaFisi::releaseOnLeave(bool fromScanning)
{
    // Both ways send the slip's reference, under different keys and record kinds. For slip 57,
    // leaving the scanning page sends `cikis_toplama_fisi` 57 under the slip's own kind; leaving
    // another page sends `delete_siparis` 57 under `siparis_toplama`.
    JsonMap body;
    if (fromScanning) {
        body["cikis_toplama_fisi"] = getFisReference();
        SiparisBelgeSayfalari::releaseOnLeave(
                fis().getFisTuruAsString(), std::move(body), QStringLiteral("slip release"));
    } else {
        body["delete_siparis"] = getFisReference();
        SiparisBelgeSayfalari::releaseOnLeave(
                QStringLiteral("siparis_toplama"), std::move(body), QStringLiteral("slip release"));
    }
}
