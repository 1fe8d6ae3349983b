#pragma once

#include "app/features/common/view/kontrol_and_save_page.h"

class CubitForSiparisOlustur;

namespace siparis_olustur {

// The sales order's server check (dosave false) or save (dosave true), both open from the menu.
// The check posts again on every build; the save posts once for the page. (The order picking
// has a page of the same name, hence the namespace.)
class SayfaSiparisKontrolAndSave : public KontrolAndSavePage
{
    Q_OBJECT

public:
    SayfaSiparisKontrolAndSave(CubitForSiparisOlustur *holder,
                               bool dosave,
                               QWidget *parent = nullptr);

protected:
    void addHeadings(QWidget *context, QVBoxLayout *column) override;
    void addOptions(TemelFisSaveContainer::Options &) override {}
};

} // namespace siparis_olustur
