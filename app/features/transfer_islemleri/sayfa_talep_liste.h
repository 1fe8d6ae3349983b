#pragma once

#include "app/features/common/view/siparis_html_sayfasi.h"

class CubitForTransferTalep;

// The request's lines as the server draws them, with sort and line links.
class SayfaTalepListe : public SiparisHtmlSayfasi
{
    Q_OBJECT

public:
    explicit SayfaTalepListe(CubitForTransferTalep *holder);

    static void onHtmlLinkClick(CubitForTransferTalep *holder,
                                QWidget *context,
                                const QString &url);

protected:
    void onHtmlLink(QWidget *context, const QString &url) override;
};
