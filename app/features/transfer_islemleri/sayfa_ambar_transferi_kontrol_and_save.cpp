/*
 * Sets up the transfer's check and save steps by handing the layout, heading and document kind to
 * the shared base page, and supplies the button that leads on to saving.
 */
#include "app/features/transfer_islemleri/sayfa_ambar_transferi_kontrol_and_save.h"

#include "app/features/common/view/kontrol_and_save_buttons.h"
#include "app/features/transfer_islemleri/cubit_for_ambar_transferi.h"

// The caller's dosave flag alone decides which step this is; margins, heading and title style are
// the same for both.
SayfaAmbarTransferiKontrolAndSave::SayfaAmbarTransferiKontrolAndSave(CubitForAmbarTransferi *flow,
                                                                     QString fisTuruAdi,
                                                                     bool dosave,
                                                                     QWidget *parent)
    : KontrolAndSavePage(flow,
                         dosave,
                         {.margins = {8, 6, 8, 8},
                          .spacing = 6,
                          .scrolls = true,
                          .heading = QStringLiteral("AMBAR TRANSFERI"),
                          .headingStyle = TextTemplate::bold,
                          .stepLine = false,
                          .title = Body::Title::step,
                          .fisTuruAdi = std::move(fisTuruAdi)},
                         parent)
{
    setObjectName(QStringLiteral("sayfaAmbarTransferiKontrolAndSave"));
}

void SayfaAmbarTransferiKontrolAndSave::addOptions(TemelFisSaveContainer::Options &options)
{
    // The opener for the "kayit" page is made when the options are filled and kept by the
    // callback. The callback appends the save button to the list it is handed and does not look at
    // the result, so the button does not depend on its content.
    options.onKontrolButtons
            = [open = openPage(QStringLiteral("kayit"), 3)](
                      QWidget *c, QList<QWidget *> &elements, const MyApiResult &) {
                  KontrolAndSaveButtons::appendFisKaydet(
                          c, elements, open, {.color = QColor(0x2E, 0x7D, 0x32)});
              };
}
