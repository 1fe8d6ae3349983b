#pragma once

#include "app/features/satin_alma/cubit_for_satin_alma_irsaliyesi.h"

// The purchase invoice: the purchase waybill's steps on a document of the invoice kind, which
// its root page sets.
class CubitForSatinAlmaFaturasi : public CubitForSatinAlmaIrsaliyesi
{
    Q_OBJECT

public:
    using CubitForSatinAlmaIrsaliyesi::CubitForSatinAlmaIrsaliyesi;
};
