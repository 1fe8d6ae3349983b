/*
 * Shows the order's info or its line list as HTML, one class for both, with the list flag choosing
 * the object name and the full-height title. Tapped links go on to the shared order-list link
 * handling.
 */
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_info.h"

#include "app/features/satis/siparis_sevk/state/cubit_for_siparis_sevk.h"

SayfaSiparisSevkInfo::SayfaSiparisSevkInfo(CubitForSiparisSevk *holder, bool list)
    : SiparisHtmlSayfasi(
            holder,
            {.name = list ? QStringLiteral("sayfaSiparisSevkListe")
                          : QStringLiteral("sayfaSiparisSevkInfo"),
             .heading = QStringLiteral("SİPARİŞ SEVK"),
             .list = list,
             .reloadName = QStringLiteral("shipping html"),
             .title = {.fullHeight = list, .objectName = QStringLiteral("siparisTitle")}})
{}

void SayfaSiparisSevkInfo::onHtmlLink(QWidget *context, const QString &url)
{
    // The cast relies on the constructor, which accepts no holder but a CubitForSiparisSevk.
    // Without a holder the link is ignored.
    if (auto *holder = static_cast<CubitForSiparisSevk *>(this->holder()))
        SiparisBelgeParts::openListLink(holder,
                                        context,
                                        url,
                                        {.sortName = QStringLiteral("order list sort"),
                                         .selectName = QStringLiteral("shipping line link")});
}
