#pragma once

#include "shared/api/my_api_client.h"

#include <QString>

#include <optional>

// The client of the task service, a server of its own beside the ERP server. One per process.
class KavrentoSoapClient : public MyApiClient
{
public:
    // The address when the setting "LUPRADIN_TASK_SERVICE_URL" (environment) is not given.
    static inline const QString defaultAddress = QStringLiteral("http://localhost:8090/");

    // The one client of the process, made on first use.
    static KavrentoSoapClient &getInstance();

    // Drops the session, empties the task page's personnel list and forgets the access flag.
    void clear();

    // None: not signed in to the task service (the next call signs in first).
    std::optional<QString> sessionId;
    // None: not known yet; false: the task service refused the user's rights.
    std::optional<bool> accessFlag;

private:
    KavrentoSoapClient();
};
