/*
 * Loads the server's HTML suggestions for the chosen count by its reference alone and puts a
 * button to the counting above them; SayimHtmlPage runs the request, the redraws and the
 * cancelling.
 */
#include "app/features/sayim/sayfa_sayim_onerileri.h"

#include "app/features/sayim/cubit_for_sayim.h"

#include <QVBoxLayout>

SayfaSayimOnerileri::SayfaSayimOnerileri(CubitForSayim *flow, QWidget *parent)
    : SayimHtmlPage(flow, parent)
{
    setObjectName(QStringLiteral("sayfaSayimOnerileri"));
}

QString SayfaSayimOnerileri::path() const
{
    return QStringLiteral("Sayim/HtmlOneriler");
}

JsonMap SayfaSayimOnerileri::formFields()
{
    return referenceForm();
}

QString SayfaSayimOnerileri::heading() const
{
    return QStringLiteral("Sayım Önerileri");
}

void SayfaSayimOnerileri::addButtons(QWidget *context, QVBoxLayout *column)
{
    column->addWidget(toCountingButton(context, QStringLiteral("SAYIMA BAŞLA")));
}
