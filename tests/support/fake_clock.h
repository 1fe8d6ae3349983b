#pragma once

#include "shared/base/my_clock.h"

#include <QPointer>

#include <vector>

// A clock that stands still until the test moves it; moving it fires the timers that fall due,
// in order of their due time, with the clock set to each one's time.
class FakeClock final : public MyClock
{
public:
    explicit FakeClock(qint64 startMs = 1'700'000'000'000);
    ~FakeClock() override;

    qint64 nowMs() const override { return m_now; }
    void singleShot(qint64 ms, QObject *context, std::function<void()> fn) override;

    void advance(qint64 ms);
    void setNow(qint64 ms) { m_now = ms; }
    int pendingTimers() const;

private:
    struct Timer
    {
        qint64 due;
        quint64 order;
        QPointer<QObject> context;
        bool hadContext;
        std::function<void()> fn;
    };
    qint64 m_now;
    quint64 m_order = 0;
    std::vector<Timer> m_timers;
};
