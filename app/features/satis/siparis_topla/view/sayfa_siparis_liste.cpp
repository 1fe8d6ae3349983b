/*
 * Shows the order's line list at full height and turns its links into flow actions. A link arrives
 * at onHtmlLink, which passes it with the typed flow to onHtmlLinkClick and so to the shared list
 * link handling. callonOkey has the flow release the order.
 */
#include "app/features/satis/siparis_topla/view/sayfa_siparis_liste.h"

#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"

SayfaSiparisListe::SayfaSiparisListe(CubitForSiparisToplama *holder)
    : SiparisHtmlSayfasi(
            holder,
            {.name = QStringLiteral("sayfaSiparisListe"),
             .heading = QStringLiteral("SİPARİŞ TOPLA"),
             .list = true,
             .reloadName = QStringLiteral("order html"),
             .title = {.fullHeight = true, .objectName = QStringLiteral("siparisTitle")}})
{}

// Static and public, so code that has a flow and a context can follow a link without this page.
void SayfaSiparisListe::onHtmlLinkClick(CubitForSiparisToplama *holder,
                                        QWidget *context,
                                        const QString &link)
{
    SiparisBelgeParts::openListLink(holder,
                                    context,
                                    link,
                                    {.sortName = QStringLiteral("order list sort"),
                                     .selectName = QStringLiteral("order line link")});
}

void SayfaSiparisListe::onHtmlLink(QWidget *context, const QString &url)
{
    // The static_cast relies on the constructor accepting only this flow type.
    if (auto *flow = static_cast<CubitForSiparisToplama *>(holder()))
        onHtmlLinkClick(flow, context, url);
}

void SayfaSiparisListe::callonOkey()
{
    if (auto *flow = static_cast<CubitForSiparisToplama *>(holder()))
        flow->releaseOnLeave();
}
