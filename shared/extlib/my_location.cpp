#include "shared/extlib/my_location.h"

QCoro::Task<bool> MyLocation::getLocation()
{
    co_return true;
}
