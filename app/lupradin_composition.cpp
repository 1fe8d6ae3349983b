#include "app/lupradin_composition.h"

#include "app/core/kavrento_lupradin.h"
#include "app/core/lupradin_menusu.h"
#include "app/features/gorev_yonetimi/kavrento_soap_client.h"
#include "app/lupradin_application.h"
#include "app/lupradin_menu_table.h"
#include "app/lupradin_route_table.h"

void composeLupradin()
{
    LupradinApplication::setRouteScreens(&LupradinRouteTable::screenFor);
    LupradinMenusu::setTable(lupradinMenuTable());
    // The task service's session belongs to the user who leaves.
    KavrentoLupradin::setOnSignedOut([] { KavrentoSoapClient::getInstance().clear(); });
}
