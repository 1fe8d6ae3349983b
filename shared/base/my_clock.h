#pragma once

#include <QObject>
#include <QtGlobal>

#include <qcoro/qcorotask.h>

#include <functional>

// The one seam through which timing logic reads the time and starts its timers, so that
// tests can move time forward instead of waiting.
class MyClock
{
public:
    virtual ~MyClock() = default;

    // Milliseconds since the epoch.
    virtual qint64 nowMs() const = 0;
    // Runs `fn` once after `ms`, unless `context` is gone by then.
    virtual void singleShot(qint64 ms, QObject *context, std::function<void()> fn) = 0;

    static MyClock &instance();
    // Tests install a fake; nullptr restores the system clock.
    static void setInstance(MyClock *clock);

    static qint64 now() { return instance().nowMs(); }
    static void after(qint64 ms, QObject *context, std::function<void()> fn)
    {
        instance().singleShot(ms, context, std::move(fn));
    }
    // Resumes after `ms` on the UI thread. The caller checks its own guards afterwards.
    static QCoro::Task<> delay(qint64 ms);
};

class SystemClock final : public MyClock
{
public:
    qint64 nowMs() const override;
    void singleShot(qint64 ms, QObject *context, std::function<void()> fn) override;
};
