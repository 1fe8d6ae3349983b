/*
 * Binds the waybill's logic to the satisFaturasi row, which rows() must keep.
 */
#include "app/features/satis/fatura/cubit_for_satis_fatura.h"

CubitForSatisFatura::CubitForSatisFatura(QObject *parent)
    : CubitForSatisIrsaliye(*SalesFlowTable::find(TemelFisTurleri::satisFaturasi), parent)
{}
