#pragma once

#include "app/features/common/view/kontrol_and_save_page.h"

class CubitForTransferTalep;

// The server's check of the collected request ("kontrol") and its save ("kayit"). The check is
// asked again at every build; the save step keeps its one container and posts once.
class SayfaTalepKontrolAndSave : public KontrolAndSavePage
{
    Q_OBJECT

public:
    SayfaTalepKontrolAndSave(CubitForTransferTalep *holder, bool dosave, QString postPath);

protected:
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    void addOptions(TemelFisSaveContainer::Options &options) override;

private:
    QString m_postPath;
};
