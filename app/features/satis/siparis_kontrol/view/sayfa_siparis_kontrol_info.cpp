#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_info.h"

#include "app/features/common/view/custom_page_util.h"
#include "app/features/satis/siparis_kontrol/state/cubit_for_siparis_kontrol.h"
#include "app/features/satis/siparis_topla/view/sayfa_siparis_info.h"
#include "shared/base/app_error_handler.h"
#include "shared/objects/erp/cari_hesap.h"
#include "shared/ui/widget_util_for_text.h"

#include <QVBoxLayout>

namespace {

QWidget *gap(int height)
{
    auto *space = new QWidget;
    space->setFixedHeight(height);
    return space;
}

} // namespace

SayfaSiparisKontrolInfo::SayfaSiparisKontrolInfo(CubitForSiparisKontrol *holder)
    : PageForStdLojistikFisEdit(holder)
{
    setObjectName(QStringLiteral("sayfaSiparisKontrolInfo"));
}

QWidget *SayfaSiparisKontrolInfo::carrierSection(QWidget *context,
                                                 CubitForLojistikFisiEdit *holder,
                                                 const QString &choicePage)
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("tasiyiciSecimi"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(gap(6));
    column->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("TAŞIYICI FİRMA SEÇİMİ"),
                                              {.textTemplate = TextTemplate::bold}));
    column->addWidget(gap(6));
    const CariHesap &carrier = *holder->fis().tasiyici;
    QPointer<CubitForLojistikFisiEdit> guard(holder);
    column->addWidget(CustomPageUtil::objectSelectionWidget(
            context,
            QStringLiteral("Taşıyıcı Firma"),
            [guard, choicePage] {
                if (guard)
                    guard->setPage(choicePage, 0);
            },
            carrier.reference,
            carrier.code,
            carrier.description));
    return section;
}

QWidget *SayfaSiparisKontrolInfo::buildForPageContent(QWidget *context,
                                                      CubitForLojistikFisiEdit *holder)
{
    QPointer<CubitForSiparisKontrol> flow(static_cast<CubitForSiparisKontrol *>(holder));
    QWidget *body = SayfaSiparisInfo::htmlSection(
            context,
            QStringLiteral("SİPARİŞ KONTROL"),
            QStringLiteral("Sipariş Özeti"),
            holder->getCachedHtmlForInfo(),
            [flow] {
                if (flow)
                    AppErrorHandler::detach(flow->reloadHtmlForBilgi(),
                                            QStringLiteral("control summary"));
            });
    body->layout()->addWidget(
            carrierSection(context, holder, CubitForSiparisKontrol::kTasiyiciSecim));
    return body;
}

QWidget *SayfaSiparisKontrolInfo::buildForPageTitle(QWidget *context,
                                                    CubitForLojistikFisiEdit *holder)
{
    return SayfaSiparisInfo::buildTitle(context, holder, false);
}
