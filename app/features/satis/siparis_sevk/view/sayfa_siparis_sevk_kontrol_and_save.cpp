/*
 * Serves a road's check page and save page with one object, which tells them apart by the page its
 * holder is on. On the check, a button hands its target to openKayit, which stores it and moves
 * the holder to the road's save page. addOptions puts the stored target into the extra data of the
 * post.
 */
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_kontrol_and_save.h"

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/view/kontrol_and_save_buttons.h"

// The base takes copies of road's fields before m_road moves it, because base initialisers run
// first.
SayfaSiparisSevkKontrolAndSave::SayfaSiparisSevkKontrolAndSave(CubitForLojistikFisiEdit *holder,
                                                               Road road)
    : KontrolAndSavePage(holder,
                         false,
                         {.heading = road.heading,
                          .title = Body::Title::order,
                          .satirLabel = road.satirLabel,
                          .fisTuruAdi = road.process})
    , m_road(std::move(road))
{
    setObjectName(QStringLiteral("sayfaSiparisSevkKontrolAndSave"));
}

QString SayfaSiparisSevkKontrolAndSave::identityFor(const Road &road)
{
    return QStringLiteral("kontrol_and_save:") + road.process;
}

bool SayfaSiparisSevkKontrolAndSave::isKayit() const
{
    return holder() && holder()->isPageNamed(m_road.kayitPage);
}

void SayfaSiparisSevkKontrolAndSave::openKayit(const QString &target)
{
    // Stored before setPage, so anything the page change builds already reads the new target.
    m_hedefBelge = target;
    if (holder())
        holder()->setPage(m_road.kayitPage, m_road.kayitMenuIndex);
}

void SayfaSiparisSevkKontrolAndSave::addOptions(TemelFisSaveContainer::Options &options)
{
    options.extraData["hedef_belge"] = toJsonValue(m_hedefBelge);
    // An empty function leaves the key out of the post altogether.
    if (m_road.toplamaReference)
        options.extraData["toplama_reference"] = m_road.toplamaReference();
    // The button may outlive the page; the QPointer then turns the click into nothing.
    const auto open
            = [self = QPointer<SayfaSiparisSevkKontrolAndSave>(this)](const QString &target) {
                  if (self)
                      self->openKayit(target);
              };
    // Only a successful check calls it: the server names the documents the order may become.
    options.onKontrolButtons
            = [open](QWidget *c, QList<QWidget *> &elements, const MyApiResult &answer) {
                  KontrolAndSaveButtons::appendSaveAs(
                          c,
                          elements,
                          answer,
                          {{QStringLiteral("irsaliye"), 0, 50}, {QStringLiteral("fatura"), 0, 50}},
                          open);
              };
}
