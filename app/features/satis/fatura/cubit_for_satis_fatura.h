#pragma once

#include "app/features/satis/cubit_for_satis_irsaliye.h"

// The new sales invoice: the waybill's steps, fields and menu over the invoice's row of the
// sales-flow table. The engine gives an invoice a separate line for a product that already
// stands on a line with a lot or a shelf place.
class CubitForSatisFatura : public CubitForSatisIrsaliye
{
    Q_OBJECT

public:
    explicit CubitForSatisFatura(QObject *parent = nullptr);
};
