#include "app/features/transfer_islemleri/sayfa_ambar_transferi_kontrol_and_save.h"

#include "app/features/transfer_islemleri/cubit_for_ambar_transferi.h"
#include "shared/ui/temel_fis_save_container.h"
#include "shared/ui/widget_util_for_buttons.h"
#include "shared/ui/widget_util_for_text.h"

#include <QScrollArea>
#include <QVBoxLayout>

SayfaAmbarTransferiKontrolAndSave::SayfaAmbarTransferiKontrolAndSave(CubitForAmbarTransferi *flow,
                                                                     QString fisTuruAdi,
                                                                     bool dosave,
                                                                     QWidget *parent)
    : PageForStdLojistikFisEdit(flow, parent)
    , m_flow(flow)
    , m_fisTuruAdi(std::move(fisTuruAdi))
    , m_dosave(dosave)
{
    setObjectName(QStringLiteral("sayfaAmbarTransferiKontrolAndSave"));
}

QWidget *SayfaAmbarTransferiKontrolAndSave::buildForPageTitle(QWidget *context,
                                                              CubitForLojistikFisiEdit *)
{
    auto *title = new QWidget;
    auto *column = new QVBoxLayout(title);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(
            WidgetUtilForText::text(context,
                                    m_dosave ? QStringLiteral("Kayıt") : QStringLiteral("Kontrol"),
                                    {.color = Qt::white, .textTemplate = TextTemplate::topTitle}));
    column->addWidget(WidgetUtilForText::text(
            context,
            QStringLiteral("Satır Sayısı : ")
                    + QString::number(m_flow ? m_flow->getSatirSayisi() : 0),
            {.color = Qt::white, .textTemplate = TextTemplate::topTitleDesc}));
    return title;
}

QWidget *SayfaAmbarTransferiKontrolAndSave::buildForPageContent(QWidget *context,
                                                                CubitForLojistikFisiEdit *)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 6, 8, 8);
    column->setSpacing(6);
    scroll->setWidget(body);
    if (!m_flow)
        return scroll;
    column->addWidget(WidgetUtilForText::text(
            context, QStringLiteral("AMBAR TRANSFERI"), {.textTemplate = TextTemplate::bold}));
    if (!m_dosave || !m_container) {
        QPointer<CubitForAmbarTransferi> flow(m_flow);
        TemelFisSaveContainer::Options options;
        options.fis = m_flow->fis();
        options.dosave = m_dosave;
        options.fisTuruAdi = m_fisTuruAdi;
        options.saveState = m_flow->documentSaveState();
        options.onKontrolButtons
                = [flow](QWidget *ctx, QList<QWidget *> &elements, const MyApiResult &) {
                      QWidget *kaydet = WidgetUtilForButtons::button(
                              ctx,
                              QStringLiteral("Fiş Kaydet"),
                              [flow] {
                                  if (flow)
                                      flow->setPage(QStringLiteral("kayit"), 3);
                              },
                              {.icon = QStringLiteral("save"),
                               .primaryColor = QColor(0x2E, 0x7D, 0x32),
                               .buttonTemplate = ButtonTemplates::big});
                      kaydet->setProperty("fisKaydet", true);
                      elements.append(kaydet);
                  };
        m_container = new TemelFisSaveContainer(std::move(options));
    }
    column->addWidget(m_container);
    column->addStretch(1);
    return scroll;
}
