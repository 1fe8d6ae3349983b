#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_kontrol_and_save.h"

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "shared/ui/widget_util_for_buttons.h"
#include "shared/ui/widget_util_for_text.h"

#include <QVBoxLayout>

namespace {

QWidget *gap(int height)
{
    auto *space = new QWidget;
    space->setFixedHeight(height);
    return space;
}

} // namespace

SayfaSiparisSevkKontrolAndSave::SayfaSiparisSevkKontrolAndSave(CubitForLojistikFisiEdit *holder,
                                                               Road road)
    : PageForStdLojistikFisEdit(holder)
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
    m_hedefBelge = target;
    if (holder())
        holder()->setPage(m_road.kayitPage, m_road.kayitMenuIndex);
}

TemelFisSaveContainer *SayfaSiparisSevkKontrolAndSave::makeContainer(bool dosave)
{
    TemelFisSaveContainer::Options options;
    options.fis = holder()->fis();
    options.dosave = dosave;
    options.saveState = holder()->documentSaveState();
    options.fisTuruAdi = m_road.process;
    options.extraData["hedef_belge"] = toJsonValue(m_hedefBelge);
    if (m_road.toplamaReference)
        options.extraData["toplama_reference"] = m_road.toplamaReference();
    QPointer<SayfaSiparisSevkKontrolAndSave> self(this);
    const auto saveAs = [self](QWidget *c,
                               const QString &caption,
                               const QString &target,
                               const QString &icon,
                               ButtonTemplates style) {
        QWidget *button = WidgetUtilForButtons::button(c,
                                                       caption,
                                                       [self, target] {
                                                           if (self)
                                                               self->openKayit(target);
                                                       },
                                                       {.icon = icon, .buttonTemplate = style});
        button->setProperty("hedefBelge", target);
        return button;
    };
    // Only a successful check calls it: the server names the documents the order may become.
    options.onKontrolButtons
            = [saveAs](QWidget *c, QList<QWidget *> &elements, const MyApiResult &answer) {
                  if (answer.getAttributeAsBool("show_btn_irsaliye", false)) {
                      elements << saveAs(c,
                                         QStringLiteral("İrsaliye Olarak Kaydet"),
                                         QStringLiteral("irsaliye"),
                                         QStringLiteral("warehouse"),
                                         ButtonTemplates::bigError);
                      elements << gap(50);
                  }
                  if (answer.getAttributeAsBool("show_btn_fatura", false)) {
                      elements << saveAs(c,
                                         QStringLiteral("Fatura Olarak Kaydet"),
                                         QStringLiteral("fatura"),
                                         QStringLiteral("edit_note"),
                                         ButtonTemplates::big);
                      elements << gap(50);
                  }
              };
    auto *container = new TemelFisSaveContainer(std::move(options));
    container->setObjectName(dosave ? QStringLiteral("kayitContainer")
                                    : QStringLiteral("kontrolContainer"));
    return container;
}

QWidget *SayfaSiparisSevkKontrolAndSave::buildForPageContent(QWidget *context,
                                                             CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    if (!m_road.heading.isEmpty())
        column->addWidget(WidgetUtilForText::text(
                context, m_road.heading, {.textTemplate = TextTemplate::boldPrimary}));
    const bool dosave = isKayit();
    column->addWidget(
            WidgetUtilForText::text(context,
                                    dosave ? QStringLiteral("Kayıt") : QStringLiteral("Kontrol"),
                                    {.textTemplate = TextTemplate::bold}));
    if (!holder())
        return body;
    // Every build of the check asks the server again; a save goes once per visit.
    if (!dosave || !m_container || !m_containerSaves) {
        m_container = makeContainer(dosave);
        m_containerSaves = dosave;
    }
    column->addWidget(m_container);
    column->addStretch(1);
    return body;
}

QWidget *SayfaSiparisSevkKontrolAndSave::buildForPageTitle(QWidget *context,
                                                           CubitForLojistikFisiEdit *holder)
{
    auto *title = new QWidget;
    auto *column = new QVBoxLayout(title);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("SİPARİŞ NO : ") + holder->getFisNo(),
                                              {.textTemplate = TextTemplate::topTitle}));
    column->addWidget(
            WidgetUtilForText::text(context,
                                    m_road.satirLabel + QString::number(holder->getSatirSayisi()),
                                    {.textTemplate = TextTemplate::topTitleDesc}));
    return title;
}
