#pragma once

#include "app/features/satis/siparis_aktar/siparis_aktar_html_sayfasi.h"

#include <QMap>

namespace siparis_aktar {

class CubitForSiparisAktarma;

// The order's lines as the server renders them; its "sort" links sort them anew.
class SayfaSiparisListe : public SiparisAktarHtmlSayfasi
{
    Q_OBJECT

public:
    explicit SayfaSiparisListe(CubitForSiparisAktarma *holder, QWidget *parent = nullptr);

    // "sort" sets the sort column and type and reloads the view; other links do nothing here.
    static void onHtmlLinkClick(CubitForLojistikFisiEdit *holder,
                                const QString &url,
                                const QMap<QString, QString> &attributes);

protected:
    void onHtmlLink(QWidget *context, const QString &url) override;
};

} // namespace siparis_aktar
