#include "shared/extlib/my_permissions.h"

QCoro::Task<PermissionStatus> MyPermissions::reqForCamera()
{
    const PermissionStatus status = co_await getCameraStatus();
    co_return status;
}

QCoro::Task<PermissionStatus> MyPermissions::getCameraStatus()
{
    co_return PermissionStatus::granted;
}
