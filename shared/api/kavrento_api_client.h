#pragma once

#include "shared/api/my_api_client.h"

// The application's API client: one per process, owned by the application object.
class KavrentoApiClient : public MyApiClient
{
public:
    using MyApiClient::MyApiClient;
};
