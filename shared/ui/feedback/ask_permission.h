#pragma once

#include "shared/extlib/my_permissions.h"

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

// The prompts for the location and camera permissions. A refusal is no error: a dialog says so
// and the caller goes on without the permission.
class AskPermission
{
public:
    // The platform's permission service, on this channel: "check" and "request" with
    // {"permission": "location"} answer the status text ("granted", "denied", "restricted",
    // "limited", "permanentlyDenied"); "openAppSettings" opens the application's settings page.
    // A platform that does not serve it has no location gate: the status is granted.
    static inline const QString channel = QStringLiteral("permission_handler");

    static QCoro::Task<> checkAndRequestLocation(QWidget *context);
    static QCoro::Task<> checkAndRequestCameraPermission(QWidget *context);
    // "Cancel" closes the dialog; "Settings" opens the settings page and leaves it open.
    // Completes when the dialog has closed.
    static QCoro::Task<> showAlertDialog(QWidget *context, QString title, QString content);

    static QCoro::Task<PermissionStatus> locationStatus();
    static QCoro::Task<PermissionStatus> requestLocation();
    static PermissionStatus statusFromText(const QString &text);
};
