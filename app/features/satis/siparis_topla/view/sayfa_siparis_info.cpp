#include "app/features/satis/siparis_topla/view/sayfa_siparis_info.h"

#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_liste.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/my_html_renderer.h"
#include "shared/ui/widget_util_for_buttons.h"
#include "shared/ui/widget_util_for_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QCoro::Task<> reloadHtml(QPointer<CubitForLojistikFisiEdit> holder, bool list)
{
    if (!holder)
        co_return;
    if (list)
        co_await holder->getHtmlForList(true);
    else
        co_await holder->getHtmlForBilgi(true);
}

} // namespace

SayfaSiparisInfo::SayfaSiparisInfo(CubitForSiparisToplama *holder)
    : PageForStdLojistikFisEdit(holder)
{
    setObjectName(QStringLiteral("sayfaSiparisInfo"));
}

QWidget *SayfaSiparisInfo::buildTitle(QWidget *context,
                                      CubitForLojistikFisiEdit *holder,
                                      bool fullHeight)
{
    auto *title = new QWidget;
    title->setObjectName(QStringLiteral("siparisTitle"));
    auto *column = new QVBoxLayout(title);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (fullHeight)
        column->addStretch(1);
    column->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("SİPARİŞ NO : ") + holder->getFisNo(),
                                              {.textTemplate = TextTemplate::topTitle}));
    column->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("Satır Sayısı : ")
                                                      + QString::number(holder->getSatirSayisi()),
                                              {.textTemplate = TextTemplate::topTitleDesc}));
    column->addWidget(WidgetUtilForText::text(
            context, holder->getCariCodeDesc(), {.textTemplate = TextTemplate::topTitleDesc}));
    if (fullHeight)
        column->addStretch(1);
    return title;
}

QWidget *SayfaSiparisInfo::htmlSection(QWidget *context,
                                       const QString &heading,
                                       const QString &caption,
                                       const QString &html,
                                       std::function<void()> onReload,
                                       MyHtmlRenderWidget::LinkHandler onLink)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(
            WidgetUtilForText::text(context, heading, {.textTemplate = TextTemplate::boldPrimary}));
    auto *row = new QHBoxLayout;
    row->addWidget(WidgetUtilForButtons::reloadButton(std::move(onReload)));
    row->addWidget(WidgetUtilForText::text(context, caption, {.textTemplate = TextTemplate::bold}),
                   1);
    column->addLayout(row);
    if (!html.isEmpty())
        column->addWidget(MyHtmlRenderer::smart(html, std::move(onLink)), 1);
    else
        column->addStretch(1);
    return body;
}

QWidget *SayfaSiparisInfo::htmlBody(QWidget *context,
                                    CubitForLojistikFisiEdit *holder,
                                    const QString &heading,
                                    const QString &caption,
                                    bool list)
{
    QPointer<CubitForLojistikFisiEdit> guard(holder);
    MyHtmlRenderWidget::LinkHandler onLink;
    if (list) {
        QPointer<CubitForSiparisToplama> flow(static_cast<CubitForSiparisToplama *>(holder));
        onLink = [flow](QWidget *c, const QString &url, const QMap<QString, QString> &) {
            if (flow)
                SayfaSiparisListe::onHtmlLinkClick(flow, c, url);
        };
    }
    return htmlSection(
            context,
            heading,
            caption,
            list ? holder->getCachedHtmlForList() : holder->getCachedHtmlForInfo(),
            [guard, list] {
                AppErrorHandler::detach(reloadHtml(guard, list), QStringLiteral("order html"));
            },
            std::move(onLink));
}

QWidget *SayfaSiparisInfo::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    return htmlBody(context,
                    holder,
                    QStringLiteral("SİPARİŞ TOPLA"),
                    QStringLiteral("Sipariş Özeti"),
                    false);
}

QWidget *SayfaSiparisInfo::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    return buildTitle(context, holder, false);
}

void SayfaSiparisInfo::callonOkey()
{
    if (auto *flow = static_cast<CubitForSiparisToplama *>(holder()))
        flow->releaseOnLeave();
}
