#pragma once

#include "app/features/common/view/kontrol_and_save_page.h"

class CubitForAmbarTransferi;

// The transfer's check step and save step over the save container. The check posts again at
// every build; the save step keeps its one container and posts once.
class SayfaAmbarTransferiKontrolAndSave : public KontrolAndSavePage
{
    Q_OBJECT

public:
    SayfaAmbarTransferiKontrolAndSave(CubitForAmbarTransferi *flow,
                                      QString fisTuruAdi,
                                      bool dosave,
                                      QWidget *parent = nullptr);

protected:
    void addOptions(TemelFisSaveContainer::Options &options) override;
};
