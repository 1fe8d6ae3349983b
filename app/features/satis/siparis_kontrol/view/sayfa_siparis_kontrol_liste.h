#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

#include <QString>

class CubitForSiparisKontrol;

// The order's line list as the server draws it, with its sort and line links.
class SayfaSiparisKontrolListe : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaSiparisKontrolListe(CubitForSiparisKontrol *holder);

    static void onHtmlLinkClick(CubitForSiparisKontrol *holder,
                                QWidget *context,
                                const QString &link);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
};
