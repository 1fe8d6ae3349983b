#include "app/features/transfer_islemleri/sayfa_talep_kontrol_and_save.h"

#include "app/features/common/view/kontrol_and_save_buttons.h"
#include "app/features/transfer_islemleri/cubit_for_transfer_talep.h"
#include "app/features/transfer_islemleri/sayfa_talep_info.h"

SayfaTalepKontrolAndSave::SayfaTalepKontrolAndSave(CubitForTransferTalep *holder,
                                                   bool dosave,
                                                   QString postPath)
    : KontrolAndSavePage(
            holder,
            dosave,
            {.spacing = 6, .scrolls = true, .heading = QStringLiteral("TALEP KARŞILAMA")})
    , m_postPath(std::move(postPath))
{
    setObjectName(QStringLiteral("sayfaTalepKontrolAndSave"));
}

QWidget *SayfaTalepKontrolAndSave::buildForPageTitle(QWidget *context,
                                                     CubitForLojistikFisiEdit *holder)
{
    return SayfaTalepInfo::buildTitle(context, holder, false);
}

void SayfaTalepKontrolAndSave::addOptions(TemelFisSaveContainer::Options &options)
{
    options.postPath = m_postPath;
    options.forcePrintButtons = true;
    options.onKontrolButtons
            = [open = openPage(CubitForTransferTalep::kKayit, 4)](
                      QWidget *c, QList<QWidget *> &elements, const MyApiResult &) {
                  KontrolAndSaveButtons::appendFisKaydet(c, elements, open);
              };
}
