#include "app/features/transfer_islemleri/sayfa_talep_liste.h"

#include "app/features/transfer_islemleri/cubit_for_transfer_talep.h"
#include "app/features/transfer_islemleri/sayfa_talep_info.h"

SayfaTalepListe::SayfaTalepListe(CubitForTransferTalep *holder)
    : SiparisHtmlSayfasi(holder, SayfaTalepInfo::requestOptions(true))
{}

void SayfaTalepListe::onHtmlLinkClick(CubitForTransferTalep *holder,
                                      QWidget *context,
                                      const QString &url)
{
    if (!holder)
        return;
    const Options list = SayfaTalepInfo::requestOptions(true);
    SiparisBelgeParts::openListLink(holder,
                                    context,
                                    url,
                                    {.sortName = list.reloadName,
                                     .selectName = QStringLiteral("request line link"),
                                     .path = list.path});
}

void SayfaTalepListe::onHtmlLink(QWidget *, const QString &url)
{
    // The page is the context of the line it opens.
    if (auto *flow = static_cast<CubitForTransferTalep *>(holder()))
        onHtmlLinkClick(flow, this, url);
}
