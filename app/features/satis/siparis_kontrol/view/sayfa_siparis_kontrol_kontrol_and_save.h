#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/ui/temel_fis_save_container.h"
#include "shared/ui/widget_util_for_buttons.h"

#include <functional>

#include <QPointer>

class CubitForSiparisKontrol;

// The server's check of the control ("kontrol") with the buttons of the documents it may become,
// and its save ("kayit") as the chosen one.
class SayfaSiparisKontrolKontrolAndSave : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    SayfaSiparisKontrolKontrolAndSave(CubitForSiparisKontrol *holder,
                                      bool dosave,
                                      QString fisTuruAdi);

    TemelFisSaveContainer *container() const { return m_container; }

    // Voucher number and line count; the check-and-save pages of several flows share it.
    static QWidget *buildTitle(QWidget *context, CubitForLojistikFisiEdit *holder);
    // A big button that saves as `hedefBelge` (kept as its property of that name).
    static QWidget *saveAsButton(QWidget *context,
                                 const QString &caption,
                                 const QString &hedefBelge,
                                 const QString &icon,
                                 ButtonTemplates style,
                                 std::function<void()> onTap);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    // A new size is a new build: the check is asked again, the save is not sent again.
    void resizeEvent(QResizeEvent *event) override;

private:
    TemelFisSaveContainer *makeContainer();

    QPointer<CubitForSiparisKontrol> m_flow;
    bool m_dosave;
    QString m_fisTuruAdi;
    QPointer<TemelFisSaveContainer> m_container;
    // The save count the kept save container was made for.
    int m_kayitSayaci = -1;
    bool m_rebuildQueued = false;
};
