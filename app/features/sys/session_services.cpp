/*
 * Hands out the running application object's address; ownership stays there.
 */
#include "app/features/sys/session_services.h"

#include "shared/application/kavrento_application.h"

KavrentoAppServices *sessionServices()
{
    return &KavrentoApplication::getApp();
}
