/*
 * Lets the user pick the target warehouse and start the transfer, then shows how it went. The page
 * keeps no transfer state: each build reads the warehouse from the holder's document and the
 * progress from its aktarimSonucu. A tap on "Aktar" calls the holder's aktar, whose screen
 * refreshes are what bring the progress sign and the messages into view. The warehouse itself is
 * chosen on the separate kAmbarSecimPage.
 */
#include "app/features/satis/siparis_aktar/sayfa_siparis_aktarma_ambar_sec.h"

#include "app/features/common/view/arama_sayfasi_parts.h"
#include "app/features/common/view/custom_page_util.h"
#include "app/features/satis/siparis_aktar/cubit_for_siparis_aktarma.h"
#include "app/features/satis/siparis_aktar/siparis_aktar_parts.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/feedback/widget_util_for_progress.h"
#include "shared/ui/page/page_navigator.h"
#include "shared/ui/page/widget_util_for_page.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace siparis_aktar {

SayfaSiparisAktarmaAmbarSec::SayfaSiparisAktarmaAmbarSec(CubitForSiparisAktarma *holder,
                                                         QWidget *parent)
    : PageForStdLojistikFisEdit(holder, parent)
    , m_flow(holder)
{
    setObjectName(QStringLiteral("sayfaSiparisAktarmaAmbarSec"));
}

QWidget *SayfaSiparisAktarmaAmbarSec::buildForPageContent(QWidget *context,
                                                          CubitForLojistikFisiEdit *holder)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The click handler can run long after this build, so it keeps the screen through a QPointer
    // and does nothing once the screen is gone.
    QPointer<QWidget> screen(context);
    QWidget *back = WidgetUtilForButtons::button(context,
                                                 QStringLiteral("Menüye Dön"),
                                                 [screen] {
                                                     if (screen)
                                                         PageNavigator::instance().pop(screen);
                                                 },
                                                 {.buttonTemplate = ButtonTemplates::bigError});
    column->addWidget(back);
    column->addWidget(AramaSayfasiParts::heading(context, QStringLiteral("AMBAR  SEÇİMİ")));

    // The same argument, false, is used by aktar when it fills the request, so the card shows the
    // warehouse that will be sent.
    const Ambar &hedef = *holder->getAmbar(false);
    QPointer<CubitForLojistikFisiEdit> guard(holder);
    QWidget *card = CustomPageUtil::objectSelectionWidget(
            context,
            QStringLiteral("Ambar Seçimi"),
            [guard] {
                // Opens the pick list, whose own back page is this one.
                if (guard)
                    guard->setPage(CubitForSiparisAktarma::kAmbarSecimPage, 0);
            },
            hedef.reference,
            hedef.code,
            hedef.desc);
    column->addWidget(card);

    // A second guard with the derived type is needed because aktar is not part of the base holder.
    QPointer<CubitForSiparisAktarma> flow(m_flow);
    QWidget *aktar = WidgetUtilForButtons::button(
            context,
            QStringLiteral("Aktar"),
            [flow] {
                // aktar is a coroutine and a click handler cannot await it, so the task is handed
                // to detach with the request's name. Repeated taps need no handling here, because
                // aktar returns at once while a transfer runs.
                if (flow)
                    AppErrorHandler::detach(flow->aktar(),
                                            QStringLiteral("FisKayit/siparis_aktarim"));
            },
            {.buttonTemplate = ButtonTemplates::bigPrimary});
    column->addWidget(aktar);

    // Before the first transfer the state is "", so neither branch applies and nothing is added.
    // "loading" gives the progress sign, and "loaded" gives boxes only if the answer has messages.
    if (m_flow) {
        const MyApiResult &sonuc = *m_flow->aktarimSonucu;
        if (sonuc.loadingState == QLatin1String("loading")) {
            QWidget *progress = WidgetUtilForProgress::simple(context);
            progress->setObjectName(QStringLiteral("aktarimProgress"));
            column->addWidget(progress, 0, Qt::AlignHCenter);
        } else if (sonuc.loadingState == QLatin1String("loaded") && sonuc.hasMessages()) {
            // The alert builder may return null, in which case there is nothing to name or add.
            if (QWidget *boxes = WidgetUtilForAlert::functionResult(sonuc.httpResult.get())) {
                boxes->setObjectName(QStringLiteral("aktarimMesajlari"));
                column->addWidget(boxes);
            }
        }
    }
    column->addStretch(1);
    // The scroll wrapper, not the inner body, is the widget the caller receives.
    return WidgetUtilForPage::verticalScroll(body);
}

QWidget *SayfaSiparisAktarmaAmbarSec::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *holder)
{
    QStringList lines{QStringLiteral("SİPARİŞ AKTAR")};
    // The document number becomes a second title line only when there is one; an empty number
    // leaves the title at one line.
    if (const QString fisNo = holder->getFisNo(); !fisNo.isEmpty())
        lines << fisNo;
    return SiparisAktarParts::title(lines);
}

} // namespace siparis_aktar
