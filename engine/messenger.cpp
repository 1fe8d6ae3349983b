#include "engine/messenger.h"

#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <memory>

namespace engine {

namespace {

Messenger *&currentMessenger()
{
    static Messenger *messenger = nullptr;
    return messenger;
}

// Carries one reply to an awaiting coroutine.
class ReplyWaiter : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void replied(engine::MethodResponse response);
};

} // namespace

MethodResponse MethodResponse::success(QJsonValue value)
{
    return {Kind::Success, std::move(value), {}, {}};
}

MethodResponse MethodResponse::error(QString code, QString message)
{
    return {Kind::Error, {}, std::move(code), std::move(message)};
}

MethodResponse MethodResponse::notImplemented()
{
    return {};
}

Messenger::Messenger(QObject *parent)
    : QObject(parent)
{
    if (!currentMessenger())
        currentMessenger() = this;
}

Messenger::~Messenger()
{
    if (currentMessenger() == this)
        currentMessenger() = nullptr;
}

Messenger *Messenger::instance()
{
    if (!currentMessenger())
        currentMessenger() = new Messenger(qApp);
    return currentMessenger();
}

void Messenger::setMethodCallHandler(const QString &channel,
                                     QObject *context,
                                     MethodHandler handler)
{
    if (!handler) {
        m_handlers.remove(channel);
        return;
    }
    m_handlers.insert(channel, Entry{context, std::move(handler)});
}

void Messenger::removeMethodCallHandler(const QString &channel)
{
    m_handlers.remove(channel);
}

bool Messenger::hasHandler(const QString &channel) const
{
    const auto it = m_handlers.constFind(channel);
    return it != m_handlers.cend() && it->context;
}

void Messenger::invokeMethod(const QString &channel,
                             const QString &method,
                             const QJsonValue &arguments,
                             QObject *context,
                             std::function<void(const MethodResponse &)> onReply)
{
    QPointer<QObject> replyContext(context);
    auto deliver = [replyContext, hasContext = context != nullptr, onReply](MethodResponse r) {
        if (!onReply || (hasContext && !replyContext))
            return;
        QTimer::singleShot(
                0, replyContext ? replyContext.data() : qApp, [onReply, r] { onReply(r); });
    };
    QTimer::singleShot(0, this, [this, channel, call = MethodCall{method, arguments}, deliver] {
        const auto it = m_handlers.constFind(channel);
        if (it == m_handlers.cend() || !it->context) {
            deliver(MethodResponse::notImplemented());
            return;
        }
        // One reply per call, even if a handler answers twice.
        auto answered = std::make_shared<bool>(false);
        it->handler(call, [deliver, answered](MethodResponse r) {
            if (std::exchange(*answered, true))
                return;
            deliver(std::move(r));
        });
    });
}

QCoro::Task<MethodResponse> Messenger::call(QString channel, QString method, QJsonValue arguments)
{
    auto waiter = std::make_unique<ReplyWaiter>();
    QPointer<ReplyWaiter> target(waiter.get());
    invokeMethod(channel, method, arguments, waiter.get(), [target](const MethodResponse &r) {
        if (target)
            Q_EMIT target->replied(r);
    });
    const MethodResponse response = co_await qCoro(waiter.get(), &ReplyWaiter::replied);
    co_return response;
}

} // namespace engine

#include "messenger.moc"
