#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

class CubitForToplamaFisi;

// The summary of the opened slip: the default-shelf button and the server's information view.
class SayfaToplamaFisiInfo : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaToplamaFisiInfo(CubitForToplamaFisi *holder);

    // Opens the shelf choice for the slip's default shelf.
    void onRafButton();

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    void callonOkey() override;

private:
    QPointer<CubitForToplamaFisi> m_flow;
};
