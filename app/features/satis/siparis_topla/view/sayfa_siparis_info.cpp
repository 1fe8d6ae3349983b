/*
 * Shows the opened order's summary and has the flow release the order when callonOkey runs.
 */
#include "app/features/satis/siparis_topla/view/sayfa_siparis_info.h"

#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"

SayfaSiparisInfo::SayfaSiparisInfo(CubitForSiparisToplama *holder)
    : SiparisHtmlSayfasi(holder,
                         {.name = QStringLiteral("sayfaSiparisInfo"),
                          .heading = QStringLiteral("SİPARİŞ TOPLA"),
                          .reloadName = QStringLiteral("order html"),
                          .title = {.objectName = QStringLiteral("siparisTitle")}})
{}

void SayfaSiparisInfo::callonOkey()
{
    // The cast holds because the constructor takes no other holder type; without a holder nothing
    // is released.
    if (auto *flow = static_cast<CubitForSiparisToplama *>(holder()))
        flow->releaseOnLeave();
}
