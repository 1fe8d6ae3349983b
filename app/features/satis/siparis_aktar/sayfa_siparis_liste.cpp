#include "app/features/satis/siparis_aktar/sayfa_siparis_liste.h"

#include "app/features/satis/siparis_aktar/cubit_for_siparis_aktarma.h"

namespace siparis_aktar {

namespace {

const QString kListHtml = QStringLiteral("BilgiHtml lupradin_list");

} // namespace

SayfaSiparisListe::SayfaSiparisListe(CubitForSiparisAktarma *holder, QWidget *parent)
    : SiparisAktarHtmlSayfasi(holder,
                              {.name = QStringLiteral("sayfaSiparisListe"),
                               .heading = QStringLiteral("SİPARİŞ AKTAR"),
                               .list = true,
                               .viewName = QStringLiteral("siparisSatirListesi"),
                               .reloadName = kListHtml},
                              parent)
{}

void SayfaSiparisListe::onHtmlLinkClick(CubitForLojistikFisiEdit *holder,
                                        const QString &url,
                                        const QMap<QString, QString> &)
{
    if (!holder)
        return;
    SiparisBelgeParts::handleListLink(
            holder,
            url,
            [holder] { SiparisBelgeParts::fetchView(holder, true, std::nullopt, kListHtml); },
            {});
}

void SayfaSiparisListe::onHtmlLink(QWidget *, const QString &url)
{
    onHtmlLinkClick(holder(), url, {});
}

} // namespace siparis_aktar
