#pragma once

#include "app/features/common/view/siparis_html_sayfasi.h"

class CubitForSiparisToplama;

// The order's line list as the server draws it, with sort and line links.
class SayfaSiparisListe : public SiparisHtmlSayfasi
{
    Q_OBJECT

public:
    explicit SayfaSiparisListe(CubitForSiparisToplama *holder);

    static void onHtmlLinkClick(CubitForSiparisToplama *holder,
                                QWidget *context,
                                const QString &link);

protected:
    void onHtmlLink(QWidget *context, const QString &url) override;
    void callonOkey() override;
};
