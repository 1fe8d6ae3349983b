#pragma once

#include <qcoro/qcorotask.h>

// No position is read on this platform: the call only reports that the service answered.
class MyLocation
{
public:
    QCoro::Task<bool> getLocation();
};
