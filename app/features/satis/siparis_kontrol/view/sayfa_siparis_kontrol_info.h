#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

class CubitForSiparisKontrol;

// The summary of the opened picking's order: the server's information view with its reload
// button, and the carrier card that opens the carrier choice.
class SayfaSiparisKontrolInfo : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaSiparisKontrolInfo(CubitForSiparisKontrol *holder);

    // "TAŞIYICI FİRMA SEÇİMİ" and the document carrier's card, or the button to choose one.
    static QWidget *carrierSection(QWidget *context,
                                   CubitForLojistikFisiEdit *holder,
                                   const QString &choicePage);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
};
