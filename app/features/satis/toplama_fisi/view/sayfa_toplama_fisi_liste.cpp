/*
 * Shows the server's line list of the opened slip and acts on the links tapped in it. A tap
 * reaches onHtmlLink, which passes the flow to the static onHtmlLinkClick; that one needs no page
 * object, so other code can open the same links with its own context.
 */
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_liste.h"

#include "app/features/satis/toplama_fisi/state/cubit_for_toplama_fisi.h"

SayfaToplamaFisiListe::SayfaToplamaFisiListe(CubitForToplamaFisi *holder)
    : SiparisHtmlSayfasi(
            holder,
            {.name = QStringLiteral("sayfaToplamaFisiListe"),
             .heading = QStringLiteral("SİPARİŞ TOPLA"),
             .list = true,
             .reloadName = QStringLiteral("slip list"),
             .title = {.fullHeight = true, .objectName = QStringLiteral("siparisTitle")}})
{}

void SayfaToplamaFisiListe::onHtmlLinkClick(CubitForToplamaFisi *holder,
                                            QWidget *context,
                                            const QString &link)
{
    SiparisBelgeParts::openListLink(holder,
                                    context,
                                    link,
                                    {.sortName = QStringLiteral("slip list sort"),
                                     .selectName = QStringLiteral("slip line link")});
}

void SayfaToplamaFisiListe::onHtmlLink(QWidget *context, const QString &url)
{
    // The constructor takes a CubitForToplamaFisi, so the downcast fits. A null holder stays null
    // through the cast, and the tap is then ignored.
    if (auto *flow = static_cast<CubitForToplamaFisi *>(holder()))
        onHtmlLinkClick(flow, context, url);
}

void SayfaToplamaFisiListe::callonOkey()
{
    if (auto *flow = static_cast<CubitForToplamaFisi *>(holder()))
        flow->releaseOnLeave(false);
}
