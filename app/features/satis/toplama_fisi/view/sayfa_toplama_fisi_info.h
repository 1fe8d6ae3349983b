#pragma once

#include "app/features/common/view/siparis_html_sayfasi.h"

class CubitForToplamaFisi;

// The summary of the opened slip: the default-shelf button and the server's information view.
class SayfaToplamaFisiInfo : public SiparisHtmlSayfasi
{
    Q_OBJECT

public:
    explicit SayfaToplamaFisiInfo(CubitForToplamaFisi *holder);

    // Opens the shelf choice for the slip's default shelf.
    void onRafButton();

protected:
    void reload() override;
    void addAboveView(QWidget *context,
                      CubitForLojistikFisiEdit *holder,
                      QVBoxLayout *column) override;
    void callonOkey() override;

private:
    QPointer<CubitForToplamaFisi> m_flow;
};
