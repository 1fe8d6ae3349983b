/*
 * Passes FlowRootScreen the options that CreateIrsaliyeScreen::salesFlowOptions builds, so a
 * change to that function reaches this screen too. The first argument is a factory: each call
 * makes a new holder, owned by the returned unique_ptr.
 */
#include "app/features/satis/fatura/create_fatura_screen.h"

#include "app/features/satis/create_irsaliye_screen.h"
#include "app/features/satis/fatura/cubit_for_satis_fatura.h"
#include "app/features/satis/fatura/fatura_sayfalari.h"

CreateFaturaScreen::CreateFaturaScreen(const MyRouteSettings &settings, QWidget *parent)
    : FlowRootScreen(settings,
                     CreateIrsaliyeScreen::salesFlowOptions(
                             [] { return std::make_unique<CubitForSatisFatura>(); },
                             SalesFlowScreens::of<FaturaCariSecimSayfasi,
                                                  SayfaSatisFaturaUrunArama,
                                                  SayfaSiparisFaturaKontrolAndSave>()),
                     parent)
{
    setObjectName(QStringLiteral("CreateFaturaScreen"));
}
