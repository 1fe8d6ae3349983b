#pragma once

#include "app/features/satis/siparis_aktar/siparis_aktar_html_sayfasi.h"

namespace siparis_aktar {

class CubitForSiparisAktarma;

// The order's summary as the server renders it, with a reload button.
class SayfaSiparisInfo : public SiparisAktarHtmlSayfasi
{
    Q_OBJECT

public:
    explicit SayfaSiparisInfo(CubitForSiparisAktarma *holder, QWidget *parent = nullptr);
};

} // namespace siparis_aktar
