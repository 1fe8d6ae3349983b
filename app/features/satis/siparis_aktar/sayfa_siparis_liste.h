#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

#include <QMap>

namespace siparis_aktar {

class CubitForSiparisAktarma;

// The order's lines as the server renders them; its "sort" links sort them anew.
class SayfaSiparisListe : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaSiparisListe(CubitForSiparisAktarma *holder, QWidget *parent = nullptr);

    // "sort" sets the sort column and type and reloads the view; other links do nothing here.
    static void onHtmlLinkClick(CubitForLojistikFisiEdit *holder,
                                const QString &url,
                                const QMap<QString, QString> &attributes);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
};

} // namespace siparis_aktar
