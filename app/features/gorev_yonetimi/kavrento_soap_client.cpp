#include "app/features/gorev_yonetimi/kavrento_soap_client.h"

#include "app/features/gorev_yonetimi/drawer_model.h"

KavrentoSoapClient::KavrentoSoapClient()
{
    const QString configured = qEnvironmentVariable("LUPRADIN_TASK_SERVICE_URL");
    setApiUrl(configured.isEmpty() ? defaultAddress : configured);
    setAuthToken(QString());
}

KavrentoSoapClient &KavrentoSoapClient::getInstance()
{
    static KavrentoSoapClient *client = new KavrentoSoapClient;
    return *client;
}

void KavrentoSoapClient::clear()
{
    sessionId.reset();
    DrawerModel::clear();
    accessFlag.reset();
}
