#pragma once

#include "tests/support/request_settle.h"

#include <QNetworkAccessManager>

// The network access manager the tests hand the application: settleRequests() waits for every
// request it makes.
class TrackedNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op,
                                 const QNetworkRequest &request,
                                 QIODevice *outgoingData) override
    {
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
        RequestTally::track(reply);
        return reply;
    }
};
