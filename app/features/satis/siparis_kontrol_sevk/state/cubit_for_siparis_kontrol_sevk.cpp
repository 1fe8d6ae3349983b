/*
 * Drives the dispatch of a checked picking from the search, or a smart barcode, to the check and
 * the save of its order. Both roads meet in loadSiparisFromRef, which needs the order's reference
 * and the picking's. The page name and the menu index together hold the position in the flow, and
 * the menu and back handlers read both.
 */
#include "app/features/satis/siparis_kontrol_sevk/state/cubit_for_siparis_kontrol_sevk.h"

#include "app/features/common/state/siparis_belge_sayfalari.h"
#include "app/lupradin_application.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/page/page_navigator.h"

namespace {

QIcon menuIcon(const char *name)
{
    return SiparisBelgeSayfalari::menuIcon(name);
}

} // namespace

CubitForSiparisKontrolSevk::CubitForSiparisKontrolSevk(QObject *parent)
    : CubitForLojistikFisiEdit(parent)
{
    setFisTuru(TemelFisTurleri::satisSiparisi);
    LupradinApplication &app = LupradinApplication::getLupradinApp();
    if (app.pendingSmartResult && app.pendingSmartResult->isOk
        && app.pendingSmartResult->getAttribute("tip") == QLatin1String("siparis_dogrulama")) {
        // Applied first and then reset, so the next flow that is constructed does not take the
        // same result again. A result of another kind, or a failed one, stays pending.
        applySmartResult(*app.pendingSmartResult);
        app.pendingSmartResult.reset();
    }
}

QCoro::Task<> CubitForSiparisKontrolSevk::onInit(QWidget *buildContext)
{
    // Reference 0 means that no smart result was applied, and the search is opened without a load.
    if (getFisReference() == 0)
        co_return;
    const qint64 toplamaRef = UtilForMap::getAsInt(fis().attributes, "toplama_ref", 0);
    if (toplamaRef == 0) {
        // A smart result naming no picking: the search opens as from the menu.
        fis().reference = 0;
        co_return;
    }
    // The flow may be destroyed while the load is awaited, so a guarded pointer is taken before it
    // and tested before any member is touched.
    QPointer<CubitForSiparisKontrolSevk> self(this);
    co_await loadSiparisFromRef(buildContext, getFisReference(), toplamaRef);
    // A load that worked has moved on to the check page. Still being on the loading page is the
    // sign of failure.
    if (!self || !isInitPage())
        co_return;
    // The load failed and the engine has said why: nothing is loading any more.
    fis().reference = 0;
    setPage(kSiparisArama, 0);
}

// Menu and back ----------------------------------------------------------------------------

QList<SimpleMenuItem> CubitForSiparisKontrolSevk::getBottomMenuList()
{
    if (isPageNamed(kSiparisArama))
        return {{QStringLiteral("Sipariş Seç"), menuIcon("list")},
                {QStringLiteral("Detaylı Arama"), menuIcon("search")}};
    return {{QStringLiteral("Kontrol"), menuIcon("check_box_outline")},
            {QStringLiteral("Kayıt"), menuIcon("save")}};
}

QCoro::Task<> CubitForSiparisKontrolSevk::onMenuSelectForIndex(QWidget *context, int index)
{
    if (isPageNamed(kSiparisArama)) {
        // On the search the two menu entries are tabs of one page, so the index changes and the
        // page name stays.
        setMenuIndex(index);
        co_return;
    }
    SiparisBelgeSayfalari::open(
            *this, context, index, {kDogrulamaAktarim, kDogrulamaAktarimKayit}, 1);
}

// Back goes one step at a time. The save at index 1 returns to the check at 0, the check returns
// to the search, the detailed tab returns to the simple one, and the simple tab leaves the screen.
QCoro::Task<> CubitForSiparisKontrolSevk::onGoBack(QWidget *context)
{
    // Tested before the menu index: the check also has index 0 and would otherwise leave the flow
    // instead of returning to the search.
    if (isPageNamed(kDogrulamaAktarim)) {
        setPage(kSiparisArama);
        setMenuIndex(0);
        LupradinApplication::setCurrentStatus(QStringLiteral("Satış Siparişi Kontrol Sevki"));
        co_return;
    }
    if (getMenuIndex() != 0) {
        co_await onMenuSelectForIndex(context, getMenuIndex() - 1);
        co_return;
    }
    PageNavigator::instance().pop(context);
}

// Loading ----------------------------------------------------------------------------------

QCoro::Task<> CubitForSiparisKontrolSevk::loadSiparisFromRef(QWidget *context,
                                                             qint64 siparisRef,
                                                             qint64 toplamaRef)
{
    QPointer<CubitForSiparisKontrolSevk> self(this);
    FisLoadOptions load;
    load.nextPage = kDogrulamaAktarim;
    load.nextMenuIndex = 0;
    // Neither HTML view is loaded, as this flow goes straight to the check and has no page for
    // them.
    load.loadInfoHtml = false;
    load.loadListHtml = false;
    load.forceRefresh = true;
    load.fisToplanacak = false;
    load.templateName = QStringLiteral("lupradin");
    load.toplamaRef = toplamaRef;
    co_await loadFisFromRef(context, siparisRef, std::move(load));
    if (!self)
        co_return;
    LupradinApplication::setCurrentStatus(
            QStringLiteral("Satış Siparişi Sevki"), int(getFisReference()), getFisNo());
}

// The row is taken by value because the coroutine may still need it after the caller's copy is
// gone. The card's own reference is the picking; the order's is in the nested "attributes". A card
// with reference 12 and siparis_reference 500 loads order 500 with picking 12.
QCoro::Task<> CubitForSiparisKontrolSevk::toplamaSec(QWidget *context, SimpleListableItem row)
{
    secilenToplamaRef = row.reference.value_or(0);
    const JsonMap attributes
            = UtilForMap::getAsDynamicMap(row.attributes.value_or(JsonMap()), "attributes");
    co_await loadSiparisFromRef(
            context, UtilForMap::getAsInt(attributes, "siparis_reference", 0), secilenToplamaRef);
}

qint64 CubitForSiparisKontrolSevk::toplamaReference() const
{
    // A picking chosen on the search wins over the document's attribute. With 12 chosen and 7 in
    // the attribute the result is 12; with nothing chosen it is 7, and 0 if the attribute is
    // absent too.
    if (secilenToplamaRef != 0)
        return secilenToplamaRef;
    return UtilForMap::getAsInt(fis().attributes, "toplamaRef", 0);
}
