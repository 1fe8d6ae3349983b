/*
 * Configures the shared server-view page for a transfer request and adds the carrier choice below
 * the view. The constructor takes the summary form of the options; the list form and the title
 * builder are static and public, so other pages can use them without an instance of this one.
 */
#include "app/features/transfer_islemleri/sayfa_talep_info.h"

#include "app/features/transfer_islemleri/cubit_for_transfer_talep.h"
#include "shared/ui/controls/widget_util_for_text.h"

#include <QVBoxLayout>

namespace {

SiparisBelgeParts::TitleOptions titleOptions(bool withDescription)
{
    using Detail = SiparisBelgeParts::TitleOptions::Detail;
    return {.detail = withDescription ? Detail::description : Detail::none,
            .objectName = QStringLiteral("talepTitle")};
}

} // namespace

SayfaTalepInfo::SayfaTalepInfo(CubitForTransferTalep *holder)
    : SiparisHtmlSayfasi(holder, requestOptions(false))
{}

// One flag switches the path, object name and view name together, so they cannot drift apart:
// false gives "TalepAmbar/Html/Baslik" with "talepOzeti", true gives "TalepAmbar/Html/Satir" with
// "talepSatirListesi". The title includes the description in both cases.
SiparisHtmlSayfasi::Options SayfaTalepInfo::requestOptions(bool list)
{
    const QString path = list ? QStringLiteral("TalepAmbar/Html/Satir")
                              : QStringLiteral("TalepAmbar/Html/Baslik");
    return {.name = list ? QStringLiteral("sayfaTalepListe") : QStringLiteral("sayfaTalepInfo"),
            .heading = QStringLiteral("TALEP KARŞILAMA"),
            .list = list,
            .viewName = list ? QStringLiteral("talepSatirListesi") : QStringLiteral("talepOzeti"),
            .path = path,
            .reloadName = path,
            .title = titleOptions(true)};
}

// The holder is dereferenced here, so callers must pass one that exists.
QWidget *SayfaTalepInfo::buildTitle(QWidget *context,
                                    CubitForLojistikFisiEdit *holder,
                                    bool withDescription)
{
    return SiparisBelgeParts::title(context, *holder, titleOptions(withDescription));
}

// Appends to the column it is handed, so whatever the caller has already placed there stays above
// the carrier choice.
void SayfaTalepInfo::addBelowView(QWidget *context,
                                  CubitForLojistikFisiEdit *holder,
                                  QVBoxLayout *column)
{
    column->addSpacing(8);
    column->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("TAŞIYICI FİRMA SEÇİMİ"),
                                              {.textTemplate = TextTemplate::boldPrimary}));
    QWidget *card = SiparisBelgeParts::carrierCard(
            context, holder, CubitForTransferTalep::kTasiyiciSecim);
    card->setObjectName(QStringLiteral("tasiyiciKarti"));
    column->addWidget(card);
}
