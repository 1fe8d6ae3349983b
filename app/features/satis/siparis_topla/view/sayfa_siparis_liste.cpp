#include "app/features/satis/siparis_topla/view/sayfa_siparis_liste.h"

#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_info.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_string.h"
#include "shared/ui/my_html_renderer.h"

SayfaSiparisListe::SayfaSiparisListe(CubitForSiparisToplama *holder)
    : PageForStdLojistikFisEdit(holder)
{
    setObjectName(QStringLiteral("sayfaSiparisListe"));
}

QWidget *SayfaSiparisListe::buildTitle(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    return SayfaSiparisInfo::buildTitle(context, holder, true);
}

void SayfaSiparisListe::onHtmlLinkClick(CubitForSiparisToplama *holder,
                                        QWidget *context,
                                        const QString &link)
{
    QPointer<CubitForSiparisToplama> guard(holder);
    QPointer<QWidget> screen(context);
    handleLink(holder, link, [guard, screen](qint64 satirReference) {
        if (guard)
            AppErrorHandler::detach(guard->callSatirGuncelleme(screen, satirReference),
                                    QStringLiteral("order line link"));
    });
}

void SayfaSiparisListe::handleLink(CubitForLojistikFisiEdit *holder,
                                   const QString &link,
                                   std::function<void(qint64)> onSatirSelect)
{
    const MyHtmlLinkData data = MyHtmlRenderer::getUrlAsLinkData(link);
    if (data.action == QLatin1String("sort")) {
        holder->fis().sortColumn = data.param1;
        holder->fis().sortType = data.param2;
        QPointer<CubitForLojistikFisiEdit> guard(holder);
        AppErrorHandler::detach(
                [](QPointer<CubitForLojistikFisiEdit> h) -> QCoro::Task<> {
                    if (h)
                        co_await h->getHtmlForList(true);
                }(guard),
                QStringLiteral("order list sort"));
        return;
    }
    if (data.action == QLatin1String("satir_select")) {
        if (!KavrentoApplication::getApp().permissionManager.hasPermission(
                    QStringLiteral("pref.tiklama_ile_secim"))
            || !UtilForString::isInt(data.param1))
            return;
        if (onSatirSelect)
            onSatirSelect(data.param1.toLongLong());
    }
}

QWidget *SayfaSiparisListe::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    return SayfaSiparisInfo::htmlBody(context,
                                      holder,
                                      QStringLiteral("SİPARİŞ TOPLA"),
                                      QStringLiteral("Sipariş Satır Listesi"),
                                      true);
}

QWidget *SayfaSiparisListe::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    return buildTitle(context, holder);
}

void SayfaSiparisListe::callonOkey()
{
    if (auto *flow = static_cast<CubitForSiparisToplama *>(holder()))
        flow->releaseOnLeave();
}
