/*
 * Adapts the shared check-and-save page to picking slips. The constructor hands over the texts and
 * the save target, and addOptions sets the post path and two button builders, one for the check's
 * answer and one for the save's answer. The first leads on to the save, the second offers to save
 * again as "irsaliye" or "fatura".
 */
#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_kontrol_and_save.h"

#include "app/features/common/view/kontrol_and_save_buttons.h"
#include "app/features/satis/toplama_fisi/state/cubit_for_toplama_fisi.h"
#include "shared/base/util_for_app.h"

SayfaToplamaFisiKontrolAndSave::SayfaToplamaFisiKontrolAndSave(CubitForToplamaFisi *holder,
                                                               bool dosave)
    : KontrolAndSavePage(holder,
                         dosave,
                         {.heading = QStringLiteral("TOPLAMA FİŞİ KONTROL"),
                          .title = Body::Title::order,
                          .orderLabel = QStringLiteral("TOPLAMA FİŞİ : "),
                          .fisTuruAdi = QStringLiteral("siparis_toplama"),
                          .target = SaveTarget::of(holder)})
    , m_flow(holder)
{
    setObjectName(QStringLiteral("sayfaToplamaFisiKontrolAndSave"));
}

void SayfaToplamaFisiKontrolAndSave::addOptions(TemelFisSaveContainer::Options &options)
{
    options.postPath = QStringLiteral("ToplamaFisi/FisKayit");
    // target() is evaluated now and its result is kept in the lambda, so building the buttons
    // later does not go back to this page.
    options.onKontrolButtons
            = [target = target()](QWidget *c, QList<QWidget *> &elements, const MyApiResult &) {
                  KontrolAndSaveButtons::appendFisKaydet(
                          c,
                          elements,
                          [target] { target.open(target.hedefBelge()); },
                          {.caption = QStringLiteral("Kontrol Ettim  / Kaydet"), .gapBefore = 10});
              };
    // Only the target's open function is kept here, as the follow-up buttons need no more of it.
    options.onKayitButtons
            = [open = target().open](
                      QWidget *c, qint64, QList<QWidget *> &elements, const MyApiResult &answer) {
                  KontrolAndSaveButtons::appendSaveAs(
                          c,
                          elements,
                          answer,
                          {{QStringLiteral("irsaliye"), 10}, {QStringLiteral("fatura"), 10}},
                          open,
                          KontrolAndSaveButtons::SaveAsLook::plain);
              };
}

void SayfaToplamaFisiKontrolAndSave::callonOkey()
{
    // Confirming only writes the slip's JSON to the log; nothing is posted from here.
    if (m_flow)
        UtilForApp::log(m_flow->fis().toJsonString());
}
