/*
 * Gives one page class its two roles, the check of a purchasing document and its save, chosen by
 * dosave at construction. The constructor takes the heading and the object name from the flow's
 * row. addOptions then sets the order matching flag for either role but the button builder for the
 * check alone, whose button leads on to the "kayit" page.
 */
#include "app/features/satin_alma/sayfa_satin_alma_irsaliye_kontrol_and_save.h"

#include "app/features/common/view/kontrol_and_save_buttons.h"
#include "app/features/satin_alma/cubit_for_satin_alma_irsaliyesi.h"
#include "app/features/satin_alma/satin_alma_flow_table.h"
#include "shared/base/util_for_string.h"
#include "shared/ui/controls/widget_util_for_text.h"

SayfaSatinAlmaIrsaliyeKontrolAndSave::SayfaSatinAlmaIrsaliyeKontrolAndSave(
        CubitForSatinAlmaIrsaliyesi *flow,
        const SatinAlmaFlowRow &row,
        bool dosave,
        QWidget *parent)
    : KontrolAndSavePage(flow,
                         dosave,
                         {.margins = {12, 12, 12, 12},
                          .spacing = 6,
                          .heading = row.checkHeading,
                          .stepLine = false,
                          .title = Body::Title::step},
                         parent)
    , m_flow(flow)
    , m_row(row)
{
    setObjectName(row.kontrolName);
}

void SayfaSatinAlmaIrsaliyeKontrolAndSave::addOptions(TemelFisSaveContainer::Options &options)
{
    // Set ahead of the early return, so that the check and the save carry the same flag.
    if (m_row.autoOrderMatch)
        options.extraData["otomatik_siparis_esleme"] = true;
    if (isKayit())
        return;
    // The callback runs later than this method, so it holds a guarded pointer to the flow and a
    // copy of the row's flag, and does not touch the page.
    options.onKontrolButtons = [flow = m_flow,
                                withDate = m_row.dateAfterCheck,
                                open
                                = openPage(QStringLiteral("kayit"), 3)](QWidget *context,
                                                                        QList<QWidget *> &elements,
                                                                        const MyApiResult &) {
        if (!flow)
            return;
        const std::optional<QDateTime> &date = flow->fis().voucherTime;
        // A document whose date was cleared has no voucherTime and gets no date line. Otherwise
        // the line is appended first and so stands before the save button in the list.
        if (withDate && date) {
            QWidget *line = WidgetUtilForText::text(
                    context,
                    QStringLiteral("Tarih: ") + UtilForString::getAsDbDateTime(date).left(10),
                    {.bottomMargin = 8, .textTemplate = TextTemplate::boldPrimary});
            line->setObjectName(QStringLiteral("fisTarihi"));
            elements.append(line);
        }
        KontrolAndSaveButtons::appendFisKaydet(
                context, elements, open, {.color = QColor(0xFF2855AE), .gapAfter = 8});
    };
}
