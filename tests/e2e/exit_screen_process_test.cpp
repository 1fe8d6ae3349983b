// "Programı Kapat" on the exit screen ends a real application process with exit code 0 and
// leaves the stored session as it was.
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Writes a settings file with a stored login, runs a child process against it until it ends, and
// then checks the exit status and that the login is still in the file.
TEST(ExitScreenProcess, CloseEndsTheProcessWithCodeZeroWithoutSigningOut)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString settingsFile = dir.filePath(QStringLiteral("lupradin.ini"));
    const QString loginData = QStringLiteral(R"({"userName":"ali","userRef":7})");
    {
        // The block ends the writer before the child process opens the same file.
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue(QStringLiteral("login_data"), loginData);
        settings.sync();
    }

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform needs no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LUPRADIN_BUILD_DIR "/exit_screen_program"),
                  {settingsFile, QStringLiteral("Programı Kapat")});
    ASSERT_TRUE(process.waitForStarted(30'000));
    ASSERT_TRUE(process.waitForFinished(60'000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << qPrintable(err);
    EXPECT_EQ(process.exitCode(), 0) << qPrintable(err);
    // Exit code 0 alone would also fit a program that ended before it reached the button; this
    // text on stderr rules that out.
    EXPECT_TRUE(err.contains(QStringLiteral("pressing Programı Kapat"))) << qPrintable(err);

    QSettings after(settingsFile, QSettings::IniFormat);
    EXPECT_EQ(after.value(QStringLiteral("login_data")).toString(), loginData);
}
