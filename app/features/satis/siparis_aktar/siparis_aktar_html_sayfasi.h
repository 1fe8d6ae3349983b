#pragma once

#include "app/features/common/view/siparis_html_sayfasi.h"

namespace siparis_aktar {

// The server's view of the order in the transfer flow's frame: "SİPARİŞ AKTAR", the reload row
// and the view in a scrolling column, under the order's title.
class SiparisAktarHtmlSayfasi : public SiparisHtmlSayfasi
{
    Q_OBJECT

public:
    using SiparisHtmlSayfasi::SiparisHtmlSayfasi;

protected:
    QWidget *layOut(QWidget *context,
                    CubitForLojistikFisiEdit *holder,
                    QWidget *view,
                    std::function<void()> onReload) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
};

} // namespace siparis_aktar
