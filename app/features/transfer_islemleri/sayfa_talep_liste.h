#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

class CubitForTransferTalep;

// The request's lines as the server draws them, with sort and line links.
class SayfaTalepListe : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaTalepListe(CubitForTransferTalep *holder);

    static void onHtmlLinkClick(CubitForTransferTalep *holder,
                                QWidget *context,
                                const QString &url);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
};
