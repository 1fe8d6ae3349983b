#include "app/features/satis/siparis_sevk/state/cubit_for_siparis_sevk.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"
#include "app/lupradin_application.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/page_navigator.h"

namespace {

QIcon menuIcon(const char *name)
{
    return KitIcons::icon(QString::fromLatin1(name), Qt::white, 24);
}

bool hasRight(const char *code)
{
    return KavrentoApplication::getApp().permissionManager.hasPermission(QString::fromLatin1(code));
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
    if (isPageNamed(kSiparisArama))
        return {{QStringLiteral("Sipariş Seç"), menuIcon("list")},
                {QStringLiteral("Detaylı Arama"), menuIcon("search")},
                {QStringLiteral("Kontrol Edilenler"), menuIcon("menu")}};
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
    if (isPageNamed(kSiparisArama)) {
        setMenuIndex(index);
        co_return;
    }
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
        setPage(kKontrol, 2);
        break;
    case 3:
        showMessage(context,
                    QStringLiteral("Bu sayfaya sadece kontrol sayfasından geçiş yapılabilir"),
                    MessageTypes::warning);
        break;
    default:
        break;
    }
}

QCoro::Task<> CubitForSiparisSevk::onGoBack(QWidget *context)
{
    if (getMenuIndex() == 2 && isSatirDuzenleniyor()) {
        clearSatirDuzenleme();
        refreshScreen();
        co_return;
    }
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
    if (getMenuIndex() != 0) {
        co_await onMenuSelectForIndex(context, getMenuIndex() - 1);
        co_return;
    }
    PageNavigator::instance().pop(context);
}

QCoro::Task<> CubitForSiparisSevk::releaseAndSearch()
{
    // Releasing an order is the right's to grant, on every road that gives one back.
    if (hasRight("pref.siparisi_birak")) {
        QPointer<CubitForSiparisSevk> self(this);
        JsonMap body;
        body["delete_siparis"] = getFisReference();
        KavrentoSearchOptions options;
        options.params = std::move(body);
        options.sendOnce = true;
        co_await KavrentoLupradin::getListAsSearchResult(QStringLiteral("siparis_toplama"),
                                                         std::move(options));
        if (!self)
            co_return;
    }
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
    LupradinApplication::setCurrentStatus(kStatus, int(getFisReference()), getFisNo());
}

QCoro::Task<> CubitForSiparisSevk::siparisSec(QWidget *context, SimpleListableItem row)
{
    const JsonMap attributes = row.attributes.value_or(JsonMap());
    const qint64 picker = UtilForMap::getAsInt(attributes, "siparis_toplayan_reference", 0);
    const qint64 user = KavrentoApplication::getApp().loginData.userRef.value_or(0);
    if (picker > 0 && picker != user) {
        // Named as the card names the picker: a blank full name gives the user name.
        const QString name = CubitForSiparisToplama::displayName(
                UtilForMap::getAsString(attributes, "siparis_toplayan_adsoyad", {}),
                UtilForMap::getAsString(attributes, "siparis_toplayan_username", {}));
        showMessage(context,
                    QStringLiteral("Bu Sipariş ") + name
                            + QStringLiteral(" tarafından toplanıyor!! "),
                    MessageTypes::error);
        co_return;
    }
    SiparisSevkLoadOptions options;
    options.nextPage = kSiparisInfo;
    options.nextMenuIndex = 0;
    options.fisToplanacak = true;
    options.loadListHtml = true;
    co_await loadSiparisFromRef(context, row.reference.value_or(0), true, std::move(options));
}

QCoro::Task<> CubitForSiparisSevk::toplamaAktar(QWidget *context, SimpleListableItem row)
{
    const qint64 order
            = UtilForMap::getAsInt(row.attributes.value_or(JsonMap()), "siparis_reference", 0);
    if (order <= 0)
        co_return;
    secilenToplamaRef = row.reference.value_or(0);
    SiparisSevkLoadOptions options;
    options.nextPage = kToplamaAktar;
    options.toplamaRef = secilenToplamaRef;
    options.nextMenuIndex = 0;
    options.fisToplanacak = true;
    options.loadListHtml = false;
    co_await loadSiparisFromRef(context, order, false, std::move(options));
}

QCoro::Task<> CubitForSiparisSevk::callSatirGuncelleme(QWidget *context, qint64 satirReference)
{
    QPointer<CubitForSiparisSevk> self(this);
    QPointer<QWidget> screen(context);
    const std::shared_ptr<FisSatiri> line = fis().getSatirFromReference(satirReference);
    if (!line) {
        showMessage(screen, QStringLiteral("Satır bulunamadı."), MessageTypes::error);
        refreshScreen();
        co_return;
    }
    co_await onMenuSelectForIndex(screen, 2);
    if (!self)
        co_return;
    fis().duzenlenenSatirGuid = line->getGuid();
    if (line->getDoluKarsilamaSatirSayisi() == 0)
        line->addKarsilamaSatiri({.miktar = 1});
    refreshScreen();
}
