#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_liste.h"

#include "app/features/satis/siparis_topla/view/sayfa_siparis_info.h"
#include "app/features/satis/toplama_fisi/state/cubit_for_toplama_fisi.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_string.h"
#include "shared/ui/my_html_renderer.h"
#include "shared/ui/widget_util_for_buttons.h"
#include "shared/ui/widget_util_for_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QCoro::Task<> reloadList(QPointer<CubitForToplamaFisi> holder)
{
    if (holder)
        co_await holder->getHtmlForList(true);
}

} // namespace

SayfaToplamaFisiListe::SayfaToplamaFisiListe(CubitForToplamaFisi *holder)
    : PageForStdLojistikFisEdit(holder)
{
    setObjectName(QStringLiteral("sayfaToplamaFisiListe"));
}

void SayfaToplamaFisiListe::onHtmlLinkClick(CubitForToplamaFisi *holder,
                                            QWidget *context,
                                            const QString &link)
{
    const MyHtmlLinkData data = MyHtmlRenderer::getUrlAsLinkData(link);
    if (data.action == QLatin1String("sort")) {
        holder->fis().sortColumn = data.param1;
        holder->fis().sortType = data.param2;
        AppErrorHandler::detach(reloadList(holder), QStringLiteral("slip list sort"));
        return;
    }
    if (data.action == QLatin1String("satir_select")) {
        if (!KavrentoApplication::getApp().permissionManager.hasPermission(
                    QStringLiteral("pref.tiklama_ile_secim"))
            || !UtilForString::isInt(data.param1))
            return;
        AppErrorHandler::detach(holder->callSatirGuncelleme(context, data.param1.toLongLong()),
                                QStringLiteral("slip line link"));
    }
}

QWidget *SayfaToplamaFisiListe::buildForPageContent(QWidget *context,
                                                    CubitForLojistikFisiEdit *holder)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(WidgetUtilForText::text(
            context, QStringLiteral("SİPARİŞ TOPLA"), {.textTemplate = TextTemplate::boldPrimary}));
    auto *row = new QHBoxLayout;
    QPointer<CubitForToplamaFisi> flow(static_cast<CubitForToplamaFisi *>(holder));
    row->addWidget(WidgetUtilForButtons::reloadButton(
            [flow] { AppErrorHandler::detach(reloadList(flow), QStringLiteral("slip list")); }));
    row->addWidget(WidgetUtilForText::text(context,
                                           QStringLiteral("Sipariş Satır Listesi"),
                                           {.textTemplate = TextTemplate::bold}),
                   1);
    column->addLayout(row);
    const QString html = holder->getCachedHtmlForList();
    if (!html.isEmpty()) {
        column->addWidget(
                MyHtmlRenderer::smart(
                        html,
                        [flow](QWidget *c, const QString &url, const QMap<QString, QString> &) {
                            if (flow)
                                onHtmlLinkClick(flow, c, url);
                        }),
                1);
    } else {
        column->addStretch(1);
    }
    return body;
}

QWidget *SayfaToplamaFisiListe::buildForPageTitle(QWidget *context,
                                                  CubitForLojistikFisiEdit *holder)
{
    return SayfaSiparisInfo::buildTitle(context, holder, true);
}

void SayfaToplamaFisiListe::callonOkey()
{
    if (auto *flow = static_cast<CubitForToplamaFisi *>(holder()))
        flow->releaseOnLeave(false);
}
