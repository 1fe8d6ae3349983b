/*
 * Moves an opened order between its pages and settles scans on it, working on the flow's holder,
 * which keeps the menu index, the document and the line under edit. A scan is moved to the
 * scanning page, counted on the current reading, or sent to the product search, whose answer is
 * read, listed or taken as a shelf place. The coroutines that take a holder keep it as a guarded
 * pointer and check it again after each wait, since it may be destroyed meanwhile.
 */
#include "app/features/common/state/siparis_belge_sayfalari.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/lupradin_application.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_map.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/ui/kit_icons.h"

#include <QPointer>

QIcon SiparisBelgeSayfalari::menuIcon(const char *name, const QColor &ink, int size)
{
    return KitIcons::icon(QString::fromLatin1(name), ink, size);
}

QList<SimpleMenuItem> SiparisBelgeSayfalari::menu(const QColor &ink)
{
    return {{QStringLiteral("Bilgi"), menuIcon("info", ink)},
            {QStringLiteral("Liste"), menuIcon("menu", ink)},
            {QStringLiteral("Ürün Okuma"), menuIcon("qr_code", ink)},
            {QStringLiteral("Kontrol"), menuIcon("check_box_outline", ink)},
            {QStringLiteral("Kayıt"), menuIcon("save", ink)}};
}

bool SiparisBelgeSayfalari::open(CubitForLojistikFisiEdit &holder, QWidget *context, int index)
{
    // The page order matches the entries of menu(), and 4 is the position of kKayit; a change to
    // one needs the same change in the others.
    return open(holder, context, index, {kInfo, kListe, kUrunOkutma, kKontrol, kKayit}, 4);
}

bool SiparisBelgeSayfalari::open(CubitForLojistikFisiEdit &holder,
                                 QWidget *context,
                                 int index,
                                 const QStringList &pages,
                                 int onlyFromCheck)
{
    // This comes before the range check, so without an order even an index beyond the menu counts
    // as handled.
    if (holder.getFisReference() < 1) {
        holder.showMessage(context, QStringLiteral("Sipariş bulunamadı."), MessageTypes::error);
        return true;
    }
    if (index < 0 || index >= pages.size())
        return false;
    // With the default of -1 no entry matches, as negative indexes have already returned.
    if (index == onlyFromCheck)
        holder.showMessage(
                context,
                QStringLiteral("Bu sayfaya sadece kontrol sayfasından geçiş yapılabilir"),
                MessageTypes::warning);
    else
        holder.setPage(pages.at(index), index);
    return true;
}

bool SiparisBelgeSayfalari::refusesOthersOrder(CubitForLojistikFisiEdit &holder,
                                               QWidget *context,
                                               qint64 picker,
                                               const QString &pickerName)
{
    // Without a user reference in the login data the value is 0, which no picker above 0 equals,
    // so a picked order is then refused.
    const qint64 user = KavrentoApplication::getApp().loginData.userRef.value_or(0);
    if (picker <= 0 || picker == user)
        return false;
    holder.showMessage(context,
                       QStringLiteral("Bu Sipariş ") + pickerName
                               + QStringLiteral(" tarafından toplanıyor!! "),
                       MessageTypes::error);
    return true;
}

QCoro::Task<bool> SiparisBelgeSayfalari::release(QString list, JsonMap params)
{
    if (!KavrentoApplication::getApp().permissionManager.hasPermission(
                QStringLiteral("pref.siparisi_birak")))
        co_return false;
    KavrentoSearchOptions options;
    options.params = std::move(params);
    options.sendOnce = true;
    // The answer is dropped: true means that the request was sent and the wait is over, not that
    // the server accepted it.
    co_await KavrentoLupradin::getListAsSearchResult(list, std::move(options));
    co_return true;
}

void SiparisBelgeSayfalari::releaseOnLeave(QString list, JsonMap params, QString label)
{
    // The lambda captures nothing and takes its data as arguments: arguments live in the
    // coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement, before a suspended release resumes.
    AppErrorHandler::detach(
            [](QString name, JsonMap body) -> QCoro::Task<> {
                QCoro::Task<bool> release = SiparisBelgeSayfalari::release(name, std::move(body));
                const bool sent = co_await std::move(release);
                if (sent)
                    LupradinApplication::setCurrentStatus(QStringLiteral("Satış Menüsü"));
            }(std::move(list), std::move(params)),
            label);
}

bool SiparisBelgeSayfalari::deferToScanningPage(
        CubitForLojistikFisiEdit &holder,
        const QString &text,
        int depth,
        std::function<void(const QString &text, int depth)> resubmit)
{
    if (holder.getMenuIndex() == 2)
        return false;
    // The index is set before the wait, so a resubmitted scan that comes through here again finds
    // 2 and passes, unless the page changed meanwhile. A scan at depth 0 comes back at depth 1.
    holder.setMenuIndex(2);
    holder.setPage(kUrunOkutma);
    QPointer<CubitForLojistikFisiEdit> guard(&holder);
    MyClock::after(1000, &holder, [guard, text, depth, resubmit] {
        if (guard && resubmit)
            resubmit(text, depth + 1);
    });
    return true;
}

bool SiparisBelgeSayfalari::countRepeatedScan(CubitForLojistikFisiEdit &holder, const QString &text)
{
    if (!holder.isSatirDuzenleniyor())
        return false;
    const std::shared_ptr<FisSatiri> line = holder.getSatirForEdit();
    const std::shared_ptr<FisSatiri> reading
            = line ? line->getKarsilamaSatiriForEdit(true) : nullptr;
    // An empty code never matches, so an empty scan cannot raise the quantity. With code "A1" at
    // quantity 2, scanning "A1" gives 3; another text returns false and changes nothing.
    if (!reading || reading->code.isEmpty() || reading->code != text)
        return false;
    reading->setMiktar(reading->miktar + 1);
    holder.refreshScreen();
    return true;
}

QCoro::Task<> SiparisBelgeSayfalari::searchScannedProduct(
        QPointer<CubitForLojistikFisiEdit> holder,
        std::shared_ptr<ListableItemSearchResult> result,
        const MyBarcodeReaderUtil::Key *key,
        QPointer<QWidget> field,
        QString text,
        ScanRules rules)
{
    if (!holder)
        co_return;
    result->setAsLoading();
    holder->refreshScreen();
    ListableItemSearchResult answer
            = co_await KavrentoLupradin::getUrunSearchResult(text, {}, {}, {}, {}, true);
    if (!holder)
        co_return;
    const bool singleSelect = UtilForMap::getAsBool(answer.attributes, "single_select", false);
    // One row alone is not enough: without the answer's single_select flag it is listed for the
    // user to pick.
    if (answer.itemList.size() == 1 && singleSelect) {
        result->setAsDisabled();
        // Taken before the read, because the field may turn null while the read is awaited; the
        // clearing below follows the state at the answer.
        const bool onScreen = field;
        if (onScreen) {
            const SimpleListableItem row = answer.itemList.first();
            const JsonMap attributes = row.attributes.value_or(JsonMap());
            UrunOkutmaOptions options;
            options.searchText = text;
            options.checkKarsilananMiktar = true;
            const double miktar = UtilForMap::getAsDouble(attributes, "miktar", 0);
            // A listed quantity of 6 is read as 6; a missing or zero one leaves the option's own
            // default in place.
            if (rules.readsListedQuantity && miktar > 0)
                options.miktar = miktar;
            co_await holder->callUrunOkutma(field,
                                            row.reference.value_or(0),
                                            UtilForMap::getAsInt(attributes, "birim", 0),
                                            std::move(options));
            if (!holder)
                co_return;
        }
        if (onScreen || rules.clearsUnreadField)
            MyBarcodeReaderUtil::clearTextField(*key);
    } else if (!answer.itemList.isEmpty()) {
        *result = answer;
    } else if (answer.hasCustomValueOf()) {
        const qint64 ref = answer.getCustomValueAsRef();
        const QString code = answer.getCustomValueAsString();
        if (rules.onPlace)
            rules.onPlace(ref, code, field);
        else
            placeOnOrder(*holder, *key, ref, code, field);
    } else {
        holder->showMessage(field,
                            QStringLiteral("Ürün Bulunamadı !."),
                            MessageTypes::error,
                            {.playSound = true, .topMargin = 100});
    }
    // The read, list, place and miss branches meet here, so the loading state set at the start
    // ends for each of them.
    if (result->hasItems())
        result->setAsReady();
    else
        result->setAsDisabled();
    holder->refreshScreen();
}

QCoro::Task<> SiparisBelgeSayfalari::openLine(QPointer<CubitForLojistikFisiEdit> holder,
                                              QPointer<QWidget> context,
                                              qint64 satirReference,
                                              std::function<void(qint64)> onSuccess,
                                              QString srcType,
                                              bool *openedFromList,
                                              double newReading,
                                              bool listKeepsReading)
{
    if (!holder)
        co_return;
    const std::shared_ptr<FisSatiri> line = holder->fis().getSatirFromReference(satirReference);
    if (!line) {
        holder->showMessage(context, QStringLiteral("Satır bulunamadı."), MessageTypes::error);
        holder->refreshScreen();
        co_return;
    }
    const bool fromList = srcType == QLatin1String("list");
    if (openedFromList)
        *openedFromList = fromList;
    // The line under edit changes only after this step, so a shelf check made in the step still
    // sees the line that was open before.
    co_await holder->onMenuSelectForIndex(context, 2);
    if (!holder)
        co_return;
    // Set also when the shelf rule kept the page.
    holder->fis().duzenlenenSatirGuid = line->getGuid();
    if (fromList) {
        if (!listKeepsReading)
            line->duzenlenenKarsilamaGuid.clear();
    } else if (line->getDoluKarsilamaSatirSayisi() == 0) {
        // Reopening a line that has a reading of 5 adds nothing, while a line without a filled
        // reading gets one at newReading, so the editor has a reading to work on.
        line->addKarsilamaSatiri({.miktar = newReading});
    }
    if (onSuccess)
        onSuccess(satirReference);
    holder->refreshScreen();
}

void SiparisBelgeSayfalari::placeOnOrder(CubitForLojistikFisiEdit &holder,
                                         const MyBarcodeReaderUtil::Key &key,
                                         qint64 reference,
                                         const QString &code,
                                         QWidget *field)
{
    // An open line takes the place on its reading, and the document default stays as it is. With
    // no line open, reference 0 only asks for a line, while reference 12 with code "B-3" becomes
    // the default.
    if (holder.isSatirDuzenleniyor()) {
        if (const std::shared_ptr<FisSatiri> line = holder.getSatirForEdit()) {
            if (const auto reading = line->getKarsilamaSatiriForEdit(true))
                reading->setRafYeriForKarsilama(reference, code);
        }
        holder.refreshScreen();
    } else if (reference < 1) {
        holder.showMessage(field,
                           QStringLiteral("Stok Yeri Eklemek İçin Satır Seçiniz!!"),
                           MessageTypes::error);
    } else {
        holder.fis().setDefaultStokyeri(reference, code);
        MyBarcodeReaderUtil::clearTextField(key);
        holder.showMessage(
                field, QStringLiteral("Stok Yeri Seçildi : ") + code, MessageTypes::success);
    }
}
