#pragma once

#include "app/features/common/view/siparis_html_sayfasi.h"

class CubitForSiparisKontrol;

// The summary of the opened picking's order: the server's information view with its reload
// button, and the carrier card that opens the carrier choice.
class SayfaSiparisKontrolInfo : public SiparisHtmlSayfasi
{
    Q_OBJECT

public:
    explicit SayfaSiparisKontrolInfo(CubitForSiparisKontrol *holder);

    // "SİPARİŞ KONTROL" and the server's view `list` or summary.
    static Options controlOptions(bool list);

protected:
    void reload() override;
    void addBelowView(QWidget *context,
                      CubitForLojistikFisiEdit *holder,
                      QVBoxLayout *column) override;
};
