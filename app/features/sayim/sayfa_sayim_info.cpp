/*
 * Asks the server for the HTML description of the chosen count, sending only its reference, while
 * SayimHtmlPage does the loading and drawing.
 */
#include "app/features/sayim/sayfa_sayim_info.h"

#include "app/features/sayim/cubit_for_sayim.h"
#include "shared/base/util_for_map.h"

#include <QVBoxLayout>

SayfaSayimInfo::SayfaSayimInfo(CubitForSayim *flow, QWidget *parent)
    : SayimHtmlPage(flow, parent)
{
    setObjectName(QStringLiteral("sayfaSayimInfo"));
}

QString SayfaSayimInfo::path() const
{
    return QStringLiteral("BilgiHtml/sayim");
}

JsonMap SayfaSayimInfo::formFields()
{
    return referenceForm();
}

QString SayfaSayimInfo::heading() const
{
    // The warehouse code comes from the flow's voucher, not from the loaded answer, so the heading
    // doesn't wait for the server. With the code "A01" it reads "Sayım Ambarı : A01".
    const QString ambar
            = m_flow ? UtilForMap::getAsString(m_flow->fis().attributes, "facility_code", QString())
                     : QString();
    return ambar.isEmpty() ? QStringLiteral("Sayım Fiş Bilgileri")
                           : QStringLiteral("Sayım Ambarı : ") + ambar;
}

void SayfaSayimInfo::addButtons(QWidget *context, QVBoxLayout *column)
{
    column->addWidget(toCountingButton(context, QStringLiteral("SAYIMA BAŞLA")));
}
