/*
 * Shows the order's lines as server HTML and routes the links in them. The overrides fetch the
 * typed holder and do nothing without one; a link then goes through the static handler, where a
 * sort link loads the list again.
 */
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_liste.h"

#include "app/features/satis/siparis_kontrol/state/cubit_for_siparis_kontrol.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_info.h"
#include "shared/base/app_error_handler.h"

SayfaSiparisKontrolListe::SayfaSiparisKontrolListe(CubitForSiparisKontrol *holder)
    : SiparisHtmlSayfasi(holder, SayfaSiparisKontrolInfo::controlOptions(true))
{}

// Static, so the same link handling can be used with a holder and a context but no page instance.
void SayfaSiparisKontrolListe::onHtmlLinkClick(CubitForSiparisKontrol *holder,
                                               QWidget *context,
                                               const QString &link)
{
    SiparisBelgeParts::openListLink(
            holder,
            context,
            link,
            {.selectName = QStringLiteral("control line link"), .onSort = [holder] {
                 AppErrorHandler::detach(holder->reloadHtmlForList(),
                                         QStringLiteral("control list sort"));
             }});
}

void SayfaSiparisKontrolListe::reload()
{
    // The cast holds because the constructor accepts no other holder type. The reload is detached:
    // this method returns before the new HTML has arrived.
    if (auto *flow = static_cast<CubitForSiparisKontrol *>(holder()))
        AppErrorHandler::detach(flow->reloadHtmlForList(), options().reloadName);
}

void SayfaSiparisKontrolListe::onHtmlLink(QWidget *context, const QString &url)
{
    if (auto *flow = static_cast<CubitForSiparisKontrol *>(holder()))
        onHtmlLinkClick(flow, context, url);
}
