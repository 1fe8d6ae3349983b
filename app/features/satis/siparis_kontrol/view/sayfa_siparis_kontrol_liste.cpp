#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_liste.h"

#include "app/features/satis/siparis_kontrol/state/cubit_for_siparis_kontrol.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_info.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_liste.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_string.h"
#include "shared/ui/my_html_renderer.h"

SayfaSiparisKontrolListe::SayfaSiparisKontrolListe(CubitForSiparisKontrol *holder)
    : PageForStdLojistikFisEdit(holder)
{
    setObjectName(QStringLiteral("sayfaSiparisKontrolListe"));
}

void SayfaSiparisKontrolListe::onHtmlLinkClick(CubitForSiparisKontrol *holder,
                                               QWidget *context,
                                               const QString &link)
{
    const MyHtmlLinkData data = MyHtmlRenderer::getUrlAsLinkData(link);
    if (data.action == QLatin1String("sort")) {
        holder->fis().sortColumn = data.param1;
        holder->fis().sortType = data.param2;
        AppErrorHandler::detach(holder->reloadHtmlForList(), QStringLiteral("control list sort"));
        return;
    }
    if (data.action == QLatin1String("satir_select")) {
        if (!KavrentoApplication::getApp().permissionManager.hasPermission(
                    QStringLiteral("pref.tiklama_ile_secim"))
            || !UtilForString::isInt(data.param1))
            return;
        AppErrorHandler::detach(holder->callSatirGuncelleme(context, data.param1.toLongLong()),
                                QStringLiteral("control line link"));
    }
}

QWidget *SayfaSiparisKontrolListe::buildForPageContent(QWidget *context,
                                                       CubitForLojistikFisiEdit *holder)
{
    QPointer<CubitForSiparisKontrol> flow(static_cast<CubitForSiparisKontrol *>(holder));
    return SayfaSiparisInfo::htmlSection(
            context,
            QStringLiteral("SİPARİŞ KONTROL"),
            QStringLiteral("Sipariş Satır Listesi"),
            holder->getCachedHtmlForList(),
            [flow] {
                if (flow)
                    AppErrorHandler::detach(flow->reloadHtmlForList(),
                                            QStringLiteral("control line list"));
            },
            [flow](QWidget *c, const QString &url, const QMap<QString, QString> &) {
                if (flow)
                    onHtmlLinkClick(flow, c, url);
            });
}

QWidget *SayfaSiparisKontrolListe::buildForPageTitle(QWidget *context,
                                                     CubitForLojistikFisiEdit *holder)
{
    return SayfaSiparisListe::buildTitle(context, holder);
}
