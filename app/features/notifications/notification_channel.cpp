/*
 * Translates between the engine's messenger and typed calls in both directions. Outgoing,
 * initialize() and show() send a method call, wait for the reply and reduce it to a small result.
 * Incoming, the constructor registers a handler that passes a tap's payload to onTapped, and the
 * destructor takes that handler away again.
 */
#include "app/features/notifications/notification_channel.h"

#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"

#include <QPointer>

NotificationChannel::NotificationChannel(QObject *parent)
    : QObject(parent)
{
    // The handler is kept by the messenger, not by this object, so it reaches the object only
    // through a weak pointer.
    QPointer<NotificationChannel> self(this);
    engine::Messenger::instance()->setMethodCallHandler(
            engine::channels::notificationResponses,
            this,
            [self](const engine::MethodCall &call, engine::MethodResult result) {
                if (call.method != QLatin1String("tapped")) {
                    result(engine::MethodResponse::notImplemented());
                    return;
                }
                // Missing or oddly typed arguments do not fail here: Qt's JSON conversions yield
                // an empty object and then an empty string, so onTapped can receive "".
                const QString payload
                        = call.arguments.toObject().value(QLatin1String("payload")).toString();
                // Calling an empty std::function throws, so a tap that comes before onTapped is
                // set is passed over; it is still answered with success.
                if (self && self->onTapped)
                    self->onTapped(payload);
                result(engine::MethodResponse::success());
            });
}

NotificationChannel::~NotificationChannel()
{
    // The messenger may already be gone when this object is destroyed late, hence the null test.
    if (auto *messenger = engine::Messenger::instance())
        messenger->removeMethodCallHandler(engine::channels::notificationResponses);
}

QCoro::Task<NotificationChannel::InitResult> NotificationChannel::initialize()
{
    const engine::MethodResponse response = co_await engine::Messenger::instance()->call(
            engine::channels::notifications, QStringLiteral("initialize"));
    InitResult result;
    if (response.kind == engine::MethodResponse::Kind::NotImplemented) {
        // A platform without the service: nothing is ever shown, which is not a failure.
        result.ok = true;
        co_return result;
    }
    if (!response.isSuccess()) {
        // The message is preferred for the log, and the bare code stands in when the platform sent
        // none.
        result.error = response.errorMessage.isEmpty() ? response.errorCode : response.errorMessage;
        co_return result;
    }
    result.ok = true;
    // A working service can still report itself unavailable. A reply without the flag counts as
    // unavailable too, since toBool() gives false for anything but a JSON boolean.
    result.available = response.value.toObject().value(QLatin1String("available")).toBool();
    co_return result;
}

namespace {

QJsonObject showArguments(int id,
                          const QString &title,
                          const QString &body,
                          const QString &payload,
                          const QString &image)
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("body"), body},
                       {QStringLiteral("payload"), payload},
                       {QStringLiteral("imagePath"), image}};
}

} // namespace

QCoro::Task<bool> NotificationChannel::show(
        int id, QString title, QString body, QString payload, QString imagePath)
{
    const engine::MethodResponse response = co_await engine::Messenger::instance()->call(
            engine::channels::notifications,
            QString::fromLatin1("show"),
            showArguments(id, title, body, payload, imagePath));
    // Both are needed: the call can succeed while the platform answers false, and a reply that is
    // not a boolean also counts as not shown.
    co_return response.isSuccess() && response.value.toBool();
}
