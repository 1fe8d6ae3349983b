#include "app/features/satis/siparis_aktar/sayfa_siparis_info.h"

#include "app/features/satis/siparis_aktar/cubit_for_siparis_aktarma.h"
#include "app/features/satis/siparis_aktar/siparis_aktar_parts.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/html/my_html_renderer.h"

#include <QPointer>

namespace siparis_aktar {

namespace {

QCoro::Task<> reloadInfo(QPointer<CubitForLojistikFisiEdit> holder)
{
    if (holder)
        co_await holder->getHtmlForBilgi(true);
}

} // namespace

SayfaSiparisInfo::SayfaSiparisInfo(CubitForSiparisAktarma *holder, QWidget *parent)
    : PageForStdLojistikFisEdit(holder, parent)
{
    setObjectName(QStringLiteral("sayfaSiparisInfo"));
}

QWidget *SayfaSiparisInfo::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    QPointer<CubitForLojistikFisiEdit> guard(holder);
    const QString html = holder->getCachedHtmlForInfo();
    QWidget *view = nullptr;
    if (!html.isEmpty()) {
        view = MyHtmlRenderer::smart(html);
        view->setObjectName(QStringLiteral("siparisOzeti"));
    }
    return SiparisAktarParts::htmlPage(
            context,
            QStringLiteral("Sipariş Özeti"),
            [guard] {
                if (guard)
                    AppErrorHandler::detach(reloadInfo(guard),
                                            QStringLiteral("BilgiHtml lupradin_bilgi"));
            },
            view);
}

QWidget *SayfaSiparisInfo::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *holder)
{
    return SiparisAktarParts::siparisTitle(*holder);
}

} // namespace siparis_aktar
