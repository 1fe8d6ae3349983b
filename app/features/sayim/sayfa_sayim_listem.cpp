/*
 * Fetches the HTML list of counted products for the working line's shelf and product, and offers
 * to return to the counting with or without that shelf.
 */
#include "app/features/sayim/sayfa_sayim_listem.h"

#include "app/features/sayim/cubit_for_sayim.h"

#include <QVBoxLayout>

SayfaSayimListem::SayfaSayimListem(CubitForSayim *flow, QWidget *parent)
    : SayimHtmlPage(flow, parent)
{
    setObjectName(QStringLiteral("sayfaSayimListem"));
}

QString SayfaSayimListem::path() const
{
    return QStringLiteral("Sayim/HtmlListem");
}

JsonMap SayfaSayimListem::formFields()
{
    JsonMap form;
    if (!m_flow)
        return form;
    const std::shared_ptr<FisSatiri> line = m_flow->workingLine();
    // Besides the references the whole voucher goes along as a JSON string, read at the time of
    // the call, so each reload sends the flow's present state.
    form["reference"] = m_flow->getFisReference();
    form["stok_yeri"] = line->stokYeri->reference;
    form["urun"] = line->getUrunRef();
    form["fis"] = toJsonValue(m_flow->fis().toJsonString());
    return form;
}

QString SayfaSayimListem::heading() const
{
    return QStringLiteral("Saydığım Ürünler");
}

void SayfaSayimListem::addButtons(QWidget *context, QVBoxLayout *column)
{
    column->addWidget(toCountingButton(context, QStringLiteral("SAYIMA GERİ DÖN")));
    // Clearing is offered only while a shelf is set: reference 0 leaves one button, reference 57
    // gives two.
    if (!m_flow || m_flow->workingLine()->stokYeri->reference <= 0)
        return;
    QPointer<CubitForSayim> flow(m_flow);
    column->addWidget(toCountingButton(
            context,
            QStringLiteral("RAF ADRESİNİ TEMİZLE"),
            [flow] {
                // Runs before the switch to the counting page, so that page opens with the shelf
                // already cleared.
                if (flow)
                    flow->clearShelfPlace();
            },
            QColor(0xFFC62828)));
}
