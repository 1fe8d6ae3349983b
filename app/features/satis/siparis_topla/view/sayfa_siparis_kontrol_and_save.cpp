#include "app/features/satis/siparis_topla/view/sayfa_siparis_kontrol_and_save.h"

#include "app/features/common/view/flow_root_screen.h"
#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_kontrol_and_save.h"
#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"
#include "shared/ui/temel_fis_save_container.h"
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

SayfaSiparisKontrolAndSave::SayfaSiparisKontrolAndSave(CubitForSiparisToplama *holder,
                                                       bool dosave,
                                                       QString fisTuruAdi)
    : PageForStdLojistikFisEdit(holder)
    , m_flow(holder)
    , m_dosave(dosave)
    , m_fisTuruAdi(std::move(fisTuruAdi))
{
    setObjectName(QStringLiteral("sayfaSiparisKontrolAndSave"));
}

TemelFisSaveContainer *SayfaSiparisKontrolAndSave::makeContainer(QWidget *context)
{
    Q_UNUSED(context);
    TemelFisSaveContainer::Options options;
    options.fis = m_flow->fis();
    options.dosave = m_dosave;
    options.saveState = m_flow->documentSaveState();
    options.fisTuruAdi = m_fisTuruAdi;
    options.extraData["hedef_belge"] = toJsonValue(m_flow->hedefBelge);
    QPointer<CubitForSiparisToplama> flow(m_flow);
    options.onKontrolButtons = [flow](QWidget *c, QList<QWidget *> &elements, const MyApiResult &) {
        elements << gap(10);
        elements << WidgetUtilForButtons::button(
                c,
                QStringLiteral("Fiş Kaydet"),
                [flow] {
                    if (flow)
                        flow->openKayit(QStringLiteral("fis"));
                },
                {.icon = QStringLiteral("save"), .buttonTemplate = ButtonTemplates::big});
    };
    options.onKayitButtons
            = [flow](QWidget *c, qint64, QList<QWidget *> &elements, const MyApiResult &answer) {
                  const auto again = [flow](const QString &target) {
                      return [flow, target] {
                          if (flow)
                              flow->openKayit(target);
                      };
                  };
                  elements << gap(10);
                  if (answer.getAttributeAsBool("show_btn_irsaliye", false)) {
                      elements << gap(10);
                      elements << SayfaSiparisKontrolKontrolAndSave::saveAsButton(
                              c,
                              QStringLiteral("İrsaliye Olarak Kaydet"),
                              QStringLiteral("irsaliye"),
                              QStringLiteral("warehouse"),
                              ButtonTemplates::bigError,
                              again(QStringLiteral("irsaliye")));
                      elements << gap(10);
                  }
                  if (answer.getAttributeAsBool("show_btn_fatura", false)) {
                      elements << gap(10);
                      elements << SayfaSiparisKontrolKontrolAndSave::saveAsButton(
                              c,
                              QStringLiteral("Fatura Olarak Kaydet"),
                              QStringLiteral("fatura"),
                              QStringLiteral("edit_note"),
                              ButtonTemplates::big,
                              again(QStringLiteral("fatura")));
                      elements << gap(10);
                  }
              };
    auto *container = new TemelFisSaveContainer(std::move(options));
    container->setObjectName(m_dosave ? QStringLiteral("kayitContainer")
                                      : QStringLiteral("kontrolContainer"));
    return container;
}

QWidget *SayfaSiparisKontrolAndSave::buildForPageContent(QWidget *context,
                                                         CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(WidgetUtilForText::text(
            context, QStringLiteral("SİPARİŞ TOPLA"), {.textTemplate = TextTemplate::boldPrimary}));
    column->addWidget(
            WidgetUtilForText::text(context,
                                    m_dosave ? QStringLiteral("Kayıt") : QStringLiteral("Kontrol"),
                                    {.textTemplate = TextTemplate::bold}));
    if (!m_flow)
        return body;
    // A check is asked again on every build; a save only when "kayit" is set anew.
    const bool keep = m_dosave && m_container && m_kayitSayaci == m_flow->kayitSayaci;
    if (!keep) {
        m_container = makeContainer(context);
        m_kayitSayaci = m_flow->kayitSayaci;
    }
    column->addWidget(m_container);
    column->addStretch(1);
    return body;
}

QWidget *SayfaSiparisKontrolAndSave::buildForPageTitle(QWidget *context,
                                                       CubitForLojistikFisiEdit *holder)
{
    return SayfaSiparisKontrolKontrolAndSave::buildTitle(context, holder);
}

void SayfaSiparisKontrolAndSave::callonOkey()
{
    if (m_flow)
        m_flow->releaseOnLeave();
}
