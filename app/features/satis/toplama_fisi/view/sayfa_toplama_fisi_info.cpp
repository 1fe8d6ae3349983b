#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_info.h"

#include "app/features/common/pages/satir_ozellik_secim_sayfasi.h"
#include "app/features/satis/toplama_fisi/state/cubit_for_toplama_fisi.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/my_html_renderer.h"
#include "shared/ui/widget_util_for_buttons.h"
#include "shared/ui/widget_util_for_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QWidget *text(QWidget *context, const QString &value, TextTemplate style)
{
    return WidgetUtilForText::text(context, value, {.textTemplate = style});
}

QCoro::Task<> reloadInfo(QPointer<CubitForToplamaFisi> holder)
{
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
    : PageForStdLojistikFisEdit(holder)
    , m_flow(holder)
{
    setObjectName(QStringLiteral("sayfaToplamaFisiInfo"));
}

QWidget *SayfaToplamaFisiInfo::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    auto *title = new QWidget;
    auto *column = new QVBoxLayout(title);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(text(
            context, QStringLiteral("FİŞ NO : ") + holder->getFisNo(), TextTemplate::topTitle));
    column->addWidget(
            text(context,
                 QStringLiteral("Satır Sayısı : ") + QString::number(holder->getSatirSayisi()),
                 TextTemplate::topTitleDesc));
    column->addWidget(text(context, holder->getCariCodeDesc(), TextTemplate::topTitleDesc));
    return title;
}

QWidget *SayfaToplamaFisiInfo::buildForPageContent(QWidget *context,
                                                   CubitForLojistikFisiEdit *holder)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(text(context, QStringLiteral("SİPARİŞ TOPLA"), TextTemplate::boldPrimary));
    column->addWidget(text(context, QStringLiteral("En Yakın Rafı Okutun"), TextTemplate::bold));
    const TemelLojistikFisi &fis = holder->fis();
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

    auto *row = new QHBoxLayout;
    QPointer<CubitForToplamaFisi> flow(m_flow);
    row->addWidget(WidgetUtilForButtons::reloadButton([flow] {
        AppErrorHandler::detach(reloadInfo(flow), QStringLiteral("slip info html"));
        if (flow)
            flow->refreshScreen();
    }));
    row->addWidget(text(context, QStringLiteral("Toplama Özeti : "), TextTemplate::bold), 1);
    column->addLayout(row);
    const QString html = holder->getCachedHtmlForInfo();
    if (!html.isEmpty())
        column->addWidget(MyHtmlRenderer::smart(html), 1);
    else
        column->addStretch(1);
    return body;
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
                                           if (!flow)
                                               return;
                                           flow->varsayilanRafiUygula(self);
                                           flow->refreshScreen();
                                       });
}

void SayfaToplamaFisiInfo::callonOkey()
{
    if (m_flow)
        m_flow->releaseOnLeave(false);
}
