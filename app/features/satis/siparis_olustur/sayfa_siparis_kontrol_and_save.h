#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/ui/temel_fis_save_container.h"

#include <QPointer>

class CubitForSiparisOlustur;

namespace siparis_olustur {

// The sales order's server check (dosave false) or save (dosave true), both open from the menu.
// The check posts again on every build; the save posts once for the page. (The order picking
// has a page of the same name, hence the namespace.)
class SayfaSiparisKontrolAndSave : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    SayfaSiparisKontrolAndSave(CubitForSiparisOlustur *holder,
                               bool dosave,
                               QWidget *parent = nullptr);

    bool dosave() const { return m_dosave; }
    TemelFisSaveContainer *container() const { return m_container; }

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QPointer<CubitForSiparisOlustur> m_flow;
    bool m_dosave;
    QPointer<TemelFisSaveContainer> m_container;
};

} // namespace siparis_olustur
