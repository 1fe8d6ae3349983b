#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

#include <QMap>
#include <QString>

#include <functional>

class CubitForSiparisToplama;

// The order's line list as the server draws it, with sort and line links.
class SayfaSiparisListe : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaSiparisListe(CubitForSiparisToplama *holder);

    // The line-list pages of several flows share it.
    static QWidget *buildTitle(QWidget *context, CubitForLojistikFisiEdit *holder);
    static void onHtmlLinkClick(CubitForSiparisToplama *holder,
                                QWidget *context,
                                const QString &link);
    // The links of an order's line list: "sort" sorts and reloads it, "satir_select" (with
    // "pref.tiklama_ile_secim" and a whole number) selects that line.
    static void handleLink(CubitForLojistikFisiEdit *holder,
                           const QString &link,
                           std::function<void(qint64 satirReference)> onSatirSelect);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    void callonOkey() override;
};
