#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class AppLocalData;

// The device identity sent at sign-in. One instance per process.
class MyClientInfo
{
public:
    QString uuid;
    QString desc;

    // The process-wide instance; made on the first call from "device_guid", or a new GUID.
    static QCoro::Task<std::shared_ptr<MyClientInfo>> getInfo(AppLocalData &localData);
    static void resetInstance();
};
