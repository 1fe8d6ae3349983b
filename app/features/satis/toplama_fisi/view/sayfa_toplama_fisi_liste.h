#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

class CubitForToplamaFisi;

// The server's line list of the opened slip, with its sort and line links.
class SayfaToplamaFisiListe : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaToplamaFisiListe(CubitForToplamaFisi *holder);

    // "sort://column/type" sorts the list; "satir_select://<line>" opens that line, with the
    // right to choose by a tap.
    static void onHtmlLinkClick(CubitForToplamaFisi *holder, QWidget *context, const QString &link);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    void callonOkey() override;
};
