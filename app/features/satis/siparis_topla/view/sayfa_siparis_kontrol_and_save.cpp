/*
 * Shows the server's check or the save of a picked order, as the dosave flag given at construction
 * decides. The check offers one button that opens the save as "fis"; the save offers further
 * saves, built with the server's answer. Both lead on through the open function of the page's save
 * target.
 */
#include "app/features/satis/siparis_topla/view/sayfa_siparis_kontrol_and_save.h"

#include "app/features/common/view/kontrol_and_save_buttons.h"
#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"

SayfaSiparisKontrolAndSave::SayfaSiparisKontrolAndSave(CubitForSiparisToplama *holder,
                                                       bool dosave,
                                                       QString fisTuruAdi)
    : KontrolAndSavePage(holder,
                         dosave,
                         {.heading = QStringLiteral("SİPARİŞ TOPLA"),
                          .title = Body::Title::order,
                          .fisTuruAdi = std::move(fisTuruAdi),
                          .target = SaveTarget::of(holder)})
    , m_flow(holder)
{
    setObjectName(QStringLiteral("sayfaSiparisKontrolAndSave"));
}

void SayfaSiparisKontrolAndSave::addOptions(TemelFisSaveContainer::Options &options)
{
    // open is copied into the handler, so a click does not reach through this page. The answer is
    // not read, so the button does not depend on its content.
    options.onKontrolButtons
            = [open = target().open](QWidget *c, QList<QWidget *> &elements, const MyApiResult &) {
                  KontrolAndSaveButtons::appendFisKaydet(
                          c, elements, [open] { open(QStringLiteral("fis")); }, {.gapBefore = 10});
              };
    // Here the answer is passed on, together with the two targets the order may be saved as next.
    options.onKayitButtons
            = [open = target().open](
                      QWidget *c, qint64, QList<QWidget *> &elements, const MyApiResult &answer) {
                  elements << KontrolAndSaveButtons::gap(10);
                  KontrolAndSaveButtons::appendSaveAs(c,
                                                      elements,
                                                      answer,
                                                      {{QStringLiteral("irsaliye"), 10, 10},
                                                       {QStringLiteral("fatura"), 10, 10}},
                                                      open);
              };
}

void SayfaSiparisKontrolAndSave::callonOkey()
{
    // m_flow turns null once the flow is destroyed, and then nothing is released.
    if (m_flow)
        m_flow->releaseOnLeave();
}
