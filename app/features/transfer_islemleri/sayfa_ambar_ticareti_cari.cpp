/*
 * Builds the header step of a warehouse transfer: a title naming the target warehouse, and a
 * scrolling column with two warehouse cards, a description field and the choice of reading. The
 * page keeps no copy of the input. Values are read from the flow at build time and written back
 * through callbacks, while a warehouse card moves the flow to a pick page by name. The callbacks
 * hold a guarded pointer and do nothing once the flow is gone.
 */
#include "app/features/transfer_islemleri/sayfa_ambar_ticareti_cari.h"

#include "app/features/common/view/custom_page_util.h"
#include "app/features/common/view/flow_page_title.h"
#include "app/features/transfer_islemleri/cubit_for_ambar_transferi.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QWidget *heading(QWidget *context, const QString &text)
{
    return WidgetUtilForText::text(
            context, text, {.textTemplate = TextTemplate::boldPrimary, .topMargin = 10});
}

} // namespace

SayfaAmbarTicaretiCari::SayfaAmbarTicaretiCari(CubitForAmbarTransferi *flow, QWidget *parent)
    : PageForStdLojistikFisEdit(flow, parent)
    , m_flow(flow)
{
    setObjectName(QStringLiteral("sayfaAmbarTicaretiCari"));
}

QWidget *SayfaAmbarTicaretiCari::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *)
{
    QString second = kNoTarget;
    // False asks for the target warehouse and true for the source. The reference is tested first,
    // so a transfer without a target keeps the prompt; a target with code "01" and description
    // "Merkez" gives "01 Merkez".
    if (m_flow && m_flow->getAmbarRef(false) > 0) {
        const Ambar &target = *m_flow->getAmbar(false);
        second = target.code + QStringLiteral(" ") + target.desc;
    }
    return FlowPageTitle::lines(context, QStringLiteral("AMBAR TRANSFERI"), second, Qt::white);
}

QWidget *SayfaAmbarTicaretiCari::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 4, 12, 12);
    column->setSpacing(6);
    scroll->setWidget(body);
    // Without a flow the page is an empty scroll area. Everything below uses m_flow without
    // testing it again.
    if (!m_flow)
        return scroll;
    QPointer<CubitForAmbarTransferi> flow(m_flow);
    // This helper runs only during the build, so it may capture by reference. The click callback
    // outlives the build and therefore copies the guarded pointer and the page name.
    const auto warehouseCard = [&](bool toNereden, const QString &page) {
        const Ambar &ambar = *m_flow->getAmbar(toNereden);
        return CustomPageUtil::objectSelectionWidget(
                context,
                QStringLiteral("Ambar Seçimi"),
                [flow, page] {
                    if (flow)
                        flow->setPage(page, 0);
                },
                ambar.reference,
                ambar.code,
                ambar.desc);
    };
    column->addWidget(heading(context, QStringLiteral("AMBAR SEÇİMİ NEREDEN")));
    // The flag and the page name must agree: the route opens this name as a pick of the source
    // warehouse, the same one the card shows for true.
    column->addWidget(warehouseCard(true, QStringLiteral("ambar_secim_nereden")));
    column->addWidget(heading(context, QStringLiteral("AMBAR  SEÇİMİ NEREYE")));
    column->addWidget(warehouseCard(false, QStringLiteral("ambar_secim_nereye")));
    column->addWidget(heading(context, QStringLiteral("FİŞ AÇIKLAMASI")));
    // The callback asks the flow for its document at each change instead of keeping a reference
    // from build time, so the text goes into the document the flow holds at that moment.
    QWidget *description
            = WidgetUtilForText::textField(m_flow->fis().description, [flow](const QString &text) {
                  if (flow)
                      flow->fis().description = text;
              });
    description->setObjectName(QStringLiteral("fisAciklamasi"));
    column->addWidget(description);
    column->addWidget(heading(context, QStringLiteral("YAPILAN İŞLEM")));
    // The option values are the flow's own constants, so the chosen value goes back to
    // setYapilanIslem without any mapping.
    QWidget *reading = WidgetUtilForButtons::selectButton(
            m_flow->getYapilanIslem(),
            {MySelectOption::textOption(QStringLiteral("1.Okuma - Malzeme Toplama"),
                                        CubitForAmbarTransferi::kOkuma),
             MySelectOption::textOption(QStringLiteral("2.Okuma - Malzeme Yerleştirme"),
                                        CubitForAmbarTransferi::kYerlestirme)},
            [flow](const MySelectOption &option) {
                if (flow)
                    flow->setYapilanIslem(option.value);
            });
    reading->setObjectName(QStringLiteral("yapilanIslem"));
    column->addWidget(reading);
    column->addStretch(1);
    return scroll;
}
