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
                          .saveRound =
                                  [flow = QPointer(holder)] {
                                      return flow ? flow->kayitSayaci : 0;
                                  }})
    , m_flow(holder)
    , m_fisTuruAdi(std::move(fisTuruAdi))
{
    setObjectName(QStringLiteral("sayfaSiparisKontrolAndSave"));
}

void SayfaSiparisKontrolAndSave::addOptions(TemelFisSaveContainer::Options &options)
{
    options.fisTuruAdi = m_fisTuruAdi;
    options.extraData["hedef_belge"] = toJsonValue(m_flow->hedefBelge);
    const auto open = [flow = m_flow](const QString &target) {
        if (flow)
            flow->openKayit(target);
    };
    options.onKontrolButtons = [open](QWidget *c, QList<QWidget *> &elements, const MyApiResult &) {
        KontrolAndSaveButtons::appendFisKaydet(
                c, elements, [open] { open(QStringLiteral("fis")); }, {.gapBefore = 10});
    };
    options.onKayitButtons
            = [open](QWidget *c, qint64, QList<QWidget *> &elements, const MyApiResult &answer) {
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
    if (m_flow)
        m_flow->releaseOnLeave();
}
