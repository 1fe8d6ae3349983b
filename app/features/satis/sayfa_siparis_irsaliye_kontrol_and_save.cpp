#include "app/features/satis/sayfa_siparis_irsaliye_kontrol_and_save.h"

#include "app/features/satis/cubit_for_satis_irsaliye.h"
#include "app/features/satis/sales_page_parts.h"

#include "shared/ui/button_templates.h"
#include "shared/ui/temel_fis_save_container.h"
#include "shared/ui/widget_util_for_buttons.h"
#include <QLabel>

#include <QVBoxLayout>

SayfaSiparisIrsaliyeKontrolAndSave::SayfaSiparisIrsaliyeKontrolAndSave(
        CubitForSatisIrsaliye *holder, bool dosave, QWidget *parent)
    : PageForStdLojistikFisEdit(holder, parent)
    , m_flow(holder)
    , m_dosave(dosave)
{
    setObjectName(QStringLiteral("SayfaSiparisIrsaliyeKontrolAndSave"));
}

QWidget *SayfaSiparisIrsaliyeKontrolAndSave::buildForPageTitle(QWidget *,
                                                               CubitForLojistikFisiEdit *holder)
{
    return SalesPageParts::titleBlock(QStringLiteral("Satır Sayısı : ")
                                      + QString::number(holder->getSatirSayisi()));
}

QWidget *SayfaSiparisIrsaliyeKontrolAndSave::buildForPageContent(QWidget *context,
                                                                 CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);
    column->addWidget(SalesPageParts::heading(m_flow ? m_flow->row().heading : QString()));
    column->addWidget(
            SalesPageParts::heading(m_dosave ? QStringLiteral("Kayıt") : QStringLiteral("Kontrol"),
                                    QStringLiteral("stepHeading")));
    // The save keeps its container, and with it its one post, across the page's builds.
    if (!m_dosave || !m_container)
        m_container = makeContainer(context);
    column->addWidget(m_container);
    column->addStretch(1);
    return body;
}

TemelFisSaveContainer *SayfaSiparisIrsaliyeKontrolAndSave::makeContainer(QWidget *)
{
    TemelFisSaveContainer::Options options;
    if (m_flow)
        options.fis = m_flow->fis();
    options.dosave = m_dosave;
    QPointer<CubitForSatisIrsaliye> flow(m_flow);
    if (m_dosave) {
        if (m_flow)
            options.saveState = m_flow->documentSaveState();
    } else {
        options.onKontrolButtons
                = [flow](QWidget *context, QList<QWidget *> &elements, const MyApiResult &) {
                      QWidget *save = WidgetUtilForButtons::button(
                              context,
                              QStringLiteral("Fiş Kaydet"),
                              [flow] {
                                  if (flow)
                                      flow->setPage(QStringLiteral("kayit"), 3);
                              },
                              {.icon = QStringLiteral("save"),
                               .primaryColor = QColor(0xFF2855AE),
                               .buttonTemplate = ButtonTemplates::big});
                      save->setProperty("fisKaydet", true);
                      elements.append(save);
                      auto *gap = new QWidget;
                      gap->setFixedHeight(8);
                      elements.append(gap);
                  };
    }
    return new TemelFisSaveContainer(std::move(options));
}
