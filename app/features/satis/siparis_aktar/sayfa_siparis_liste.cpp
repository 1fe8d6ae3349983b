#include "app/features/satis/siparis_aktar/sayfa_siparis_liste.h"

#include "app/features/satis/siparis_aktar/cubit_for_siparis_aktarma.h"
#include "app/features/satis/siparis_aktar/siparis_aktar_parts.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/html/my_html_renderer.h"

#include <QPointer>

namespace siparis_aktar {

namespace {

QCoro::Task<> reloadList(QPointer<CubitForLojistikFisiEdit> holder)
{
    if (holder)
        co_await holder->getHtmlForList(true);
}

} // namespace

SayfaSiparisListe::SayfaSiparisListe(CubitForSiparisAktarma *holder, QWidget *parent)
    : PageForStdLojistikFisEdit(holder, parent)
{
    setObjectName(QStringLiteral("sayfaSiparisListe"));
}

void SayfaSiparisListe::onHtmlLinkClick(CubitForLojistikFisiEdit *holder,
                                        const QString &url,
                                        const QMap<QString, QString> &)
{
    if (!holder)
        return;
    const MyHtmlLinkData link = MyHtmlRenderer::getUrlAsLinkData(url);
    if (link.action != QLatin1String("sort"))
        return;
    holder->fis().sortColumn = link.param1;
    holder->fis().sortType = link.param2;
    AppErrorHandler::detach(reloadList(holder), QStringLiteral("BilgiHtml lupradin_list"));
}

QWidget *SayfaSiparisListe::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    QPointer<CubitForLojistikFisiEdit> guard(holder);
    const QString html = holder->getCachedHtmlForList();
    QWidget *view = nullptr;
    if (!html.isEmpty()) {
        view = MyHtmlRenderer::smart(
                html, [guard](QWidget *, const QString &url, const QMap<QString, QString> &a) {
                    onHtmlLinkClick(guard, url, a);
                });
        view->setObjectName(QStringLiteral("siparisSatirListesi"));
    }
    return SiparisAktarParts::htmlPage(
            context,
            QStringLiteral("Sipariş Satır Listesi"),
            [guard] {
                if (guard)
                    AppErrorHandler::detach(reloadList(guard),
                                            QStringLiteral("BilgiHtml lupradin_list"));
            },
            view);
}

QWidget *SayfaSiparisListe::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *holder)
{
    return SiparisAktarParts::siparisTitle(*holder);
}

} // namespace siparis_aktar
