#pragma once

#include "app/features/common/view/siparis_html_sayfasi.h"

class CubitForToplamaFisi;

// The server's line list of the opened slip, with its sort and line links.
class SayfaToplamaFisiListe : public SiparisHtmlSayfasi
{
    Q_OBJECT

public:
    explicit SayfaToplamaFisiListe(CubitForToplamaFisi *holder);

    // "sort://column/type" sorts the list; "satir_select://<line>" opens that line, with the
    // right to choose by a tap.
    static void onHtmlLinkClick(CubitForToplamaFisi *holder, QWidget *context, const QString &link);

protected:
    void onHtmlLink(QWidget *context, const QString &url) override;
    void callonOkey() override;
};
