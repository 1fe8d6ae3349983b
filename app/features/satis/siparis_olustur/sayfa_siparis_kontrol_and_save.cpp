/*
 * Gives the shared check-and-save page the margins, spacing and step heading of a new sales order.
 */
#include "app/features/satis/siparis_olustur/sayfa_siparis_kontrol_and_save.h"

#include "app/features/satis/sales_page_parts.h"
#include "app/features/satis/siparis_olustur/cubit_for_siparis_olustur.h"

#include <QLabel>
#include <QVBoxLayout>

namespace siparis_olustur {

SayfaSiparisKontrolAndSave::SayfaSiparisKontrolAndSave(CubitForSiparisOlustur *holder,
                                                       bool dosave,
                                                       QWidget *parent)
    : KontrolAndSavePage(holder, dosave, {.margins = {12, 12, 12, 12}, .spacing = 6}, parent)
{
    setObjectName(QStringLiteral("SayfaSiparisKontrolAndSave"));
}

// The heading comes from stepName(), so one override serves both the check and the save. The
// context is not needed.
void SayfaSiparisKontrolAndSave::addHeadings(QWidget *, QVBoxLayout *column)
{
    column->addWidget(SalesPageParts::heading(stepName(), QStringLiteral("stepHeading")));
}

} // namespace siparis_olustur
