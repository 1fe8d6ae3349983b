#include "app/features/transfer_islemleri/sayfa_talep_kontrol_and_save.h"

#include "app/features/transfer_islemleri/cubit_for_transfer_talep.h"
#include "app/features/transfer_islemleri/sayfa_talep_info.h"
#include "shared/ui/widget_util_for_buttons.h"
#include "shared/ui/widget_util_for_text.h"

#include <QScrollArea>
#include <QVBoxLayout>

SayfaTalepKontrolAndSave::SayfaTalepKontrolAndSave(CubitForTransferTalep *holder,
                                                   bool dosave,
                                                   QString postPath)
    : PageForStdLojistikFisEdit(holder)
    , m_flow(holder)
    , m_dosave(dosave)
    , m_postPath(std::move(postPath))
{
    setObjectName(QStringLiteral("sayfaTalepKontrolAndSave"));
}

QWidget *SayfaTalepKontrolAndSave::buildForPageTitle(QWidget *context,
                                                     CubitForLojistikFisiEdit *holder)
{
    return SayfaTalepInfo::buildTitle(context, holder, false);
}

QWidget *SayfaTalepKontrolAndSave::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    scroll->setWidget(body);
    column->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("TALEP KARŞILAMA"),
                                              {.textTemplate = TextTemplate::boldPrimary}));
    column->addWidget(
            WidgetUtilForText::text(context,
                                    m_dosave ? QStringLiteral("Kayıt") : QStringLiteral("Kontrol"),
                                    {.textTemplate = TextTemplate::bold}));
    if (!m_flow)
        return scroll;
    if (!m_dosave || !m_container) {
        QPointer<CubitForTransferTalep> flow(m_flow);
        TemelFisSaveContainer::Options options;
        options.fis = m_flow->fis();
        options.dosave = m_dosave;
        options.postPath = m_postPath;
        options.forcePrintButtons = true;
        options.saveState = m_flow->documentSaveState();
        options.onKontrolButtons = [flow](QWidget *c,
                                          QList<QWidget *> &elements,
                                          const MyApiResult &) {
            QWidget *kaydet = WidgetUtilForButtons::button(
                    c,
                    QStringLiteral("Fiş Kaydet"),
                    [flow] {
                        if (flow)
                            flow->setPage(CubitForTransferTalep::kKayit, 4);
                    },
                    {.icon = QStringLiteral("save"), .buttonTemplate = ButtonTemplates::big});
            kaydet->setProperty("fisKaydet", true);
            elements.append(kaydet);
        };
        m_container = new TemelFisSaveContainer(std::move(options));
        m_container->setObjectName(m_dosave ? QStringLiteral("kayitContainer")
                                            : QStringLiteral("kontrolContainer"));
    }
    column->addWidget(m_container);
    column->addStretch(1);
    return scroll;
}
