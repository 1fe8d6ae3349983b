#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/ui/temel_fis_save_container.h"

#include <QPointer>

class CubitForTransferTalep;

// The server's check of the collected request ("kontrol") and its save ("kayit"). The check is
// asked again at every build; the save step keeps its one container and posts once.
class SayfaTalepKontrolAndSave : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    SayfaTalepKontrolAndSave(CubitForTransferTalep *holder, bool dosave, QString postPath);

    TemelFisSaveContainer *container() const { return m_container; }

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QPointer<CubitForTransferTalep> m_flow;
    bool m_dosave;
    QString m_postPath;
    QPointer<TemelFisSaveContainer> m_container;
};
