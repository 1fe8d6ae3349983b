#include "app/features/transfer_islemleri/cubit_for_ambar_transferi.h"

#include "app/features/common/state/flow_product_search.h"
#include "app/lupradin_application.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/kit_icons.h"

namespace {

const QString kCari = QStringLiteral("cari");
const QString kUrun = QStringLiteral("urun");
const QString kKontrol = QStringLiteral("kontrol");
const QString kKayit = QStringLiteral("kayit");

constexpr int kMaxResubmitDepth = 11;
constexpr qint64 kResubmitDelayMs = 1000;

} // namespace

CubitForAmbarTransferi::CubitForAmbarTransferi(QObject *parent)
    : CubitForLojistikFisiEdit(parent)
{
    setFisTuru(TemelFisTurleri::ambarSevkiyati);
    // Written from the start: the server is told the reading also when nobody changed it.
    fis().setAttribute(kOkuma);
}

CubitForAmbarTransferi::~CubitForAmbarTransferi() = default;

QCoro::Task<> CubitForAmbarTransferi::onInit()
{
    LupradinApplication &app = LupradinApplication::getLupradinApp();
    if (app.isRawKeyboardEnabled())
        app.keyboardListener.resumeListener();
    setPage(kCari, 0);
    co_await setAmbarFromRef(app.loginData.warehouseRef);
}

QList<SimpleMenuItem> CubitForAmbarTransferi::getBottomMenuList()
{
    const QColor ink(0xFF4A5A75);
    return {
            SimpleMenuItem(QStringLiteral("Ambar Seçimi"), KitIcons::icon("cabin", ink)),
            SimpleMenuItem(QStringLiteral("Ürün Seçimi"), KitIcons::icon("barcode_reader", ink)),
            SimpleMenuItem(QStringLiteral("Kontrol"), KitIcons::icon("check_box_outline", ink)),
            SimpleMenuItem(QStringLiteral("Kayıt"), KitIcons::icon("save", ink)),
    };
}

bool CubitForAmbarTransferi::isShelfRuleRefusing(QWidget *context)
{
    return isRafYeriSelectionRequired(context, *getAmbar(false));
}

bool CubitForAmbarTransferi::endsStep(QWidget *context)
{
    if (savedRule.closeIfSaved(context))
        return true;
    if (!isShelfRuleRefusing(context))
        return false;
    showMessage(context, kRafYeriBos, MessageTypes::error);
    return true;
}

QString CubitForAmbarTransferi::getYapilanIslem() const
{
    return fis().isAmbarTransferiOkumaModuYerlestirme() ? kYerlestirme : kOkuma;
}

void CubitForAmbarTransferi::setYapilanIslem(const QString &value)
{
    fis().setAttribute(value == kYerlestirme ? kYerlestirme : kOkuma);
    refreshScreen();
}

QCoro::Task<> CubitForAmbarTransferi::onMenuSelectForIndex(QWidget *context, int index)
{
    if (endsStep(context))
        co_return;
    clearSearchProductList();
    UtilForApp::log(QStringLiteral("Menu Click : ") + QString::number(index),
                    {.category = &lcFlow()});
    if (index > 0 && getAmbarRef(false) <= 0) {
        showMessage(context, kOnceAmbar, MessageTypes::error);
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
        break;
    }
}

QCoro::Task<> CubitForAmbarTransferi::onGoBack(QWidget *context)
{
    if (endsStep(context))
        co_return;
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

void CubitForAmbarTransferi::onBarcodeReaderSubmit(const QString &text,
                                                   QWidget *buildContext,
                                                   int depth)
{
    // A saved document takes no more lines.
    if (savedRule.isSaved() || depth >= kMaxResubmitDepth)
        return;
    MyBarcodeReaderUtil::setTokenValue(barcodeKey, text);
    if (getAmbarRef(true) > 0 && getAmbarRef(false) > 0) {
        if (pageState().forcedMenuIndex != 1) {
            setPage(kUrun, 1);
            // The holder as context: a flow closed within the second drops the code.
            MyClock::after(kResubmitDelayMs,
                           this,
                           [this, text, context = QPointer<QWidget>(buildContext), depth] {
                               onBarcodeReaderSubmit(text, context, depth + 1);
                           });
            return;
        }
    } else if (buildContext) {
        showMessage(buildContext, kAmbarSecili, MessageTypes::warning);
        return;
    }
    searchProduct(text);
}

void CubitForAmbarTransferi::searchProduct(const QString &text)
{
    JsonMap extra;
    extra["fis_turu"] = fis().getFisTuruAsString().toStdString();
    extra["ambar_ref"] = getAmbarRefSmart();
    FlowProductSearch::run(*this,
                           urunSearchResult,
                           &barcodeKey,
                           text,
                           std::move(extra),
                           [this](const ListableItemSearchResult &answer, QWidget *field) {
                               applyShelfPlace(answer, field);
                           });
}

void CubitForAmbarTransferi::applyShelfPlace(const ListableItemSearchResult &answer,
                                             QWidget *fieldContext)
{
    if (!fieldContext)
        return;
    if (!answer.hasCustomValueOf()) {
        showMessage(fieldContext,
                    kUrunBulunamadi,
                    MessageTypes::error,
                    {.playSound = true, .topMargin = 100});
        return;
    }
    const std::shared_ptr<FisSatiri> line = getSatirForEdit();
    if (!line) {
        showMessage(fieldContext, kOnceUrun, MessageTypes::error);
        return;
    }
    auto place = std::make_shared<StokYeri>(
            UtilForMap::getAsInt(answer.customValue, "reference", 0),
            UtilForMap::getAsString(answer.customValue, "code", QString()));
    if (fis().isAmbarTransferiOkumaModuYerlestirme()) {
        line->yerlestirmeStokYeri = std::move(place);
        showMessage(fieldContext, kOkunduYerlestirme, MessageTypes::success);
    } else {
        line->karsilananStokYeri = std::move(place);
        showMessage(fieldContext, kOkunduToplama, MessageTypes::success);
    }
    refreshScreen();
}

QCoro::Task<> CubitForAmbarTransferi::callSatirGuncelleme(QWidget *context,
                                                          std::shared_ptr<FisSatiri> line)
{
    QPointer<CubitForAmbarTransferi> self(this);
    co_await onMenuSelectForIndex(context, 1);
    if (!self || savedRule.isSaved() || !line)
        co_return;
    fis().duzenlenenSatirGuid = line->getGuid();
    refreshScreen();
}

void CubitForAmbarTransferi::onUrunSecildi(QWidget *context, const SimpleListableItem &item)
{
    const qint64 reference = item.reference.value_or(0);
    if (FlowProductSearch::refusesPick(
                *this, *urunSearchResult, context, reference, *getAmbar(false)))
        return;
    if (reference <= 0)
        return;
    FlowProductSearch::readPicked(*this, barcodeKey, context, reference);
}

void CubitForAmbarTransferi::setYerlestirmeStokYeri(const std::shared_ptr<FisSatiri> &line,
                                                    const StokYeri &place)
{
    if (!line)
        return;
    line->yerlestirmeStokYeri = std::make_shared<StokYeri>(place);
    refreshScreen();
}
