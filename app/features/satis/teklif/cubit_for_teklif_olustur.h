#pragma once

#include "app/features/satis/cubit_for_satis_irsaliye.h"

// The new sales offer. Made as a waybill; its root page then sets the kind `satisTeklifi`,
// whose row of the sales-flow table drops the pick guard and the editor's shelf field.
class CubitForTeklifOlustur : public CubitForSatisIrsaliye
{
    Q_OBJECT

public:
    using CubitForSatisIrsaliye::CubitForSatisIrsaliye;
};
