#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_info.h"

#include "app/features/common/view/kontrol_and_save_buttons.h"
#include "app/features/satis/siparis_kontrol/state/cubit_for_siparis_kontrol.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/controls/widget_util_for_text.h"

#include <QVBoxLayout>

SayfaSiparisKontrolInfo::SayfaSiparisKontrolInfo(CubitForSiparisKontrol *holder)
    : SiparisHtmlSayfasi(holder, controlOptions(false))
{}

SiparisHtmlSayfasi::Options SayfaSiparisKontrolInfo::controlOptions(bool list)
{
    return {.name = list ? QStringLiteral("sayfaSiparisKontrolListe")
                         : QStringLiteral("sayfaSiparisKontrolInfo"),
            .heading = QStringLiteral("SİPARİŞ KONTROL"),
            .list = list,
            .reloadName
            = list ? QStringLiteral("control line list") : QStringLiteral("control summary"),
            .title = {.fullHeight = list, .objectName = QStringLiteral("siparisTitle")}};
}

void SayfaSiparisKontrolInfo::reload()
{
    if (auto *flow = static_cast<CubitForSiparisKontrol *>(holder()))
        AppErrorHandler::detach(flow->reloadHtmlForBilgi(), options().reloadName);
}

void SayfaSiparisKontrolInfo::addBelowView(QWidget *context,
                                           CubitForLojistikFisiEdit *holder,
                                           QVBoxLayout *column)
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("tasiyiciSecimi"));
    auto *rows = new QVBoxLayout(section);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(KontrolAndSaveButtons::gap(6));
    rows->addWidget(WidgetUtilForText::text(context,
                                            QStringLiteral("TAŞIYICI FİRMA SEÇİMİ"),
                                            {.textTemplate = TextTemplate::bold}));
    rows->addWidget(KontrolAndSaveButtons::gap(6));
    rows->addWidget(SiparisBelgeParts::carrierCard(
            context, holder, CubitForSiparisKontrol::kTasiyiciSecim));
    column->addWidget(section);
}
