#pragma once

// Runs of whole programs for the cold-start and memory benchmarks: each run on a fresh home,
// timed from the start of the process to its "window shown" line.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace bench {

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A process environment with its own HOME and XDG folders inside home.
inline QProcessEnvironment freshHome(const QTemporaryDir &home, const QString &platform)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString root = home.path();
    env.insert(QStringLiteral("HOME"), root);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lupradin.host.info=true"));
    // No sound is played, but nothing may wait on an audio server either.
    env.insert(QStringLiteral("GST_PLUGIN_FEATURE_RANK"), QStringLiteral("pulsesink:NONE"));
    return env;
}

// Starts program and waits for its "window shown" line: the milliseconds it took, nothing
// when it did not come within 60 s. The process is left running in process.
inline std::optional<double> startUntilShown(QProcess &process,
                                             const QString &program,
                                             const QStringList &arguments)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    QByteArray seen;
    while (timer.elapsed() < 60'000) {
        if (!process.waitForReadyRead(1000) && process.state() == QProcess::NotRunning)
            return std::nullopt;
        seen += process.readAll();
        if (seen.contains("window shown"))
            return double(timer.nsecsElapsed()) / 1e6;
    }
    return std::nullopt;
}

inline void stop(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(2000);
    }
}

// VmRSS and VmHWM of a process in MB.
struct Memory
{
    double rss = 0;
    double hwm = 0;
};

inline Memory memoryOf(qint64 pid)
{
    Memory memory;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return memory;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts[0] == "VmRSS:")
            memory.rss = parts[1].toDouble() / 1024;
        else if (parts[0] == "VmHWM:")
            memory.hwm = parts[1].toDouble() / 1024;
    }
    return memory;
}

} // namespace bench
