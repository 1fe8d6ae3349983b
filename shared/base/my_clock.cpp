/*
 * Routes time reading and timers through an installed clock, or the system clock when there is
 * none, and builds an awaitable delay on top.
 */
#include "shared/base/my_clock.h"

#include <QDateTime>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <memory>

namespace {

MyClock *g_clock = nullptr;

// Q_OBJECT in a source file is why my_clock.moc is included at the end.
class DelayToken : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void fired();
};

} // namespace

MyClock &MyClock::instance()
{
    static SystemClock system;
    return g_clock ? *g_clock : system;
}

void MyClock::setInstance(MyClock *clock)
{
    // Only the pointer is kept: the clock must outlive its use here and be uninstalled before it
    // is destroyed.
    g_clock = clock;
}

QCoro::Task<> MyClock::delay(qint64 ms)
{
    auto token = std::make_unique<DelayToken>();
    DelayToken *raw = token.get();
    // The callback must come from a later event-loop turn, as QTimer's does even for 0 ms. A clock
    // calling it at once would emit before the co_await listens, and the coroutine would never
    // resume.
    after(ms, raw, [raw] { Q_EMIT raw->fired(); });
    co_await qCoro(raw, &DelayToken::fired);
}

qint64 SystemClock::nowMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

void SystemClock::singleShot(qint64 ms, QObject *context, std::function<void()> fn)
{
    QTimer::singleShot(std::chrono::milliseconds(qMax<qint64>(0, ms)),
                       context,
                       [fn = std::move(fn)] { fn(); });
}

#include "my_clock.moc"
