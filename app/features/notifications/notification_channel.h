#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

// The platform's notification service, reached through the engine's "notifications" channel.
// It also serves the channel on which the platform reports a tapped notification.
class NotificationChannel : public QObject
{
    Q_OBJECT

public:
    struct InitResult
    {
        bool ok = false;
        bool available = false;
        QString error;
    };

    explicit NotificationChannel(QObject *parent = nullptr);
    ~NotificationChannel() override;

    QCoro::Task<InitResult> initialize();
    // Whether the platform showed it.
    QCoro::Task<bool> show(int id, QString title, QString body, QString payload, QString imagePath);

    // Runs with the payload of each tapped notification.
    std::function<void(const QString &payload)> onTapped;
};
