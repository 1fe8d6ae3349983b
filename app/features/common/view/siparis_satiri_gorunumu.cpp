/*
 * Turns the order line under edit into a widget by filling a SiparisIcerigiOptions with data and
 * callbacks. The callbacks outlive build(), so they hold the flow and the page weakly and do
 * nothing once the flow is gone. The shelfPlaces option switches on the shelf page and two checks
 * that can stop a step: one before moving to another line, one before closing the edit. Choosing a
 * shelf, choosing a reading and finishing the edit each change the flow's state first and then
 * call refreshScreen().
 */
#include "app/features/common/view/siparis_satiri_gorunumu.h"

#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/view/raf_bilgisi_ekleme_sayfasi.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_app.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/objects/erp/stok_yeri.h"
#include "shared/ui/page/my_navigator.h"

namespace {

const QString kRafYeriBos = QStringLiteral("Miktar Dolu İken Raf Yeri Boş Olamaz");

// The shelf page for the reading under edit: the chosen place becomes its picking shelf.
void openShelfPage(CubitForLojistikFisiEdit *flow, bool ofSource)
{
    // The choice comes later, when the flow may be gone, so the callback checks this pointer
    // first.
    QPointer<CubitForLojistikFisiEdit> h(flow);
    auto *shelf = new RafBilgisiEklemeSayfasi(
            flow,
            [h](std::shared_ptr<StokYeri> place) {
                if (!h || !place)
                    return;
                // The line and its reading are looked up when the place is chosen, not when the
                // page opens, so the shelf goes to whatever is under edit at that moment.
                if (const auto edited = h->getSatirForEdit()) {
                    if (const auto reading = edited->getKarsilamaSatiriForEdit(true))
                        reading->setRafYeriForKarsilama(place->reference, place->code);
                }
                h->refreshScreen();
            },
            ofSource ? flow->getAmbar(true) : nullptr);
    // The page is shown only when the application has a navigator.
    if (MyNavigator *navigator = KavrentoApplication::getApp().navigator())
        navigator->pushPage(shelf);
}

} // namespace

QWidget *SiparisSatiriGorunumu::build(QWidget *context,
                                      CubitForLojistikFisiEdit *holder,
                                      const std::shared_ptr<FisSatiri> &line,
                                      bool *openedFromList,
                                      QPointer<FisSatiriGuncellemeEkrani> &editor,
                                      Options options)
{
    // The line and the holder must not be null: both are read during the build without a check.
    UtilForApp::log(QStringLiteral("order line under edit ") + QString::number(line->reference));
    QPointer<CubitForLojistikFisiEdit> flow(holder);
    QPointer<QWidget> page(context);
    const bool shelves = options.shelfPlaces;
    // The flag lives in the flow: it is touched only while the flow lives.
    const auto toLine = [flow, page, shelves, openLine = std::move(options.openLine)](
                                std::shared_ptr<FisSatiri> next) {
        if (!flow || !next)
            return;
        if (shelves) {
            // The arrows ask the shelf rule of the signed-in warehouse, as the login data has it.
            auto &app = KavrentoApplication::getApp();
            // With no warehouse in the login data, the rule is asked about an empty one.
            const auto ambar
                    = app.loginData.warehouse ? app.loginData.warehouse : std::make_shared<Ambar>();
            if (flow->isRafYeriSelectionRequired(page, *ambar)) {
                flow->showMessage(page, kRafYeriBos, MessageTypes::error);
                return;
            }
        }
        // openLine returns a coroutine and an arrow's callback cannot await it, so it runs
        // detached under a name.
        AppErrorHandler::detach(openLine(page, next->reference), QStringLiteral("next line"));
    };
    SiparisIcerigiOptions view;
    if (shelves) {
        view.onTapRafAdresi = [flow, ofSource = options.shelvesOfSource] {
            if (flow)
                openShelfPage(flow, ofSource);
        };
    }
    view.onSaveBtnClick = std::move(options.onSaveBtnClick);
    // A null flag means the editor. A set flag gives the list and withholds the earlier editor
    // from this build.
    const bool listOnly = openedFromList && *openedFromList;
    view.editor = listOnly ? nullptr : editor;
    const QString first = options.firstLineText;
    const QString last = options.lastLineText;
    view.siparisSatiri = line;
    view.fis = holder->state().fis;
    view.listOnly = listOnly;
    view.onPrevSatir = toLine;
    view.onNextSatir = toLine;
    view.autoNextOnSave = LupradinApplication::getLupradinApp().autoNavigateForProducts;
    view.onAtFirstSatir = [flow, page, first] {
        if (flow)
            flow->showMessage(page, first, MessageTypes::info);
    };
    view.onAtLastSatir = [flow, page, last] {
        if (flow)
            flow->showMessage(page, last, MessageTypes::info);
    };
    view.onSelectKarsilama = [flow, openedFromList](std::shared_ptr<FisSatiri>) {
        if (!flow)
            return;
        // With the flag off, the next build shows the editor instead of the list; the refresh has
        // to come after it.
        if (openedFromList)
            *openedFromList = false;
        flow->refreshScreen();
    };
    view.onEditDone = [flow, page, shelves] {
        if (!flow)
            return;
        if (shelves) {
            const auto edited = flow->getSatirForEdit();
            const auto reading = edited ? edited->getKarsilamaSatiriForEdit(true) : nullptr;
            // Only a counted reading needs a shelf: with miktar 3 and shelf reference 0 the flow's
            // rule is asked and may keep the edit open with an error, while miktar 0 passes
            // without asking.
            if (reading && reading->miktar > 0 && reading->karsilananStokYeri->reference == 0
                && flow->isRafYeriSelectionRequired(page, *flow->getAmbar(true))) {
                flow->showMessage(page, kRafYeriBos, MessageTypes::error);
                return;
            }
        }
        // The edit state is cleared before the refresh, so the screen is redrawn without the
        // finished line.
        flow->fis().clearSatirDuzenleme();
        if (shelves)
            flow->clearAllSatirKarsilamaSatirGuid();
        flow->refreshScreen();
    };
    view.showRafYeri = shelves;
    QWidget *shown
            = WidgetUtilForTemelLojistikFisi::buildSiparisIceriginiGoster(context, std::move(view));
    // The caller's editor pointer changes only when an editor was built; a reading list leaves it
    // as it was.
    if (auto *made = qobject_cast<FisSatiriGuncellemeEkrani *>(shown))
        editor = made;
    return shown;
}
