/*
 * Adapts the shared check and save page to sales documents: a line count as the title, two
 * headings, and on the check step a button that leads on to saving. The base page is given the
 * holder and dosave.
 */
#include "app/features/satis/sayfa_siparis_irsaliye_kontrol_and_save.h"

#include "app/features/common/view/kontrol_and_save_buttons.h"
#include "app/features/satis/cubit_for_satis_irsaliye.h"
#include "app/features/satis/sales_page_parts.h"

#include <QLabel>
#include <QVBoxLayout>

SayfaSiparisIrsaliyeKontrolAndSave::SayfaSiparisIrsaliyeKontrolAndSave(
        CubitForSatisIrsaliye *holder, bool dosave, QWidget *parent)
    : KontrolAndSavePage(holder, dosave, {.margins = {12, 12, 12, 12}, .spacing = 6}, parent)
    , m_flow(holder)
{
    setObjectName(QStringLiteral("SayfaSiparisIrsaliyeKontrolAndSave"));
}

QWidget *SayfaSiparisIrsaliyeKontrolAndSave::buildForPageTitle(QWidget *,
                                                               CubitForLojistikFisiEdit *holder)
{
    return SalesPageParts::titleBlock(QStringLiteral("Satır Sayısı : ")
                                      + QString::number(holder->getSatirSayisi()));
}

void SayfaSiparisIrsaliyeKontrolAndSave::addHeadings(QWidget *, QVBoxLayout *column)
{
    // The first heading names the document and is empty once the flow is gone. The second names
    // the step and has its own object name, so the two can be told apart.
    column->addWidget(SalesPageParts::heading(m_flow ? m_flow->row().heading : QString()));
    column->addWidget(SalesPageParts::heading(stepName(), QStringLiteral("stepHeading")));
}

void SayfaSiparisIrsaliyeKontrolAndSave::addOptions(TemelFisSaveContainer::Options &options)
{
    // The save step gets no extra button, since this one would only open the save page again.
    if (isKayit())
        return;
    // The page opener is made now and stored in the callback, which therefore needs no pointer to
    // this page when it runs later with the check's answer.
    options.onKontrolButtons
            = [open = openPage(QStringLiteral("kayit"), 3)](
                      QWidget *context, QList<QWidget *> &elements, const MyApiResult &) {
                  KontrolAndSaveButtons::appendFisKaydet(
                          context, elements, open, {.color = QColor(0xFF2855AE), .gapAfter = 8});
              };
}
