#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_kontrol_and_save.h"

#include "app/features/common/view/kontrol_and_save_buttons.h"
#include "app/features/satis/siparis_kontrol/state/cubit_for_siparis_kontrol.h"

#include <QResizeEvent>

SayfaSiparisKontrolKontrolAndSave::SayfaSiparisKontrolKontrolAndSave(CubitForSiparisKontrol *holder,
                                                                     bool dosave,
                                                                     QString fisTuruAdi)
    : KontrolAndSavePage(holder,
                         dosave,
                         {.heading = QStringLiteral("SİPARİŞ KONTROL"),
                          .title = Body::Title::order,
                          .saveRound =
                                  [flow = QPointer(holder)] {
                                      return flow ? flow->kayitSayaci : 0;
                                  }})
    , m_flow(holder)
    , m_fisTuruAdi(std::move(fisTuruAdi))
{
    setObjectName(QStringLiteral("sayfaSiparisKontrolKontrolAndSave"));
}

void SayfaSiparisKontrolKontrolAndSave::addOptions(TemelFisSaveContainer::Options &options)
{
    options.fisTuruAdi = m_fisTuruAdi;
    options.extraData["hedef_belge"] = toJsonValue(m_flow->hedefBelge);
    const auto open = [flow = m_flow](const QString &target) {
        if (flow)
            flow->openKayit(target);
    };
    // The documents the control may become are offered after the check; a save offers none.
    options.onKontrolButtons
            = [open](QWidget *c, QList<QWidget *> &elements, const MyApiResult &answer) {
                  KontrolAndSaveButtons::appendSaveAs(c,
                                                      elements,
                                                      answer,
                                                      {{QStringLiteral("irsaliye"), 0, 10},
                                                       {QStringLiteral("fatura"), 0, 10},
                                                       {QStringLiteral("fis"), 10, 0}},
                                                      open);
              };
}

void SayfaSiparisKontrolKontrolAndSave::resizeEvent(QResizeEvent *event)
{
    KontrolAndSavePage::resizeEvent(event);
    if (!isVisible() || !frame() || !event->oldSize().isValid() || event->oldSize() == event->size()
        || m_rebuildQueued)
        return;
    // Not inside the layout pass that resized the page.
    m_rebuildQueued = true;
    QMetaObject::invokeMethod(
            this,
            [this] {
                m_rebuildQueued = false;
                rebuild();
            },
            Qt::QueuedConnection);
}
