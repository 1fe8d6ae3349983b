/*
 * Drives the steps of entering a new document: header, product entry and check. Menu taps and back
 * both pass endsStep first, which leaves a saved document or refuses the move while the shelf rule
 * is unmet. Scans take another path: scanProduct moves to the product step if needed, submits the
 * code again after a delay and searches, and an answer that carries a shelf can go to the line
 * under edit. Two flags fix which side's warehouse is loaded at the start and which side's rule
 * and shelf field apply.
 */
#include "app/features/common/state/cubit_for_fis_olusturma.h"

#include "app/features/common/state/flow_product_search.h"
#include "app/lupradin_application.h"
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

constexpr qint64 kResubmitDelayMs = 1000;

} // namespace

// ownSide follows fromSource unless given. With fromSource true and ownSide false, onInit loads
// the login warehouse into one side while the shelf rule reads the other.
CubitForFisOlusturma::CubitForFisOlusturma(bool fromSource,
                                           QObject *parent,
                                           std::optional<bool> ownSide)
    : CubitForLojistikFisiEdit(parent)
    , m_fromSource(fromSource)
    , m_ownSide(ownSide.value_or(fromSource))
{}

CubitForFisOlusturma::~CubitForFisOlusturma() = default;

QCoro::Task<> CubitForFisOlusturma::onInit()
{
    LupradinApplication &app = LupradinApplication::getLupradinApp();
    if (app.isRawKeyboardEnabled())
        app.keyboardListener.resumeListener();
    setPage(kCari, 0);
    co_await setAmbarFromRef(app.loginData.warehouseRef, m_ownSide);
}

QList<SimpleMenuItem> CubitForFisOlusturma::getBottomMenuList()
{
    const QColor ink(0xFF4A5A75);
    return {
            SimpleMenuItem(headerCaption(), KitIcons::icon("cabin", ink)),
            SimpleMenuItem(QStringLiteral("Ürün Seçimi"), KitIcons::icon("barcode_reader", ink)),
            SimpleMenuItem(QStringLiteral("Kontrol"), KitIcons::icon("check_box_outline", ink)),
            SimpleMenuItem(QStringLiteral("Kayıt"), KitIcons::icon("save", ink)),
    };
}

QString CubitForFisOlusturma::missingHeader() const
{
    return getCariRef() == 0 ? kOnceCari : QString();
}

// Callers dereference the result unchecked, so that side's warehouse must be set before a step, a
// shelf scan or a guarded pick.
std::shared_ptr<Ambar> CubitForFisOlusturma::kuralAmbari() const
{
    return getAmbar(m_fromSource);
}

bool CubitForFisOlusturma::isShelfRuleRefusing(QWidget *context)
{
    return isRafYeriSelectionRequired(context, *kuralAmbari());
}

// True means the caller must stop. The saved test comes first, so a saved document can be left
// even with a shelf still unplaced; search results are cleared only when the step goes on.
bool CubitForFisOlusturma::endsStep(QWidget *context)
{
    if (savedRule.closeIfSaved(context))
        return true;
    if (isShelfRuleRefusing(context)) {
        showMessage(context, kRafYeriBos, MessageTypes::error);
        return true;
    }
    clearSearchProductList();
    return false;
}

QCoro::Task<> CubitForFisOlusturma::onMenuSelectForIndex(QWidget *context, int index)
{
    if (endsStep(context))
        co_return;
    UtilForApp::log(QStringLiteral("Menu Click : ") + QString::number(index),
                    {.category = &lcFlow()});
    // Step 0 stays open without a header, since it leads to the page where the flow starts; later
    // steps need a reference other than 0.
    if (index >= 1) {
        const QString missing = missingHeader();
        if (!missing.isEmpty()) {
            showMessage(context, missing, MessageTypes::error);
            co_return;
        }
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
        // Saving cannot be entered from the menu: the tap gives a warning and the page stays.
        showMessage(context, kSadeceKontrol, MessageTypes::warning);
        break;
    default:
        setMenuIndex(index);
    }
}

QCoro::Task<> CubitForFisOlusturma::onGoBack(QWidget *context)
{
    if (endsStep(context))
        co_return;
    // The first back only ends the line edit and stays on the product page; a second one goes to
    // the header.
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

// Searches at once on the product step; from another step it switches there and submits the code
// again. depth counts these rounds and ends them at kMaxResubmitDepth.
void CubitForFisOlusturma::scanProduct(const QString &text, int depth, QPointer<QWidget> context)
{
    // A saved document takes no more lines.
    if (savedRule.isSaved() || depth >= kMaxResubmitDepth)
        return;
    MyBarcodeReaderUtil::setTokenValue(barcodeKey, text);
    if (pageState().forcedMenuIndex == 1) {
        searchProduct(text);
        return;
    }
    setPage(kUrun, 1);
    // The holder as context: a flow closed within the second drops the code.
    MyClock::after(kResubmitDelayMs, this, [this, text, depth, context] {
        resubmitCode(text, depth + 1, context);
    });
}

void CubitForFisOlusturma::resubmitCode(const QString &text, int depth, QWidget *context)
{
    Q_UNUSED(context);
    submitCode(text, depth);
}

void CubitForFisOlusturma::searchProduct(const QString &text)
{
    FlowProductSearch::run(*this,
                           urunSearchResult,
                           &barcodeKey,
                           text,
                           searchExtra(),
                           [this](const ListableItemSearchResult &answer, QWidget *field) {
                               applyShelfPlace(answer, field);
                           });
}

// Handles an answer from the product search that may carry a shelf in its custom value; one
// without it is reported as not found.
void CubitForFisOlusturma::applyShelfPlace(const ListableItemSearchResult &answer,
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
    // The scanned shelf is stored only if the warehouse demands shelves and a line is under edit.
    // Otherwise the message tells the two cases apart: shelf demanded but no line to take it, or
    // no shelf demanded.
    const bool required = kuralAmbari()->requiredRafYeriSelection.value_or(false);
    if (isSatirDuzenleniyor() && required) {
        if (const std::shared_ptr<FisSatiri> line = getSatirForEdit()) {
            setStokYeri(line,
                        StokYeri(UtilForMap::getAsInt(answer.customValue, "reference", 0),
                                 UtilForMap::getAsString(answer.customValue, "code", QString())));
            return;
        }
    }
    showMessage(fieldContext, required ? kSatirSecili : kStokYeriOk, MessageTypes::error);
}

QCoro::Task<> CubitForFisOlusturma::callSatirGuncelleme(QWidget *context,
                                                        std::shared_ptr<FisSatiri> line)
{
    QPointer<CubitForFisOlusturma> self(this);
    // The menu step's shelf refusal keeps the unplaced line under edit: another line must not
    // take its place around the rule.
    const bool refused = !savedRule.isSaved() && isShelfRuleRefusing(context);
    // The step returns no outcome, which is why the refusal was worked out beforehand. The wait
    // may also outlive this object, so self is tested before any member is read.
    co_await onMenuSelectForIndex(context, 1);
    if (!self || refused || savedRule.isSaved() || !line)
        co_return;
    fis().duzenlenenSatirGuid = line->getGuid();
    refreshScreen();
}

// The guard sees the pick before the reference is checked, so it can also refuse an item without
// one; an item it lets through still needs a reference above 0.
void CubitForFisOlusturma::onUrunSecildi(QWidget *context, const SimpleListableItem &item)
{
    const qint64 reference = item.reference.value_or(0);
    if (guardsFoundProducts()
        && FlowProductSearch::refusesPick(
                *this, *urunSearchResult, context, reference, *kuralAmbari()))
        return;
    if (reference <= 0)
        return;
    FlowProductSearch::readPicked(*this, barcodeKey, context, reference);
}

// m_fromSource, not m_ownSide, picks the field, so the shelf lands on the same side whose
// warehouse kuralAmbari checks.
void CubitForFisOlusturma::setStokYeri(const std::shared_ptr<FisSatiri> &line,
                                       const StokYeri &place)
{
    if (!line)
        return;
    (m_fromSource ? line->karsilananStokYeri : line->yerlestirmeStokYeri)
            = std::make_shared<StokYeri>(place);
    refreshScreen();
}
