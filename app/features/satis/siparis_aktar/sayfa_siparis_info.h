#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

namespace siparis_aktar {

class CubitForSiparisAktarma;

// The order's summary as the server renders it, with a reload button.
class SayfaSiparisInfo : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaSiparisInfo(CubitForSiparisAktarma *holder, QWidget *parent = nullptr);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
};

} // namespace siparis_aktar
