/*
 * Runs the order-picking flow between the search page and the server. A tapped order goes through
 * siparisSec, which checks who holds it, loads it and gives claimLoadedOrder to the load as its
 * success step; a picking record goes through geriYukle, which loads the same way without that
 * claim. Releases name the reference of the loaded document, so they have to start while the flow
 * still holds it. Code that needs the flow after a wait keeps it in a QPointer and tests it again.
 */
#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/state/siparis_belge_sayfalari.h"
#include "app/lupradin_application.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/feedback/custom_alert_dialog.h"

namespace {

const QString kToplama = QStringLiteral("siparis_toplama");

bool hasRight(const QString &code)
{
    return KavrentoApplication::getApp().permissionManager.hasPermission(code);
}

} // namespace

CubitForSiparisToplama::CubitForSiparisToplama(QObject *parent)
    : CubitForSiparisBelgesi({.hedefBelge = QStringLiteral("fis"), .tireRafiTemizler = true},
                             parent)
{
    setFisTuru(TemelFisTurleri::satisSiparisi);
}

// A single space counts as no name, so " " with "depo1" gives "depo1", while two spaces would be
// returned as they are. With both names empty the result is empty, which the order card tests to
// see whether there is a claimer.
QString CubitForSiparisToplama::displayName(const QString &fullName, const QString &userName)
{
    return fullName.isEmpty() || fullName == QLatin1String(" ") ? userName : fullName;
}

// Menu and back ----------------------------------------------------------------------------

QList<SimpleMenuItem> CubitForSiparisToplama::searchMenu()
{
    // White would vanish on the light bottom bar.
    const QColor ink = ThemeData::current().colorScheme.onSurface;
    // The position matters: the search page reads the menu index as 0, 1 or 2 in this order, so
    // moving an entry means changing buildForPageContent too.
    return {{QStringLiteral("Sipariş Seç"), SiparisBelgeSayfalari::menuIcon("menu", ink)},
            {QStringLiteral("Detaylı Arama"), SiparisBelgeSayfalari::menuIcon("search", ink)},
            {QStringLiteral("Aktif Toplamalar"),
             SiparisBelgeSayfalari::menuIcon("edit_note", ink)}};
}

void CubitForSiparisToplama::selectSearchTab(int index)
{
    // While tab 2 shows, a tap leads to tab 0 whatever was tapped, so index 1 gives 0 there; from
    // tabs 0 and 1 the tapped index is taken.
    pageState().forcedMenuIndex = getMenuIndex() == 2 ? 0 : index;
    refreshScreen();
}

void CubitForSiparisToplama::leaveInfo(CustomAlertDialog *dialog)
{
    QPointer<CubitForSiparisToplama> self(this);
    QPointer<CustomAlertDialog> question(dialog);
    // Shared end of both ways out: the question closes even when the flow is already gone, the
    // rest needs the flow.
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
    // Flow and callback go in as parameters because a coroutine copies those into its frame;
    // captures would die with this temporary lambda while the release is still awaited.
    AppErrorHandler::detach(
            [](QPointer<CubitForSiparisToplama> holder,
               std::function<void()> then) -> QCoro::Task<> {
                if (!holder)
                    co_return;
                // Awaited before the page changes; the result is ignored, so a release that
                // returns false still leads back to the search.
                co_await holder->releaseOrder();
                then();
            }(self, back),
            QStringLiteral("order release"));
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

    // Nothing after the co_await may read a capture here: captures live in the closure, which can
    // be gone when the coroutine resumes.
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

    // Tested before the refusal: claimer 7 with status 200 brings the question, claimer 7 with
    // another status goes on to refusesOthersOrder. After a yes the claim is still requested from
    // the server, as the success step of the load.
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
    const QString name
            = displayName(UtilForMap::getAsString(attributes, "siparis_toplayan_adsoyad", {}),
                          UtilForMap::getAsString(attributes, "siparis_toplayan_username", {}));
    if (SiparisBelgeSayfalari::refusesOthersOrder(*this, context, claimer, name))
        co_return;
    co_await open();
}

QCoro::Task<bool> CubitForSiparisToplama::claimLoadedOrder(QPointer<QWidget> context,
                                                           qint64 reference)
{
    QPointer<CubitForSiparisToplama> self(this);
    const QString path = QStringLiteral("Siparis/Toplaniyor");
    const QString refused = QStringLiteral("Sipariş toplamaya alınamadı.");
    const bool granted = co_await requestClaim(context, path, reference, refused);
    // A grant that arrives after the flow was destroyed counts as false, and no member is touched
    // any more.
    if (!granted || !self)
        co_return false;
    setSiparisStatus();
    // The warehouse is taken from the login, not from the order; shelfRuleWarehouse returns the
    // flow's warehouse, so the shelf rule goes by it.
    co_await setAmbarFromRef(KavrentoApplication::getApp().loginData.warehouseRef);
    co_return bool(self);
}

void CubitForSiparisToplama::setSiparisStatus()
{
    // Without a document number the status set before stays.
    if (!getFisNo().isEmpty())
        LupradinApplication::setCurrentStatus(kStatus, int(getFisReference()), getFisNo());
}

QCoro::Task<> CubitForSiparisToplama::geriYukle(QWidget *context, SimpleListableItem record)
{
    const JsonMap attributes = record.attributes.value_or(JsonMap());
    if (refusesOthersRecord(context, attributes))
        co_return;
    QPointer<CubitForSiparisToplama> self(this);
    SiparisLoadOptions options;
    options.nextPage = kSiparisInfo;
    options.nextMenuIndex = 0;
    // Two references are in play: record.reference is the picking record, siparis_reference the
    // order that is loaded.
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

QCoro::Task<bool> CubitForSiparisToplama::releaseOrder()
{
    JsonMap body;
    body["delete_siparis"] = getFisReference();
    const bool sent = co_await SiparisBelgeSayfalari::release(kToplama, std::move(body));
    co_return sent;
}

void CubitForSiparisToplama::releaseOnLeave()
{
    // Filled at once, while the flow can still give its reference; the release gets only the body
    // and no pointer to the flow.
    JsonMap body;
    body["delete_siparis"] = getFisReference();
    SiparisBelgeSayfalari::releaseOnLeave(kToplama, std::move(body));
}
