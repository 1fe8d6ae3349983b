#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_kontrol_and_save.h"

#include "app/features/satis/siparis_kontrol/state/cubit_for_siparis_kontrol.h"
#include "shared/ui/widget_util_for_buttons.h"
#include "shared/ui/widget_util_for_text.h"

#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

QWidget *gap(int height)
{
    auto *space = new QWidget;
    space->setFixedHeight(height);
    return space;
}

} // namespace

SayfaSiparisKontrolKontrolAndSave::SayfaSiparisKontrolKontrolAndSave(CubitForSiparisKontrol *holder,
                                                                     bool dosave,
                                                                     QString fisTuruAdi)
    : PageForStdLojistikFisEdit(holder)
    , m_flow(holder)
    , m_dosave(dosave)
    , m_fisTuruAdi(std::move(fisTuruAdi))
{
    setObjectName(QStringLiteral("sayfaSiparisKontrolKontrolAndSave"));
}

QWidget *SayfaSiparisKontrolKontrolAndSave::saveAsButton(QWidget *context,
                                                         const QString &caption,
                                                         const QString &hedefBelge,
                                                         const QString &icon,
                                                         ButtonTemplates style,
                                                         std::function<void()> onTap)
{
    QWidget *button = WidgetUtilForButtons::button(
            context, caption, std::move(onTap), {.icon = icon, .buttonTemplate = style});
    button->setProperty("hedefBelge", hedefBelge);
    return button;
}

QWidget *SayfaSiparisKontrolKontrolAndSave::buildTitle(QWidget *context,
                                                       CubitForLojistikFisiEdit *holder)
{
    auto *title = new QWidget;
    auto *column = new QVBoxLayout(title);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("SİPARİŞ NO : ") + holder->getFisNo(),
                                              {.textTemplate = TextTemplate::topTitle}));
    column->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("Satır Sayısı : ")
                                                      + QString::number(holder->getSatirSayisi()),
                                              {.textTemplate = TextTemplate::topTitleDesc}));
    return title;
}

TemelFisSaveContainer *SayfaSiparisKontrolKontrolAndSave::makeContainer()
{
    TemelFisSaveContainer::Options options;
    options.fis = m_flow->fis();
    options.dosave = m_dosave;
    options.saveState = m_flow->documentSaveState();
    options.fisTuruAdi = m_fisTuruAdi;
    options.extraData["hedef_belge"] = toJsonValue(m_flow->hedefBelge);
    QPointer<CubitForSiparisKontrol> flow(m_flow);
    // The documents the control may become are offered after the check; a save offers none.
    options.onKontrolButtons
            = [flow](QWidget *c, QList<QWidget *> &elements, const MyApiResult &answer) {
                  const auto offer = [flow](const QString &target) {
                      return [flow, target] {
                          if (flow)
                              flow->openKayit(target);
                      };
                  };
                  if (answer.getAttributeAsBool("show_btn_irsaliye", false)) {
                      elements << saveAsButton(c,
                                               QStringLiteral("İrsaliye Olarak Kaydet"),
                                               QStringLiteral("irsaliye"),
                                               QStringLiteral("warehouse"),
                                               ButtonTemplates::bigError,
                                               offer(QStringLiteral("irsaliye")));
                      elements << gap(10);
                  }
                  if (answer.getAttributeAsBool("show_btn_fatura", false)) {
                      elements << saveAsButton(c,
                                               QStringLiteral("Fatura Olarak Kaydet"),
                                               QStringLiteral("fatura"),
                                               QStringLiteral("edit_note"),
                                               ButtonTemplates::big,
                                               offer(QStringLiteral("fatura")));
                      elements << gap(10);
                  }
                  if (answer.getAttributeAsBool("show_btn_fis", false)) {
                      elements << gap(10);
                      elements << saveAsButton(c,
                                               QStringLiteral("Doğrulama Fişi Olarak Kaydet"),
                                               QStringLiteral("fis"),
                                               QStringLiteral("save"),
                                               ButtonTemplates::big,
                                               offer(QStringLiteral("fis")));
                  }
              };
    auto *container = new TemelFisSaveContainer(std::move(options));
    container->setObjectName(m_dosave ? QStringLiteral("kayitContainer")
                                      : QStringLiteral("kontrolContainer"));
    return container;
}

QWidget *SayfaSiparisKontrolKontrolAndSave::buildForPageContent(QWidget *context,
                                                                CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("SİPARİŞ KONTROL"),
                                              {.textTemplate = TextTemplate::boldPrimary}));
    column->addWidget(
            WidgetUtilForText::text(context,
                                    m_dosave ? QStringLiteral("Kayıt") : QStringLiteral("Kontrol"),
                                    {.textTemplate = TextTemplate::bold}));
    if (!m_flow)
        return body;
    // A check is asked again on every build; a save only when "kayit" is set anew.
    const bool keep = m_dosave && m_container && m_kayitSayaci == m_flow->kayitSayaci;
    if (!keep) {
        m_container = makeContainer();
        m_kayitSayaci = m_flow->kayitSayaci;
    }
    column->addWidget(m_container);
    column->addStretch(1);
    return body;
}

QWidget *SayfaSiparisKontrolKontrolAndSave::buildForPageTitle(QWidget *context,
                                                              CubitForLojistikFisiEdit *holder)
{
    return buildTitle(context, holder);
}

void SayfaSiparisKontrolKontrolAndSave::resizeEvent(QResizeEvent *event)
{
    PageForStdLojistikFisEdit::resizeEvent(event);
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
