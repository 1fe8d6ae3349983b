#pragma once

#include "app/features/common/view/siparis_html_sayfasi.h"

class CubitForSiparisToplama;

// The summary of the opened order: the server's information view with its reload button.
class SayfaSiparisInfo : public SiparisHtmlSayfasi
{
    Q_OBJECT

public:
    explicit SayfaSiparisInfo(CubitForSiparisToplama *holder);

protected:
    void callonOkey() override;
};
