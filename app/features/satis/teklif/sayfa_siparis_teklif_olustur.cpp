/*
 * Builds the route screen by handing the common flow screen a factory for the holder and three
 * page types, all over the waybill flow's own options. Nothing else is added here, so changes to
 * the shared sales flow options reach the offer too.
 */
#include "app/features/satis/teklif/sayfa_siparis_teklif_olustur.h"

#include "app/features/satis/create_irsaliye_screen.h"
#include "app/features/satis/teklif/cubit_for_teklif_olustur.h"
#include "app/features/satis/teklif/teklif_olustur_sayfalari.h"

SayfaSiparisTeklifOlustur::SayfaSiparisTeklifOlustur(const MyRouteSettings &settings,
                                                     QWidget *parent)
    : FlowRootScreen(settings,
                     CreateIrsaliyeScreen::salesFlowOptions(
                             [] {
                                 auto holder = std::make_unique<CubitForTeklifOlustur>();
                                 // The holder class only inherits its constructors, so the kind
                                 // has to be set on the new object before it is handed over.
                                 holder->setFisTuru(TemelFisTurleri::satisTeklifi);
                                 return holder;
                             },
                             SalesFlowScreens::of<SayfaTeklifOlusturCariSecim,
                                                  SayfaTeklifOlusturUrunArama,
                                                  SayfaTeklifOlusturKontrolAndSave>()),
                     parent)
{
    setObjectName(QStringLiteral("SayfaSiparisTeklifOlustur"));
}
