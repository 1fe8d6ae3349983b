/*
 * Shows the server's answer to an order control, as a check or as a save depending on dosave, and
 * builds itself again when its size changes. The constructor gives the base page its heading and
 * save target, addOptions puts the follow-up buttons under a check's answer, and resizeEvent folds
 * a run of size changes into one queued rebuild.
 */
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
                          .fisTuruAdi = std::move(fisTuruAdi),
                          .target = SaveTarget::of(holder)})
{
    setObjectName(QStringLiteral("sayfaSiparisKontrolKontrolAndSave"));
}

void SayfaSiparisKontrolKontrolAndSave::addOptions(TemelFisSaveContainer::Options &options)
{
    // The documents the control may become are offered after the check; a save offers none.
    options.onKontrolButtons
            = [open
               = target().open](QWidget *c, QList<QWidget *> &elements, const MyApiResult &answer) {
                  // The callback runs later, when an answer is there, so it holds its own copy of
                  // the target's open action and does not reach back into the page.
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
    // A widget's first resize event has an invalid old size, so the first layout starts no
    // rebuild. While one rebuild is queued, further resizes return here and share it.
    if (!isVisible() || !frame() || !event->oldSize().isValid() || event->oldSize() == event->size()
        || m_rebuildQueued)
        return;
    // Not inside the layout pass that resized the page.
    m_rebuildQueued = true;
    // With this as the context object, Qt drops the queued call if the page is destroyed first.
    QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the rebuild, so a resize that arrives during it can queue the
                // next one.
                m_rebuildQueued = false;
                rebuild();
            },
            Qt::QueuedConnection);
}
