#pragma once

#include "app/features/common/view/kontrol_and_save_page.h"

class CubitForSiparisKontrol;

// The server's check of the control ("kontrol") with the buttons of the documents it may become,
// and its save ("kayit") as the chosen one.
class SayfaSiparisKontrolKontrolAndSave : public KontrolAndSavePage
{
    Q_OBJECT

public:
    SayfaSiparisKontrolKontrolAndSave(CubitForSiparisKontrol *holder,
                                      bool dosave,
                                      QString fisTuruAdi);

protected:
    void addOptions(TemelFisSaveContainer::Options &options) override;
    // A new size is a new build: the check is asked again, the save is not sent again.
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_rebuildQueued = false;
};
