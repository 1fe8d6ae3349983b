#include "app/features/satis/siparis_aktar/sayfa_siparis_info.h"

#include "app/features/satis/siparis_aktar/cubit_for_siparis_aktarma.h"

namespace siparis_aktar {

SayfaSiparisInfo::SayfaSiparisInfo(CubitForSiparisAktarma *holder, QWidget *parent)
    : SiparisAktarHtmlSayfasi(holder,
                              {.name = QStringLiteral("sayfaSiparisInfo"),
                               .heading = QStringLiteral("SİPARİŞ AKTAR"),
                               .viewName = QStringLiteral("siparisOzeti"),
                               .reloadName = QStringLiteral("BilgiHtml lupradin_bilgi")},
                              parent)
{}

} // namespace siparis_aktar
