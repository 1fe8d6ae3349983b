#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

struct MyLoopOptions
{
    // Above 0: continue a loop at this pass instead of starting it.
    int currentIndex = 0;
    // Start of the previous pass (milliseconds since the epoch), when continuing.
    std::optional<qint64> lastTime;
    // The loop's identity; a new UUID when empty.
    QString internalGuid;
};

// Named, repeating loops that run on the UI thread and stop by name, and a guard that runs a
// named job at most once per second. All timing goes through MyClock.
class MyLoop
{
public:
    // (owner, pass number, loop name, loop identity). A loop started with an owner ends once
    // the owner is gone.
    using Action = std::function<QCoro::Task<>(QObject *, int, QString, QString)>;
    using Condition = std::function<QCoro::Task<bool>(QObject *, int, QString, QString)>;

    // Runs until `condition` gives false, the name is stopped, or a newer loop takes the name.
    // Each pass asks the condition, waits `intervalMs`, then runs the action unless the
    // previous pass started less than 1000 ms before this one.
    static QCoro::Task<> infiniteLoopWithInterval(QString name,
                                                  QPointer<QObject> owner,
                                                  qint64 intervalMs,
                                                  Action action,
                                                  Condition condition,
                                                  MyLoopOptions options = {});
    static bool hasLoop(const QString &name);
    // Takes effect at the loop's next pass.
    static void stop(const QString &name);

    // Starts `job` unless the same name started one 1000 ms ago or less (then logs the skip).
    static void runIfMinElapsed(const QString &name, const std::function<void()> &job);

    // For tests: forgets every loop and every run time.
    static void resetForTests();

private:
    static QStringList s_guids;
    static QHash<QString, QString> s_intGuids;
    static QHash<QString, qint64> s_lastRunMap;
    static QHash<QString, qint64> s_lastRunCompletedMap;
};
