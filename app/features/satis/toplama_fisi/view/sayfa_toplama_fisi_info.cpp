/*
 * Puts a shelf button above the server's summary of the opened slip. reload() starts the html
 * request without waiting for it and redraws at once; the request also gets a callback that
 * redraws the flow. A shelf is chosen through the flow's rafTutucuSatir: the selection page works
 * on that line, and its callback has the flow apply the choice as the default shelf. The flow is
 * held by QPointer, so a late callback finds null instead of a deleted object.
 */
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_info.h"

#include "app/features/common/pages/satir_ozellik_secim_sayfasi.h"
#include "app/features/satis/toplama_fisi/state/cubit_for_toplama_fisi.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"

#include <QVBoxLayout>

namespace {

QCoro::Task<> reloadInfo(QPointer<CubitForToplamaFisi> holder)
{
    // The QPointer is taken by value, so the coroutine keeps its own copy for as long as it runs
    // detached.
    if (!holder)
        co_return;
    std::function<void()> redraw = [holder] {
        if (holder)
            holder->refreshScreen();
    };
    co_await holder->getHtmlForBilgi(false, std::nullopt, std::move(redraw));
}

} // namespace

SayfaToplamaFisiInfo::SayfaToplamaFisiInfo(CubitForToplamaFisi *holder)
    : SiparisHtmlSayfasi(holder,
                         {.name = QStringLiteral("sayfaToplamaFisiInfo"),
                          .heading = QStringLiteral("SİPARİŞ TOPLA"),
                          .caption = QStringLiteral("Toplama Özeti : "),
                          .title = {.numberLabel = QStringLiteral("FİŞ NO : ")}})
    , m_flow(holder)
{}

void SayfaToplamaFisiInfo::reload()
{
    AppErrorHandler::detach(reloadInfo(m_flow), QStringLiteral("slip info html"));
    if (m_flow)
        m_flow->refreshScreen();
}

void SayfaToplamaFisiInfo::addAboveView(QWidget *context,
                                        CubitForLojistikFisiEdit *holder,
                                        QVBoxLayout *column)
{
    column->addWidget(WidgetUtilForText::text(
            context, QStringLiteral("En Yakın Rafı Okutun"), {.textTemplate = TextTemplate::bold}));
    const TemelLojistikFisi &fis = holder->fis();
    // A shelf reference below 1 counts as none chosen: 0 asks for a choice, while reference 12
    // with code "A-3" gives "RAF : A-3".
    const QString caption = fis.getDefaultStokyeriRef() < 1
                                    ? QStringLiteral("RAF SEÇİMİ YAPINIZ")
                                    : QStringLiteral("RAF : ") + fis.getDefaultStokyeriCode();
    QPointer<SayfaToplamaFisiInfo> self(this);
    QWidget *shelf = WidgetUtilForButtons::button(
            context,
            caption,
            [self] {
                if (self)
                    self->onRafButton();
            },
            {.icon = QStringLiteral("warehouse"), .buttonTemplate = ButtonTemplates::big});
    shelf->setProperty("rafButonu", true);
    column->addWidget(shelf);
}

void SayfaToplamaFisiInfo::onRafButton()
{
    if (!m_flow)
        return;
    QPointer<CubitForToplamaFisi> flow(m_flow);
    QPointer<SayfaToplamaFisiInfo> self(this);
    SatirOzellikSecimSayfasi::callPage(this,
                                       LupradinApplication::getLupradinApp(),
                                       QStringLiteral("raf"),
                                       nullptr,
                                       m_flow->rafTutucuSatir,
                                       0,
                                       [flow, self] {
                                           // Only the flow has to be alive here. The page may have
                                           // closed meanwhile, and self is then passed on as null.
                                           if (!flow)
                                               return;
                                           flow->varsayilanRafiUygula(self);
                                           flow->refreshScreen();
                                       });
}

void SayfaToplamaFisiInfo::callonOkey()
{
    // This page and the line list pass false to releaseOnLeave; the scanning page passes true.
    if (m_flow)
        m_flow->releaseOnLeave(false);
}
