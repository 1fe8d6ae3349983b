#pragma once

#include "shared/base/my_function_result.h"

#include <QLoggingCategory>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcNotifications)

class NotificationChannel;

// What the platform reports about a tapped notification.
struct NotificationResponse
{
    std::optional<QString> payload;
};

// What a notification shows beside its payload.
struct NotificationDetails
{
    QString title;
    QString body;
    // The picture, fetched into the cache folder; "" for none.
    QString imagePath;
};

// The process-wide notification helper. A payload is a route name or the JSON text of
// {"navigate_to": route, "arguments": any, "imagePath": picture address (optional)}.
class NotificationHelper
{
public:
    static QCoro::Task<> initializeNotifications();
    static QCoro::Task<> showNotification(QString payload,
                                          QString title = QString(),
                                          QString body = QString());
    static void notificationTapBackground(
            const QString &payload,
            const std::optional<NotificationResponse> &notificationResponse = std::nullopt);

    static void _handleNavigation(const QString &payload);
    static QCoro::Task<NotificationDetails> _notificationDetails(QString payload);
    // Fetches an http(s) picture into the cache folder under our own file name; gives that
    // path. Any other address is refused.
    static QCoro::Task<MyFunctionResult> _downloadAndSaveFile(QString address);
    static std::optional<QString> _getInitialRoute();
    // The file the notification picture is kept in.
    static QString pictureFilePath();

    // Made on first use.
    static NotificationChannel &notifications();
    static int notificationId;
    static std::optional<QString> initialRoute;
    // Whether the platform has a notification service (known after initializeNotifications).
    static bool platformAvailable;
};
