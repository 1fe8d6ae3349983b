#include "app/features/common/view/siparis_satiri_gorunumu.h"

#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/state/siparis_belge_sayfalari.h"
#include "app/features/common/view/raf_bilgisi_ekleme_sayfasi.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_app.h"
#include "shared/objects/erp/fis_satiri.h"
#include "shared/objects/erp/stok_yeri.h"
#include "shared/ui/my_navigator.h"

namespace {

const QString kRafYeriBos = QStringLiteral("Miktar Dolu İken Raf Yeri Boş Olamaz");

} // namespace

QWidget *SiparisSatiriGorunumu::build(QWidget *context,
                                      CubitForLojistikFisiEdit *holder,
                                      const std::shared_ptr<FisSatiri> &line,
                                      bool *openedFromList,
                                      QPointer<FisSatiriGuncellemeEkrani> &editor,
                                      Options options)
{
    UtilForApp::log(QStringLiteral("order line under edit ") + QString::number(line->reference));
    QPointer<CubitForLojistikFisiEdit> flow(holder);
    QPointer<QWidget> page(context);
    // The flag lives in the flow: it is touched only while the flow lives.
    const auto toLine = [flow, page, openedFromList](std::shared_ptr<FisSatiri> next) {
        if (!flow || !next)
            return;
        auto &app = KavrentoApplication::getApp();
        const auto ambar
                = app.loginData.warehouse ? app.loginData.warehouse : std::make_shared<Ambar>();
        if (flow->isRafYeriSelectionRequired(page, *ambar)) {
            flow->showMessage(page, kRafYeriBos, MessageTypes::error);
            return;
        }
        const std::function<void(qint64)> none;
        const QString srcType;
        QCoro::Task<> open = SiparisBelgeSayfalari::openLine(
                flow, page, next->reference, none, srcType, openedFromList);
        AppErrorHandler::detach(std::move(open), QStringLiteral("next line"));
    };
    SiparisIcerigiOptions view;
    view.onTapRafAdresi = [flow] {
        if (!flow)
            return;
        QPointer<CubitForLojistikFisiEdit> h(flow);
        auto *shelf = new RafBilgisiEklemeSayfasi(flow, [h](std::shared_ptr<StokYeri> place) {
            if (!h || !place)
                return;
            if (const auto edited = h->getSatirForEdit()) {
                if (const auto reading = edited->getKarsilamaSatiriForEdit(true))
                    reading->setRafYeriForKarsilama(place->reference, place->code);
            }
            h->refreshScreen();
        });
        if (MyNavigator *navigator = KavrentoApplication::getApp().navigator())
            navigator->pushPage(shelf);
    };
    view.onSaveBtnClick = std::move(options.onSaveBtnClick);
    view.editor = *openedFromList ? nullptr : editor;
    const QString first = options.firstLineText;
    const QString last = options.lastLineText;
    QWidget *shown = WidgetUtilForTemelLojistikFisi::buildSiparisIceriginiGoster(
            context,
            line,
            holder->state().fis,
            *openedFromList,
            toLine,
            toLine,
            LupradinApplication::getLupradinApp().autoNavigateForProducts,
            [flow, page, first] {
                if (flow)
                    flow->showMessage(page, first, MessageTypes::info);
            },
            [flow, page, last] {
                if (flow)
                    flow->showMessage(page, last, MessageTypes::info);
            },
            [flow, openedFromList](std::shared_ptr<FisSatiri>) {
                if (!flow)
                    return;
                *openedFromList = false;
                flow->refreshScreen();
            },
            [flow, page] {
                if (!flow)
                    return;
                const auto edited = flow->getSatirForEdit();
                const auto reading = edited ? edited->getKarsilamaSatiriForEdit(true) : nullptr;
                if (reading && reading->miktar > 0 && reading->karsilananStokYeri->reference == 0
                    && flow->isRafYeriSelectionRequired(page, *flow->getAmbar(true))) {
                    flow->showMessage(page, kRafYeriBos, MessageTypes::error);
                    return;
                }
                flow->fis().clearSatirDuzenleme();
                flow->clearAllSatirKarsilamaSatirGuid();
                flow->refreshScreen();
            },
            true,
            std::move(view));
    if (auto *made = qobject_cast<FisSatiriGuncellemeEkrani *>(shown))
        editor = made;
    return shown;
}
