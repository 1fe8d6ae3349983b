#include "app/features/satin_alma/sayfa_satin_alma_irsaliye_kontrol_and_save.h"

#include "app/features/satin_alma/cubit_for_satin_alma_irsaliyesi.h"
#include "app/features/satin_alma/satin_alma_flow_table.h"
#include "shared/base/util_for_string.h"
#include "shared/ui/button_templates.h"
#include "shared/ui/temel_fis_save_container.h"
#include "shared/ui/widget_util_for_buttons.h"
#include "shared/ui/widget_util_for_text.h"

#include <QVBoxLayout>

SayfaSatinAlmaIrsaliyeKontrolAndSave::SayfaSatinAlmaIrsaliyeKontrolAndSave(
        CubitForSatinAlmaIrsaliyesi *flow,
        const SatinAlmaFlowRow &row,
        bool dosave,
        QWidget *parent)
    : PageForStdLojistikFisEdit(flow, parent)
    , m_flow(flow)
    , m_row(row)
    , m_dosave(dosave)
{
    setObjectName(row.kontrolName);
}

TemelFisSaveContainer *SayfaSatinAlmaIrsaliyeKontrolAndSave::container() const
{
    return m_container;
}

QWidget *SayfaSatinAlmaIrsaliyeKontrolAndSave::buildForPageTitle(QWidget *context,
                                                                 CubitForLojistikFisiEdit *holder)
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
            QStringLiteral("Satır Sayısı : ") + QString::number(holder->getSatirSayisi()),
            {.color = Qt::white, .textTemplate = TextTemplate::topTitleDesc}));
    return title;
}

QWidget *SayfaSatinAlmaIrsaliyeKontrolAndSave::buildForPageContent(QWidget *context,
                                                                   CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);
    column->addWidget(WidgetUtilForText::text(
            context, m_row.checkHeading, {.textTemplate = TextTemplate::boldPrimary}));
    // The save keeps its container, and with it its one post, across the page's builds.
    if (!m_dosave || !m_container)
        m_container = makeContainer();
    column->addWidget(m_container);
    column->addStretch(1);
    return body;
}

TemelFisSaveContainer *SayfaSatinAlmaIrsaliyeKontrolAndSave::makeContainer()
{
    TemelFisSaveContainer::Options options;
    if (m_flow)
        options.fis = m_flow->fis();
    options.dosave = m_dosave;
    if (m_row.autoOrderMatch)
        options.extraData["otomatik_siparis_esleme"] = true;
    if (m_dosave) {
        if (m_flow)
            options.saveState = m_flow->documentSaveState();
        return new TemelFisSaveContainer(std::move(options));
    }
    QPointer<CubitForSatinAlmaIrsaliyesi> flow(m_flow);
    const bool withDate = m_row.dateAfterCheck;
    options.onKontrolButtons = [flow, withDate](QWidget *context,
                                                QList<QWidget *> &elements,
                                                const MyApiResult &) {
        if (!flow)
            return;
        const std::optional<QDateTime> &date = flow->fis().voucherTime;
        if (withDate && date) {
            QWidget *line = WidgetUtilForText::text(
                    context,
                    QStringLiteral("Tarih: ") + UtilForString::getAsDbDateTime(date).left(10),
                    {.bottomMargin = 8, .textTemplate = TextTemplate::boldPrimary});
            line->setObjectName(QStringLiteral("fisTarihi"));
            elements.append(line);
        }
        QWidget *save
                = WidgetUtilForButtons::button(context,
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
    return new TemelFisSaveContainer(std::move(options));
}
