/*
 * Makes itself the MyClock instance for its lifetime and holds scheduled callbacks in a list until
 * advance() moves the time up to them.
 */
#include "tests/support/fake_clock.h"

#include <QCoreApplication>

#include <algorithm>

FakeClock::FakeClock(qint64 startMs)
    : m_now(startMs)
{
    MyClock::setInstance(this);
}

FakeClock::~FakeClock()
{
    MyClock::setInstance(nullptr);
}

void FakeClock::singleShot(qint64 ms, QObject *context, std::function<void()> fn)
{
    // A negative delay counts as 0. hadContext tells a timer made without a context, which fires,
    // from one whose context has died, which is dropped unfired.
    m_timers.push_back(
            {m_now + qMax<qint64>(0, ms), m_order++, context, context != nullptr, std::move(fn)});
}

void FakeClock::advance(qint64 ms)
{
    const qint64 target = m_now + ms;
    for (;;) {
        auto next = std::min_element(
                m_timers.begin(), m_timers.end(), [](const Timer &a, const Timer &b) {
                    return a.due != b.due ? a.due < b.due : a.order < b.order;
                });
        if (next == m_timers.end() || next->due > target)
            break;
        // Taken out of the list before it runs, since the callback may add timers and so
        // invalidate the iterator.
        Timer timer = std::move(*next);
        m_timers.erase(next);
        m_now = timer.due;
        if (!timer.hadContext || timer.context)
            timer.fn();
        // Let queued work that the timer started (replies, coroutine steps) run at this time.
        QCoreApplication::processEvents();
    }
    m_now = target;
}

int FakeClock::pendingTimers() const
{
    return int(std::count_if(m_timers.begin(), m_timers.end(), [](const Timer &t) {
        return !t.hadContext || t.context;
    }));
}
