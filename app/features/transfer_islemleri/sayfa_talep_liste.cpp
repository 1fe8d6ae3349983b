#include "app/features/transfer_islemleri/sayfa_talep_liste.h"

#include "app/features/transfer_islemleri/cubit_for_transfer_talep.h"
#include "app/features/transfer_islemleri/sayfa_talep_info.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_string.h"
#include "shared/ui/my_html_renderer.h"

#include <QBoxLayout>
#include <QPointer>

namespace {

const QString kSatirHtml = QStringLiteral("TalepAmbar/Html/Satir");

QCoro::Task<> reloadList(QPointer<CubitForLojistikFisiEdit> holder)
{
    if (holder)
        co_await holder->getHtmlForList(true, kSatirHtml);
}

} // namespace

SayfaTalepListe::SayfaTalepListe(CubitForTransferTalep *holder)
    : PageForStdLojistikFisEdit(holder)
{
    setObjectName(QStringLiteral("sayfaTalepListe"));
}

void SayfaTalepListe::onHtmlLinkClick(CubitForTransferTalep *holder,
                                      QWidget *context,
                                      const QString &url)
{
    if (!holder)
        return;
    const MyHtmlLinkData link = MyHtmlRenderer::getUrlAsLinkData(url);
    if (link.action == QLatin1String("sort")) {
        holder->fis().sortColumn = link.param1;
        holder->fis().sortType = link.param2;
        QPointer<CubitForLojistikFisiEdit> guard(holder);
        AppErrorHandler::detach(reloadList(guard), kSatirHtml);
        return;
    }
    if (link.action == QLatin1String("satir_select")) {
        if (!KavrentoApplication::getApp().permissionManager.hasPermission(
                    QStringLiteral("pref.tiklama_ile_secim"))
            || !UtilForString::isInt(link.param1))
            return;
        AppErrorHandler::detach(holder->callSatirGuncelleme(context, link.param1.toLongLong()),
                                QStringLiteral("request line link"));
    }
}

QWidget *SayfaTalepListe::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    QPointer<CubitForTransferTalep> flow(static_cast<CubitForTransferTalep *>(holder));
    QPointer<QWidget> page(this);
    const QString html = holder->getCachedHtmlForList();
    QWidget *view = nullptr;
    if (!html.isEmpty()) {
        view = MyHtmlRenderer::smart(
                html, [flow, page](QWidget *, const QString &url, const QMap<QString, QString> &) {
                    if (flow)
                        onHtmlLinkClick(flow, page, url);
                });
        view->setObjectName(QStringLiteral("talepSatirListesi"));
    }
    QWidget *body = SayfaTalepInfo::htmlSection(
            context,
            QStringLiteral("Sipariş Satır Listesi"),
            [flow] {
                if (flow) {
                    QPointer<CubitForLojistikFisiEdit> base(flow.data());
                    AppErrorHandler::detach(reloadList(base), kSatirHtml);
                }
            },
            view);
    if (!view)
        static_cast<QBoxLayout *>(body->layout())->addStretch(1);
    return body;
}

QWidget *SayfaTalepListe::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    return SayfaTalepInfo::buildTitle(context, holder, true);
}
