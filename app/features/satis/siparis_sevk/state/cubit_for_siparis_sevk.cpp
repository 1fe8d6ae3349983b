/*
 * Moves order shipping between its named pages and loads the document they work on. The page name
 * and the menu index together decide which bar is shown, what a bar entry does and where back
 * leads. Two roads leave the search page: siparisSec opens an order on its info page, and
 * toplamaAktar opens the order behind a checked picking on its check page. Both fill a set of
 * options and go through loadSiparisFromRef, which hands them to the base class's load. Going back
 * from the info page releases the order, while the picking road returns to the search without a
 * release.
 */
#include "app/features/satis/siparis_sevk/state/cubit_for_siparis_sevk.h"

#include "app/features/common/state/siparis_belge_sayfalari.h"
#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"
#include "app/lupradin_application.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/page/page_navigator.h"

namespace {

QIcon menuIcon(const char *name)
{
    return SiparisBelgeSayfalari::menuIcon(name);
}

} // namespace

CubitForSiparisSevk::CubitForSiparisSevk(QObject *parent)
    : CubitForLojistikFisiEdit(parent)
{
    setFisTuru(TemelFisTurleri::satisSiparisi);
}

// Menu and back ----------------------------------------------------------------------------

QList<SimpleMenuItem> CubitForSiparisSevk::getBottomMenuList()
{
    // The position of an entry is the tab number on the search page: 0 the open orders, 1 the
    // detailed search, 2 the checked pickings. The search view chooses its content by the same
    // numbers, so a new order here must be followed there.
    if (isPageNamed(kSiparisArama))
        return {{QStringLiteral("Sipariş Seç"), menuIcon("list")},
                {QStringLiteral("Detaylı Arama"), menuIcon("search")},
                {QStringLiteral("Kontrol Edilenler"), menuIcon("menu")}};
    // Here check is index 0 and save index 1, unlike the four-entry bar below, where they are 2
    // and 3. onMenuSelectForIndex relies on both numberings.
    if (isPageNamed(kToplamaAktar) || isPageNamed(kToplamaAktarKayit))
        return {{QStringLiteral("Kontrol"), menuIcon("check_box_outline")},
                {QStringLiteral("Kayıt"), menuIcon("save")}};
    return {{QStringLiteral("Bilgi"), menuIcon("info")},
            {QStringLiteral("Liste"), menuIcon("list")},
            {QStringLiteral("Kontrol"), menuIcon("check_box_outline")},
            {QStringLiteral("Kayıt"), menuIcon("save")}};
}

QCoro::Task<> CubitForSiparisSevk::onMenuSelectForIndex(QWidget *context, int index)
{
    // A tab of the search is just a menu index, so the page name stays as it is.
    if (isPageNamed(kSiparisArama)) {
        setMenuIndex(index);
        co_return;
    }
    // On the picking road the save entry opens no page and answers with an error that points to
    // the check page. The check entry leads back from the save page, or resets the index to 0 when
    // the check page is already open.
    if (isPageNamed(kToplamaAktar) || isPageNamed(kToplamaAktarKayit)) {
        if (index == 1)
            showMessage(context,
                        QStringLiteral("Lütfen kontrol ekranından işlem yapınız."),
                        MessageTypes::error);
        else if (index == 0 && isPageNamed(kToplamaAktar))
            setMenuIndex(0);
        else if (index == 0)
            setPage(kToplamaAktar, 0);
        co_return;
    }
    // The four names stand in the order of the bar entries, info, list, check and save, so an
    // index means the same in both.
    SiparisBelgeSayfalari::open(
            *this, context, index, {kSiparisInfo, kSiparisListe, kKontrol, kKayit}, 3);
}

QCoro::Task<> CubitForSiparisSevk::onGoBack(QWidget *context)
{
    // A line being edited takes the first back: the edit is dropped and the page stays. A second
    // back then steps from index 2 to index 1, the order list.
    if (getMenuIndex() == 2 && isSatirDuzenleniyor()) {
        clearSatirDuzenleme();
        refreshScreen();
        co_return;
    }
    // The named pages are tested before the menu index. The info page sits at index 0, so without
    // this test it would fall through to the pop below and leave the route with the order
    // unreleased.
    if (isPageNamed(kSiparisInfo)) {
        co_await releaseAndSearch();
        co_return;
    }
    if (isPageNamed(kToplamaAktar)) {
        setPage(kSiparisArama, 0);
        co_return;
    }
    if (isPageNamed(kToplamaAktarKayit)) {
        setPage(kToplamaAktar, 0);
        co_return;
    }
    // What remains steps one entry to the left, for example from save (3) to check (2), or from
    // the detailed search (1) to the open orders (0). Index 0 leaves the route.
    if (getMenuIndex() != 0) {
        co_await onMenuSelectForIndex(context, getMenuIndex() - 1);
        co_return;
    }
    PageNavigator::instance().pop(context);
}

QCoro::Task<> CubitForSiparisSevk::releaseAndSearch()
{
    // Releasing an order is the right's to grant, on every road that gives one back.
    QPointer<CubitForSiparisSevk> self(this);
    JsonMap body;
    body["delete_siparis"] = getFisReference();
    const QString list = QStringLiteral("siparis_toplama");
    co_await SiparisBelgeSayfalari::release(list, std::move(body));
    // The cubit may be destroyed while the release is awaited, so no member is touched before this
    // test.
    if (!self)
        co_return;
    // Page and index are set together so that the search opens on its first tab. The status is
    // then reported without an order reference or number.
    setPage(kSiparisArama, 0);
    LupradinApplication::setCurrentStatus(kStatus);
}

// Loading ----------------------------------------------------------------------------------

QCoro::Task<> CubitForSiparisSevk::loadSiparisFromRef(QWidget *context,
                                                      qint64 reference,
                                                      bool loadInfoHtml,
                                                      SiparisSevkLoadOptions options)
{
    QPointer<CubitForSiparisSevk> self(this);
    FisLoadOptions load;
    load.fisToplanacak = options.fisToplanacak;
    // Set for both roads, so the caller's options have no say in it.
    load.forceRefresh = true;
    load.forcedFisTuru = std::move(options.forcedFisTuru);
    load.loadInfoHtml = loadInfoHtml;
    load.loadListHtml = options.loadListHtml;
    load.nextMenuIndex = options.nextMenuIndex;
    load.nextPage = std::move(options.nextPage);
    load.templateName = QStringLiteral("lupradin");
    load.toplamaRef = options.toplamaRef;
    co_await loadFisFromRef(context, reference, std::move(load));
    if (!self)
        co_return;
    // Reference and number are read after the load, so the status carries what the document holds
    // then.
    LupradinApplication::setCurrentStatus(kStatus, int(getFisReference()), getFisNo());
}

QCoro::Task<> CubitForSiparisSevk::siparisSec(QWidget *context, SimpleListableItem row)
{
    // A row without attributes becomes an empty map, which gives picker reference 0 and blank
    // names below.
    const JsonMap attributes = row.attributes.value_or(JsonMap());
    // Named as the card names the picker: a blank full name gives the user name.
    const QString name = CubitForSiparisToplama::displayName(
            UtilForMap::getAsString(attributes, "siparis_toplayan_adsoyad", {}),
            UtilForMap::getAsString(attributes, "siparis_toplayan_username", {}));
    if (SiparisBelgeSayfalari::refusesOthersOrder(
                *this,
                context,
                UtilForMap::getAsInt(attributes, "siparis_toplayan_reference", 0),
                name))
        co_return;
    SiparisSevkLoadOptions options;
    options.nextPage = kSiparisInfo;
    options.nextMenuIndex = 0;
    options.fisToplanacak = true;
    options.loadListHtml = true;
    co_await loadSiparisFromRef(context, row.reference.value_or(0), true, std::move(options));
}

QCoro::Task<> CubitForSiparisSevk::toplamaAktar(QWidget *context, SimpleListableItem row)
{
    // The row's own reference is that of the picking; the order to load stands in its attributes.
    const qint64 order
            = UtilForMap::getAsInt(row.attributes.value_or(JsonMap()), "siparis_reference", 0);
    if (order <= 0)
        co_return;
    // Kept before the load starts, because the page that the load opens asks for this reference
    // when it needs it.
    secilenToplamaRef = row.reference.value_or(0);
    SiparisSevkLoadOptions options;
    options.nextPage = kToplamaAktar;
    options.toplamaRef = secilenToplamaRef;
    options.nextMenuIndex = 0;
    options.fisToplanacak = true;
    // The bar of this road has no info or list entry, so neither HTML is requested.
    options.loadListHtml = false;
    co_await loadSiparisFromRef(context, order, false, std::move(options));
}

QCoro::Task<> CubitForSiparisSevk::callSatirGuncelleme(QWidget *context, qint64 satirReference)
{
    // Menu index 2 is the check page here.
    QPointer<CubitForLojistikFisiEdit> holder(this);
    // Both pointers are weak because cubit and screen can go away while the line is being opened.
    QPointer<QWidget> screen(context);
    const std::function<void(qint64)> noFollowUp;
    const QString fromLink;
    co_await SiparisBelgeSayfalari::openLine(
            holder, screen, satirReference, noFollowUp, fromLink, nullptr, 1.0);
}
