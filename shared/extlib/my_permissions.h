#pragma once

#include <qcoro/qcorotask.h>

enum class PermissionStatus { denied, granted, restricted, limited, permanentlyDenied };

// The camera permission. A Linux desktop has no permission gate for cameras, so the status is
// granted; whether a camera exists is the camera wrapper's question.
class MyPermissions
{
public:
    static QCoro::Task<PermissionStatus> reqForCamera();
    static QCoro::Task<PermissionStatus> getCameraStatus();
};
