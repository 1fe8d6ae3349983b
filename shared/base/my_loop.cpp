/*
 * Runs named loops as coroutines and limits how often a named job runs, using static tables shared
 * by all callers. s_guids lists the names that may go on, and s_intGuids tells which loop identity
 * holds each name. stop() only takes the name off the list, while a newer loop overwrites the
 * identity, so a running loop checks both as it goes round.
 */
#include "shared/base/my_loop.h"

#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"

#include <QUuid>

Q_LOGGING_CATEGORY(lcMyLoop, "lupradin.loop")

QStringList MyLoop::s_guids;
QHash<QString, QString> MyLoop::s_intGuids;
QHash<QString, qint64> MyLoop::s_lastRunMap;
QHash<QString, qint64> MyLoop::s_lastRunCompletedMap;

QCoro::Task<> MyLoop::infiniteLoopWithInterval(QString name,
                                               QPointer<QObject> owner,
                                               qint64 intervalMs,
                                               Action action,
                                               Condition condition,
                                               MyLoopOptions options)
{
    const QString identity = options.internalGuid.isEmpty()
                                     ? QUuid::createUuid().toString(QUuid::WithoutBraces)
                                     : options.internalGuid;
    int currentIndex = options.currentIndex;
    std::optional<qint64> lastTime = options.lastTime;
    // A loop given an owner ends with it: its functions are not called with a dead owner.
    const bool hadOwner = !owner.isNull();
    // Passes follow each other in this one coroutine rather than by recursion, so a long-lived
    // loop does not pile up frames.
    for (;;) {
        // Only a fresh start registers the name and takes it over from an older loop. A later
        // pass, or a loop continued with an index above 0, goes on only while the name is listed.
        if (currentIndex <= 0) {
            s_intGuids.insert(name, identity);
            if (!s_guids.contains(name))
                s_guids.append(name);
        } else if (!s_guids.contains(name)) {
            co_return;
        }
        const int pass = currentIndex + 1;
        if (hadOwner && !owner)
            co_return;

        // Stays false when there is no condition or it throws, so either case ends the loop.
        bool goOn = false;
        try {
            if (condition)
                goOn = co_await condition(owner.data(), pass, name, identity);
        } catch (...) {
            AppErrorHandler::report(QStringLiteral("loop ") + name, std::current_exception());
        }
        const qint64 now = MyClock::now();
        // -1 means no previous pass. The floor of 0 keeps a clock that was set back from being
        // read as that mark.
        const qint64 sincePrevious = lastTime ? qMax<qint64>(0, now - *lastTime) : -1;
        if (!goOn)
            co_return;

        co_await MyClock::delay(intervalMs);
        if (hadOwner && !owner)
            co_return;
        // If pass 2 starts 300 ms after pass 1, its action is skipped. The identity is read again
        // because a newer loop may have taken the name during the wait.
        if ((sincePrevious == -1 || sincePrevious >= 1000) && s_intGuids.value(name) == identity
            && action) {
            try {
                co_await action(owner.data(), pass, name, identity);
            } catch (...) {
                AppErrorHandler::report(QStringLiteral("loop ") + name, std::current_exception());
            }
        }
        if (s_intGuids.value(name) != identity)
            co_return;
        currentIndex = pass;
        lastTime = now;
    }
}

bool MyLoop::hasLoop(const QString &name)
{
    return s_guids.contains(name);
}

void MyLoop::stop(const QString &name)
{
    if (!name.isEmpty())
        s_guids.removeAll(name);
}

void MyLoop::runIfMinElapsed(const QString &name, const std::function<void()> &job)
{
    const auto last = s_lastRunMap.constFind(name);
    if (last != s_lastRunMap.constEnd()) {
        const double seconds = double(MyClock::now() - *last) / 1000.0;
        // A stamp of 5000 skips a call at 6000 (1.0 s) and lets one at 6001 run.
        if (seconds <= 1.0) {
            UtilForApp::log(QStringLiteral("Skipping since elapsed time is : ")
                                    + QString::number(seconds) + QStringLiteral(" => ") + name,
                            {.category = &lcMyLoop()});
            return;
        }
    }
    s_lastRunMap.insert(name, MyClock::now());
    if (job)
        AppErrorHandler::guard(QStringLiteral("runIfMinElapsed ") + name, job);
    // Stamped again so that the second counts from the job's end; the stamp before the job covers
    // calls made while it runs.
    s_lastRunMap.insert(name, MyClock::now());
    s_lastRunCompletedMap.insert(name, MyClock::now());
}

void MyLoop::resetForTests()
{
    s_guids.clear();
    s_intGuids.clear();
    s_lastRunMap.clear();
    s_lastRunCompletedMap.clear();
}
