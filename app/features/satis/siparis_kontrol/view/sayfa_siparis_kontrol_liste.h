#pragma once

#include "app/features/common/view/siparis_html_sayfasi.h"

class CubitForSiparisKontrol;

// The order's line list as the server draws it, with its sort and line links.
class SayfaSiparisKontrolListe : public SiparisHtmlSayfasi
{
    Q_OBJECT

public:
    explicit SayfaSiparisKontrolListe(CubitForSiparisKontrol *holder);

    static void onHtmlLinkClick(CubitForSiparisKontrol *holder,
                                QWidget *context,
                                const QString &link);

protected:
    void reload() override;
    void onHtmlLink(QWidget *context, const QString &url) override;
};
