#pragma once

#include "app/features/satin_alma/cubit_for_satin_alma_irsaliyesi.h"

// The goods receipt against orders: a purchase waybill marked as order-based, which the server
// matches to orders itself. Its root page sets the sub-kind.
class CubitForSatinAlmaSiparisTopla : public CubitForSatinAlmaIrsaliyesi
{
    Q_OBJECT

public:
    using CubitForSatinAlmaIrsaliyesi::CubitForSatinAlmaIrsaliyesi;
};
