#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString buildDir = QStringLiteral(LUPRADIN_BUILD_DIR);

QProcessEnvironment offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// Reads standard error until `needle` shows up or the program ends.
bool waitForStderr(QProcess &process, const QString &needle, QString &seen)
{
    for (;;) {
        seen += QString::fromUtf8(process.readAllStandardError());
        if (seen.contains(needle))
            return true;
        if (process.state() == QProcess::NotRunning || !process.waitForReadyRead(30000))
            return seen.contains(needle);
    }
}

// Starts the program, checks that it loaded the application and showed its window, then
// asks it to end with `signalNumber`.
void runAndTerminate(int signalNumber)
{
    QProcess process;
    process.setProcessEnvironment(offscreen());
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setReadChannel(QProcess::StandardError);
    // Started from elsewhere: the data folder is found beside the program, not here.
    process.setWorkingDirectory(QDir::tempPath());
    process.start(buildDir + QStringLiteral("/lupradin"), {QStringLiteral("--some-argument")});
    ASSERT_TRUE(process.waitForStarted(30000));

    QString err;
    // The application sets the window to its own size before the first frame shows it.
    ASSERT_TRUE(waitForStderr(process, QStringLiteral("window shown 450x700"), err))
            << qPrintable(err);

    QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromUtf8(maps.readAll());
    EXPECT_TRUE(mapped.contains(QDir(buildDir).absoluteFilePath(QStringLiteral("data/app.so"))));

    ::kill(pid_t(process.processId()), signalNumber);
    ASSERT_TRUE(process.waitForFinished(30000));
    err += QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << qPrintable(err);
    EXPECT_EQ(process.exitCode(), 0) << qPrintable(err);
    EXPECT_TRUE(err.contains(QStringLiteral("closing the window"))) << qPrintable(err);
}

// Runs the program on `home` until its window shows, ends it, and gives its standard error.
QString runOnHome(const QString &home)
{
    QProcessEnvironment env = offscreen();
    env.insert(QStringLiteral("HOME"), home);
    for (const char *variable :
         {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        env.remove(QString::fromLatin1(variable));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setReadChannel(QProcess::StandardError);
    process.start(buildDir + QStringLiteral("/lupradin"), {});
    if (!process.waitForStarted(30000))
        return QStringLiteral("<not started>");
    QString err;
    // The server choice is the page of a store without a server; the flags are read by then.
    waitForStderr(process, QStringLiteral("redirectToPage => /ApiUrlView"), err);
    ::kill(pid_t(process.processId()), SIGTERM);
    process.waitForFinished(30000);
    return err + QString::fromUtf8(process.readAllStandardError());
}

QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

} // namespace

// The program keeps its store in the user's config folder although it sets no organisation
// name, reads it at the next start, writes nothing else outside its cache, and says nothing
// of ours on standard error.
TEST(LupradinProcess, KeepsItsStoreUnderTheConfigFolderAndStartsQuietly)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    {
        QSettings store(home.filePath(QStringLiteral(".config/lupradin/lupradin.ini")),
                        QSettings::IniFormat);
        store.setValue(QStringLiteral("rawKeboardListener"), QStringLiteral("true"));
    }
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        const QString err = runOnHome(home.path());
        EXPECT_TRUE(
                err.contains(QStringLiteral("AppLocalData.getValue => rawKeboardListener as true")))
                << qPrintable(err);
        for (const char *fault : {"local store unavailable",
                                  "AA_ShareOpenGLContexts",
                                  "QObject::connect",
                                  "Warning",
                                  "Error"})
            EXPECT_FALSE(err.contains(QLatin1String(fault))) << fault << "\n" << qPrintable(err);
    }
    for (const QString &file : filesUnder(home.path())) {
        EXPECT_TRUE(file == QLatin1String(".config/lupradin/lupradin.ini")
                    || file.startsWith(QLatin1String(".cache/lupradin/")))
                << qPrintable(file);
    }
}

TEST(LupradinProcess, LoadsTheApplicationShowsTheWindowAndEndsCleanlyOnTerminate)
{
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber == SIGTERM ? "SIGTERM" : "SIGINT");
        runAndTerminate(signalNumber);
    }
}

TEST(LupradinProcess, MissingApplicationLibraryEndsWithExitCodeOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString &file :
         {QStringLiteral("lupradin"), QStringLiteral("liblupradin_engine.so")})
        ASSERT_TRUE(QFile::copy(buildDir + QLatin1Char('/') + file, dir.filePath(file)))
                << qPrintable(file);
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("data/assets")));

    QProcess process;
    process.setProcessEnvironment(offscreen());
    process.start(dir.filePath(QStringLiteral("lupradin")), {});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1) << qPrintable(err);
    EXPECT_TRUE(err.contains(QStringLiteral("application library not found: ")
                             + dir.filePath(QStringLiteral("data/app.so"))))
            << qPrintable(err);
    EXPECT_FALSE(err.contains(QStringLiteral("window shown")));
}
