#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_info.h"

#include "app/features/satis/siparis_sevk/state/cubit_for_siparis_sevk.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_info.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_liste.h"
#include "shared/base/app_error_handler.h"

#include <QVBoxLayout>

namespace {

// The placeholder shows until the new view arrives.
QCoro::Task<> reloadHtml(QPointer<CubitForSiparisSevk> holder, bool list)
{
    if (!holder)
        co_return;
    if (list)
        co_await holder->getHtmlForList(true);
    else
        co_await holder->getHtmlForBilgi(true);
}

} // namespace

SayfaSiparisSevkInfo::SayfaSiparisSevkInfo(CubitForSiparisSevk *holder, bool list)
    : PageForStdLojistikFisEdit(holder)
    , m_list(list)
{
    setObjectName(list ? QStringLiteral("sayfaSiparisSevkListe")
                       : QStringLiteral("sayfaSiparisSevkInfo"));
}

QWidget *SayfaSiparisSevkInfo::buildForPageContent(QWidget *context,
                                                   CubitForLojistikFisiEdit *holder)
{
    QPointer<CubitForSiparisSevk> flow(static_cast<CubitForSiparisSevk *>(holder));
    const bool list = m_list;
    MyHtmlRenderWidget::LinkHandler onLink;
    if (list)
        onLink = [flow](QWidget *c, const QString &url, const QMap<QString, QString> &) {
            if (!flow)
                return;
            QPointer<QWidget> screen(c);
            SayfaSiparisListe::handleLink(flow, url, [flow, screen](qint64 satirReference) {
                if (flow)
                    AppErrorHandler::detach(flow->callSatirGuncelleme(screen, satirReference),
                                            QStringLiteral("shipping line link"));
            });
        };
    QWidget *section = SayfaSiparisInfo::htmlSection(
            context,
            QStringLiteral("SİPARİŞ SEVK"),
            list ? QStringLiteral("Sipariş Satır Listesi") : QStringLiteral("Sipariş Özeti"),
            list ? holder->getCachedHtmlForList() : holder->getCachedHtmlForInfo(),
            [flow, list] {
                AppErrorHandler::detach(reloadHtml(flow, list), QStringLiteral("shipping html"));
            },
            std::move(onLink));
    return section;
}

QWidget *SayfaSiparisSevkInfo::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    return SayfaSiparisInfo::buildTitle(context, holder, m_list);
}
