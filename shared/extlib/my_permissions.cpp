#include "shared/extlib/my_permissions.h"

QCoro::Task<PermissionStatus> MyPermissions::reqForCamera()
{
    co_return co_await getCameraStatus();
}

QCoro::Task<PermissionStatus> MyPermissions::getCameraStatus()
{
    co_return PermissionStatus::granted;
}
