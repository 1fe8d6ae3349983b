/*
 * Handles a transfer document whose reading, kept as an attribute of the document, selects the
 * shelf place that a scan fills. Typed and resubmitted codes both pass through
 * onBarcodeReaderSubmit(), which tells them apart by whether a widget comes along. A place that is
 * found goes to applyShelfPlace(), which writes it to the line under edit.
 */
#include "app/features/transfer_islemleri/cubit_for_ambar_transferi.h"

#include "shared/base/util_for_map.h"
#include "shared/objects/erp/fis_satiri.h"

CubitForAmbarTransferi::CubitForAmbarTransferi(QObject *parent)
    : CubitForFisOlusturma(false, parent, true)
{
    setFisTuru(TemelFisTurleri::ambarSevkiyati);
    // Written from the start: the server is told the reading also when nobody changed it.
    fis().setAttribute(kOkuma);
}

CubitForAmbarTransferi::~CubitForAmbarTransferi() = default;

QString CubitForAmbarTransferi::missingHeader() const
{
    // Only the target is asked for, as the header chooses just that one; a reference of 0 or less
    // counts as not chosen.
    return getAmbarRef(false) <= 0 ? kOnceAmbar : QString();
}

QString CubitForAmbarTransferi::getYapilanIslem() const
{
    return fis().isAmbarTransferiOkumaModuYerlestirme() ? kYerlestirme : kOkuma;
}

void CubitForAmbarTransferi::setYapilanIslem(const QString &value)
{
    // Any value other than the put-away one falls back to picking, so an unknown text cannot leave
    // the document without a reading.
    fis().setAttribute(value == kYerlestirme ? kYerlestirme : kOkuma);
    refreshScreen();
}

void CubitForAmbarTransferi::onBarcodeReaderSubmit(const QString &text,
                                                   QWidget *buildContext,
                                                   int depth)
{
    // With both warehouses known, a code takes the normal scan path whether or not it came with a
    // widget.
    if (getAmbarRef(true) > 0 && getAmbarRef(false) > 0) {
        scanProduct(text, depth, buildContext);
        return;
    }
    // A saved document takes no more lines.
    if (savedRule.isSaved() || depth >= kMaxResubmitDepth)
        return;
    // The code is handed to the barcode field before the paths part, so this happens both for the
    // warning and for the search.
    MyBarcodeReaderUtil::setTokenValue(barcodeKey, text);
    if (buildContext) {
        showMessage(buildContext, kAmbarSecili, MessageTypes::warning);
        return;
    }
    searchProduct(text);
}

void CubitForAmbarTransferi::submitCode(const QString &text, int depth)
{
    onBarcodeReaderSubmit(text, nullptr, depth);
}

void CubitForAmbarTransferi::resubmitCode(const QString &text, int depth, QWidget *context)
{
    onBarcodeReaderSubmit(text, context, depth);
}

JsonMap CubitForAmbarTransferi::searchExtra() const
{
    JsonMap extra;
    extra["fis_turu"] = fis().getFisTuruAsString().toStdString();
    extra["ambar_ref"] = getAmbarRefSmart();
    return extra;
}

void CubitForAmbarTransferi::applyShelfPlace(const ListableItemSearchResult &answer,
                                             QWidget *fieldContext)
{
    if (!fieldContext)
        return;
    // The answer is checked before the line, so an unknown code is reported as not found even when
    // no line is open.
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
    // Put-away fills the line's yerlestirmeStokYeri and picking its karsilananStokYeri; the other
    // place stays as it was.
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
    // self must be tested first, since savedRule is a member and the object may be gone after the
    // wait. The line may also be null, and a saved document is not opened for editing.
    if (!self || savedRule.isSaved() || !line)
        co_return;
    fis().duzenlenenSatirGuid = line->getGuid();
    refreshScreen();
}
