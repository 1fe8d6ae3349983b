/*
 * Lets messages through one at a time and puts off those that come too soon. Every path, whether
 * direct, retried, delayed or from a list, ends in submit, and later brings a message back to it
 * after a wait. The shared state is m_lastTime and m_pending: a message that gets through sets the
 * first and lowers the second, down to 0 at the least.
 */
#include "shared/ui/feedback/snack_bar_scheduler.h"

#include "shared/base/my_clock.h"

#include <cmath>

SnackBarScheduler::SnackBarScheduler(Display display, Sound sound, Mounted mounted, QObject *parent)
    : QObject(parent)
    , m_display(std::move(display))
    , m_sound(std::move(sound))
    , m_mounted(std::move(mounted))
    // So that the first message is never held back.
    , m_lastTime(MyClock::now() - 100'000)
{}

void SnackBarScheduler::later(
        qint64 ms, QWidget *context, QString text, MessageTypes type, SnackBarOptions options)
{
    QPointer<QWidget> ctx(context);
    MyClock::after(ms, this, [this, ctx, text = std::move(text), type, options] {
        // A context that has gone meanwhile makes the try show nothing.
        submit(ctx && m_mounted(ctx) ? ctx.data() : nullptr, text, type, options);
    });
}

void SnackBarScheduler::submit(QWidget *context,
                               QString text,
                               MessageTypes type,
                               SnackBarOptions options)
{
    if (!context || !m_mounted(context))
        return;

    const qint64 now = MyClock::now();
    if (now - m_lastTime < 1500) {
        // With none waiting the retry comes after 2000 ms, with one after 3500, with two after
        // 5000. A retry that is again too early is held back and counted anew.
        const int n = m_pending;
        m_pending = n + 1;
        // The retry keeps the display time and the sound, so a held-back card looks the same.
        later(qint64(n) * 1500 + 2000, context, std::move(text), type, options);
        return;
    }
    m_pending = m_pending >= 2 ? m_pending - 1 : 0;
    m_lastTime = now;

    const int displayMs = qMax(1000, options.durationInMs);
    if (options.delay && *options.delay > 0) {
        SnackBarOptions next = options;
        // Cleared before the message comes back, or it would be put off again on every pass. The
        // second pass meets the throttle too, measured against the time stored above.
        next.delay = 0.0;
        later(qint64(std::llround(*options.delay * 1000.0)), context, std::move(text), type, next);
        return;
    }
    if (options.playSound && m_sound)
        m_sound(type, 1000);
    Request request{context, std::move(text), type, options};
    if (m_display)
        m_display(request, displayMs);
}

void SnackBarScheduler::submitList(QWidget *context,
                                   std::vector<std::pair<QString, MessageTypes>> messages,
                                   SnackBarListOptions options)
{
    if (!context)
        return;
    for (size_t i = 0; i < messages.size(); ++i) {
        SnackBarOptions one;
        one.playSound = options.playSound;
        one.topMargin = options.topMargin;
        // Offers are 1000 ms apart, closer than the 1500 submit asks for. If message 0 is shown at
        // 2000 ms and nothing else waits, message 1, offered at 3000, is held back to 5000.
        later(qint64(i) * 1000 + 2000, context, messages[i].first, messages[i].second, one);
    }
}
