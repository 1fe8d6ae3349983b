#include "app/features/satin_alma/cubit_for_satin_alma_irsaliyesi.h"

#include "app/features/common/state/flow_product_search.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/kit_icons.h"

#include <QPointer>

namespace {

const QString kCari = QStringLiteral("cari");
const QString kUrun = QStringLiteral("urun");
const QString kKontrol = QStringLiteral("kontrol");
const QString kKayit = QStringLiteral("kayit");

constexpr int kMaxResubmitDepth = 11;
constexpr qint64 kResubmitDelayMs = 1000;

} // namespace

CubitForSatinAlmaIrsaliyesi::CubitForSatinAlmaIrsaliyesi(QObject *parent)
    : CubitForLojistikFisiEdit(parent)
{
    setFisTuru(TemelFisTurleri::satinalmaIrsaliyesi);
    std::optional<MyFunctionResult> &pending
            = LupradinApplication::getLupradinApp().pendingSmartResult;
    if (pending && isPurchaseSmartResult(*pending)) {
        applySmartResult(*pending);
        pageState().forcedMenuIndex = 0;
        pending.reset();
    }
}

CubitForSatinAlmaIrsaliyesi::~CubitForSatinAlmaIrsaliyesi() = default;

bool CubitForSatinAlmaIrsaliyesi::isPurchaseSmartResult(const MyFunctionResult &result)
{
    return result.isOk && result.getAttribute("tip") == QLatin1String("satinalma_irsaliyesi");
}

QCoro::Task<> CubitForSatinAlmaIrsaliyesi::onInit()
{
    LupradinApplication &app = LupradinApplication::getLupradinApp();
    // The route's screen registers the wedge handler, under its own route's name.
    if (app.isRawKeyboardEnabled())
        app.keyboardListener.resumeListener();
    setPage(kCari, 0);
    co_await setAmbarFromRef(app.loginData.warehouseRef, false);
}

bool CubitForSatinAlmaIrsaliyesi::onWedgeToken(CubitForLojistikFisiEdit &holder,
                                               const QString &token)
{
    AppErrorHandler::detach(
            static_cast<CubitForSatinAlmaIrsaliyesi &>(holder).onBarcodeReaderSubmit(token),
            QStringLiteral("satinalma scan"));
    // Answers nothing: the other enabled handlers get the token too.
    return false;
}

QList<SimpleMenuItem> CubitForSatinAlmaIrsaliyesi::getBottomMenuList()
{
    const QColor ink(0xFF4A5A75);
    return {
            SimpleMenuItem(QStringLiteral("Cari Seçimi"), KitIcons::icon("cabin", ink)),
            SimpleMenuItem(QStringLiteral("Ürün Seçimi"), KitIcons::icon("barcode_reader", ink)),
            SimpleMenuItem(QStringLiteral("Kontrol"), KitIcons::icon("check_box_outline", ink)),
            SimpleMenuItem(QStringLiteral("Kayıt"), KitIcons::icon("save", ink)),
    };
}

bool CubitForSatinAlmaIrsaliyesi::isShelfRuleRefusing(QWidget *context)
{
    return isRafYeriSelectionRequired(context, *getAmbar(false));
}

QCoro::Task<> CubitForSatinAlmaIrsaliyesi::onMenuSelectForIndex(QWidget *context, int index)
{
    if (savedRule.closeIfSaved(context))
        co_return;
    if (isShelfRuleRefusing(context)) {
        showMessage(context, kRafYeriBos, MessageTypes::error);
        co_return;
    }
    clearSearchProductList();
    UtilForApp::log(QStringLiteral("Menu Click : ") + QString::number(index),
                    {.category = &lcFlow()});
    if (index >= 1 && getCariRef() == 0) {
        showMessage(context, kOnceCari, MessageTypes::error);
        co_return;
    }
    switch (index) {
    case 0:
        setPage(kCari, 0);
        break;
    case 1:
        setPage(kUrun, 1);
        break;
    case 2:
        setPage(kKontrol, 2);
        break;
    case 3:
        showMessage(context, kSadeceKontrol, MessageTypes::warning);
        break;
    default:
        setMenuIndex(index);
    }
}

QCoro::Task<> CubitForSatinAlmaIrsaliyesi::onGoBack(QWidget *context)
{
    if (savedRule.closeIfSaved(context))
        co_return;
    if (isShelfRuleRefusing(context)) {
        showMessage(context, kRafYeriBos, MessageTypes::error);
        co_return;
    }
    clearSearchProductList();
    if (isPageNamed(kUrun) && isSatirDuzenleniyor()) {
        clearSatirDuzenleme();
        refreshScreen();
        co_return;
    }
    if (isPageNamed(kUrun))
        setPage(kCari, 0);
    else if (isPageNamed(kKontrol))
        setPage(kUrun, 1);
    else if (isPageNamed(kKayit))
        setPage(kKontrol, 2);
    else
        co_await CubitForLojistikFisiEdit::onGoBack(context);
}

QCoro::Task<> CubitForSatinAlmaIrsaliyesi::onBarcodeReaderSubmit(QString text, int depth)
{
    // A saved document takes nothing more.
    if (savedRule.isSaved())
        co_return;
    QPointer<CubitForSatinAlmaIrsaliyesi> self(this);
    // Answers at once for a text that is no JSON object.
    const MyFunctionResult smart
            = co_await LupradinApplication::getLupradinApp().smartBarcodeReadResult(text);
    if (!self || savedRule.isSaved())
        co_return;
    if (isPurchaseSmartResult(smart)) {
        applySmartResult(smart);
        // The header is filled where the user stands; the menu marks the header.
        setMenuIndex(0);
        co_return;
    }
    submitProduct(text, depth);
}

void CubitForSatinAlmaIrsaliyesi::submitProduct(const QString &text, int depth)
{
    if (depth >= kMaxResubmitDepth)
        return;
    MyBarcodeReaderUtil::setTokenValue(barcodeKey, text);
    if (pageState().forcedMenuIndex == 1) {
        searchProduct(text);
        return;
    }
    // No menu rules: a product may come before the supplier.
    setPage(kUrun, 1);
    // The holder as context: a flow closed within the second drops the code.
    MyClock::after(kResubmitDelayMs, this, [this, text, depth] {
        AppErrorHandler::detach(onBarcodeReaderSubmit(text, depth + 1),
                                QStringLiteral("satinalma scan"));
    });
}

void CubitForSatinAlmaIrsaliyesi::searchProduct(const QString &text)
{
    FlowProductSearch::run(*this,
                           urunSearchResult,
                           &barcodeKey,
                           text,
                           {},
                           [this](const ListableItemSearchResult &answer, QWidget *field) {
                               applyShelfPlace(answer, field);
                           });
}

void CubitForSatinAlmaIrsaliyesi::applyShelfPlace(const ListableItemSearchResult &answer,
                                                  QWidget *fieldContext)
{
    if (!answer.hasCustomValueOf()) {
        if (fieldContext)
            showMessage(fieldContext,
                        kUrunBulunamadi,
                        MessageTypes::error,
                        {.playSound = true, .topMargin = 100});
        return;
    }
    if (!fieldContext)
        return;
    const bool required = getAmbar(false)->requiredRafYeriSelection.value_or(false);
    if (isSatirDuzenleniyor() && required) {
        if (const std::shared_ptr<FisSatiri> line = getSatirForEdit()) {
            line->yerlestirmeStokYeri = std::make_shared<StokYeri>(
                    UtilForMap::getAsInt(answer.customValue, "reference", 0),
                    UtilForMap::getAsString(answer.customValue, "code", QString()));
            refreshScreen();
            return;
        }
    }
    showMessage(fieldContext, required ? kSatirSecili : kStokYeriOk, MessageTypes::error);
}

QCoro::Task<> CubitForSatinAlmaIrsaliyesi::callSatirGuncelleme(QWidget *context,
                                                               std::shared_ptr<FisSatiri> line)
{
    QPointer<CubitForSatinAlmaIrsaliyesi> self(this);
    // The menu step's shelf refusal keeps the unplaced line under edit: another line must not
    // take its place around the rule.
    const bool refused = !savedRule.isSaved() && isShelfRuleRefusing(context);
    co_await onMenuSelectForIndex(context, 1);
    if (!self || refused || savedRule.isSaved() || !line)
        co_return;
    fis().duzenlenenSatirGuid = line->getGuid();
    refreshScreen();
}

void CubitForSatinAlmaIrsaliyesi::onUrunSecildi(QWidget *context, const SimpleListableItem &item)
{
    const qint64 reference = item.reference.value_or(0);
    if (FlowProductSearch::refusesPick(
                *this, *urunSearchResult, context, reference, *getAmbar(false)))
        return;
    if (reference <= 0)
        return;
    FlowProductSearch::readPicked(*this, barcodeKey, context, reference);
}

void CubitForSatinAlmaIrsaliyesi::setYerlestirmeStokYeri(const std::shared_ptr<FisSatiri> &line,
                                                         const StokYeri &place)
{
    if (!line)
        return;
    line->yerlestirmeStokYeri = std::make_shared<StokYeri>(place);
    refreshScreen();
}
