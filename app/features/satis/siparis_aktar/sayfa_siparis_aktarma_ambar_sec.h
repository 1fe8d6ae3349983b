#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

namespace siparis_aktar {

class CubitForSiparisAktarma;

// The target warehouse of the loaded order, the "Aktar" button and the answer's messages.
class SayfaSiparisAktarmaAmbarSec : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaSiparisAktarmaAmbarSec(CubitForSiparisAktarma *holder, QWidget *parent = nullptr);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QPointer<CubitForSiparisAktarma> m_flow;
};

} // namespace siparis_aktar
