/*
 * Checks the logging, sound and browser helpers of UtilForApp by what they leave behind: log
 * lines, stored values and calls on the messenger. LogCapture swaps in a Qt message handler for
 * its lifetime and gathers the lines of one log category, so a test creates it before the call
 * under test and reads lines() afterwards. Helpers that return tasks are run to their end with
 * QCoro::waitFor. The browser tests replace or remove the handler on the launcher channel, and the
 * vibration test clears the shared value store before it looks for a key.
 */
#include "shared/base/util_for_app.h"

#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"

#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

namespace {

// Collects what reaches the developer log while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        // The list is static and outlives a capture, so it is emptied here; otherwise lines of an
        // earlier capture would count in the next test.
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    // Puts back the handler that was active before, so captures must end in the reverse order of
    // their creation.
    ~LogCapture() { qInstallMessageHandler(m_previous); }

    static QStringList lines() { return s_lines; }

private:
    // Qt takes a plain function pointer here, which is why this method and the list it fills are
    // static. Messages of other categories are dropped and not passed to the previous handler, so
    // they stay invisible while a capture lives.
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        if (QLatin1String(context.category) == QLatin1String("lupradin.app"))
            s_lines.append(message);
    }

    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

// The escape character that opens an ANSI terminal colour sequence; the tests append the rest,
// such as [31m for red.
const QString esc = QStringLiteral("\x1b");

} // namespace

TEST(UtilForAppLog, LinesColoursAndLevels)
{
    struct Case
    {
        const char *what;
        std::function<void()> call;
        QStringList expected;
    };
    const QString red = esc + QStringLiteral("[31m"), reset = esc + QStringLiteral("[0m");
    // Expected lines are compared as a whole list, so an extra, missing or reordered line fails
    // the case. An empty list means that nothing may be written.
    const Case cases[] = {
            {"plain",
             [] { UtilForApp::log(QStringLiteral("Merhaba")); },
             {QStringLiteral("Merhaba")}},
            {"level 0 writes",
             [] { UtilForApp::log(QStringLiteral("sıfır"), {.level = 0}); },
             {QStringLiteral("sıfır")}},
            {"level -1 writes nothing",
             [] {
                 // A colour and a log type are set on purpose: a negative level must silence the
                 // head and foot lines as well as the text.
                 UtilForApp::log(
                         QStringLiteral("x"),
                         {.color = SimpleColors::red, .level = -1, .logType = QStringLiteral("T")});
             },
             {}},
            {"head, text and foot",
             [] { UtilForApp::log(QStringLiteral("gövde"), {.logType = QStringLiteral("HTTP")}); },
             {QStringLiteral("===============  HTTP  ==============="),
              QStringLiteral("gövde"),
              QStringLiteral("===============  END OF HTTP  ===============")}},
            {"red wraps every line",
             [] {
                 // The reset code closes each of the three lines, so the colour doesn't run on
                 // into whatever the terminal prints next.
                 UtilForApp::log(QStringLiteral("kırmızı"),
                                 {.color = SimpleColors::red, .logType = QStringLiteral("X")});
             },
             {red + QStringLiteral("===============  X  ===============") + reset,
              red + QStringLiteral("kırmızı") + reset,
              red + QStringLiteral("===============  END OF X  ===============") + reset}},
            {"error",
             [] { UtilForApp::error(QStringLiteral("hata")); },
             {QStringLiteral("===============  ERROR  ==============="),
              QStringLiteral("hata"),
              QStringLiteral("===============  END OF ERROR  ===============")}},
    };
    for (const auto &c : cases) {
        // Created inside the loop so that every case starts with an empty list.
        LogCapture capture;
        c.call();
        EXPECT_EQ(capture.lines(), c.expected) << c.what;
    }
}

TEST(UtilForAppLog, CatchedErrorIsThreePlainLines)
{
    LogCapture capture;
    UtilForApp::logCatchedError(QStringLiteral("boom"));
    const QStringList lines = capture.lines();
    // Stops the test here on a wrong count, since the checks below index the list directly.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QString(44, QLatin1Char('-')));
    // Only the shape of the time stamp is checked, day.month.year and then the time, because the
    // moment of the call isn't fixed. The anchors rule out colour codes around the line.
    EXPECT_TRUE(QRegularExpression(
                        QStringLiteral(R"(^TRY CATCHED ERROR @ \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)"))
                        .match(lines[1])
                        .hasMatch())
            << qPrintable(lines[1]);
    EXPECT_EQ(lines[2], QStringLiteral("boom"));
}

TEST(SimpleColors, CodesAndNames)
{
    // Light colours use the ANSI codes from 90 up and the basic ones those from 30 up, so
    // lightGray gives 90 where black gives 30.
    EXPECT_EQ(SimpleColorsCodes::code(SimpleColors::lightGray), esc + QStringLiteral("[90m"));
    EXPECT_EQ(SimpleColorsCodes::code(SimpleColors::lightWhite), esc + QStringLiteral("[97m"));
    EXPECT_EQ(SimpleColorsCodes::code(SimpleColors::black), esc + QStringLiteral("[30m"));
    EXPECT_EQ(SimpleColorsCodes::name(SimpleColors::lightWhite),
              QStringLiteral("SimpleColors.lightWhite"));
}

TEST(UtilForAppSound, AssetByMessageType)
{
    EXPECT_EQ(UtilForApp::soundAssetFor(MessageTypes::info),
              QStringLiteral("sounds/info_sound.mp3"));
    EXPECT_EQ(UtilForApp::soundAssetFor(MessageTypes::warning),
              QStringLiteral("sounds/warning_sound.mp3"));
    EXPECT_EQ(UtilForApp::soundAssetFor(MessageTypes::success),
              QStringLiteral("sounds/success_sound.mp3"));
    EXPECT_EQ(UtilForApp::soundAssetFor(MessageTypes::error),
              QStringLiteral("sounds/error_sound.mp3"));
    // A number cast to the enum still gets a sound: 42 falls back to the error asset instead of an
    // empty path.
    EXPECT_EQ(UtilForApp::soundAssetFor(static_cast<MessageTypes>(42)),
              QStringLiteral("sounds/error_sound.mp3"));
}

TEST(UtilForAppSound, AFailedSoundIsLoggedAndTheCallGoesOn)
{
    QTemporaryDir dir;
    const QString corrupt = dir.filePath(QStringLiteral("bozuk.mp3"));
    QFile file(corrupt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 4096 equal letters hold no MP3 data, so the file exists and opens but can't be decoded.
    file.write(QByteArray(4096, 'x'));
    // Closing flushes the bytes to disk before the player opens the same path.
    file.close();

    // A missing asset fails before playing; a corrupt one when the player reads it.
    for (const QString &asset : {QStringLiteral("sounds/yok.mp3"), corrupt}) {
        // In place before the call, because the missing asset can be logged while playAsset still
        // runs.
        LogCapture capture;
        const bool started = QCoro::waitFor(UtilForApp::playAsset(asset));
        // Only the missing asset has a fixed result. For the corrupt file the error may come after
        // playback was started, so its result isn't checked; the wait below keeps the event loop
        // running until a line arrives, for ten seconds at most.
        if (asset.startsWith(QLatin1String("sounds/"))) {
            EXPECT_FALSE(started);
        }
        (void)QTest::qWaitFor([&capture] { return !capture.lines().isEmpty(); }, 10000);
        const QStringList lines = capture.lines();
        // A timeout of the wait shows up here, as its own result is discarded. More than three
        // lines are accepted.
        ASSERT_GE(lines.size(), 3) << qPrintable(lines.join(QLatin1Char('\n')));
        EXPECT_EQ(lines[0], QStringLiteral("===============  playSound  ==============="));
        const QString head = QStringLiteral("Ses çalma hatası (") + asset + QStringLiteral("): ");
        EXPECT_TRUE(lines[1].startsWith(head)) << qPrintable(lines[1]);
        // The line must be longer than its fixed head, so a failure logged without a reason fails
        // the test.
        EXPECT_GT(lines[1].size(), head.size());
    }
}

TEST(UtilForAppSound, AnAssetSoundPlaysThroughItsLateModule)
{
    LogCapture capture;
    EXPECT_TRUE(QCoro::waitFor(UtilForApp::playAsset(QStringLiteral("sounds/info_sound.mp3"))))
            << qPrintable(capture.lines().join(QLatin1Char('\n')));
    // On Linux this file lists the libraries mapped into the process, so finding the name in it
    // shows that the multimedia module is loaded once the sound was started.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(maps.readAll().contains("libQt6Multimedia"));
}

TEST(UtilForAppSound, VibrationOnlyAsksForTheVibratorWhenWanted)
{
    // An answer left by an earlier test would make the first check fail, so the store starts
    // empty.
    UtilForApp::values().clear();
    QCoro::waitFor(UtilForApp::playSound(MessageTypes::info, 0));
    EXPECT_FALSE(UtilForApp::values().contains("hasVibrator"));
    // With 0 as second argument the key stayed absent; with 1000 the vibrator is asked for and the
    // answer, false here, is stored under hasVibrator.
    QCoro::waitFor(UtilForApp::playSound(MessageTypes::success, 1000));
    ASSERT_TRUE(UtilForApp::values().contains("hasVibrator"));
    EXPECT_EQ(UtilForApp::values().at("hasVibrator"), JsonValue(false));

    // A stored answer is used instead of asking again, and the text "true" counts as the boolean.
    // Once the store is cleared, the answer is false again.
    UtilForApp::values()["hasVibrator"] = "true";
    EXPECT_TRUE(QCoro::waitFor(UtilForApp::hasVibrator()));
    UtilForApp::values().clear();
    EXPECT_FALSE(QCoro::waitFor(UtilForApp::hasVibrator()));
    EXPECT_TRUE(QCoro::waitFor(UtilForApp::hasSound()));
}

TEST(UtilForAppBrowser, OnlyWebMailAndPhoneAddressesReachTheOpener)
{
    QObject owner;
    QStringList launched;
    // Stands in for the real opener: it records the address and answers true, so no browser starts
    // during the test.
    engine::Messenger::instance()->setMethodCallHandler(
            engine::channels::urlLauncher,
            &owner,
            [&launched](const engine::MethodCall &call, engine::MethodResult result) {
                EXPECT_EQ(call.method, QStringLiteral("launch"));
                launched.append(call.arguments.toObject().value(QStringLiteral("url")).toString());
                result(engine::MethodResponse::success(true));
            });
    struct Case
    {
        const char *url;
        const char *opened; // nullptr: refused
    };
    const Case cases[] = {
            {"https://example.com/a?b=c", "https://example.com/a?b=c"},
            {"http://10.0.0.5:8080/", "http://10.0.0.5:8080/"},
            {"HTTPS://Example.com/indir", "https://example.com/indir"},
            {"mailto:destek@example.com", "mailto:destek@example.com"},
            {"tel:+905551112233", "tel:+905551112233"},
            {"file:///etc/passwd", nullptr},
            {"javascript:alert(1)", nullptr},
            {"ftp://example.com/x", nullptr},
            {"http:///yol", nullptr},
            {"example.com", nullptr},
            {"", nullptr},
            {"mailto:", nullptr},
            {"tel", nullptr},
    };
    for (const auto &c : cases) {
        // The handler keeps appending to the same list, so it is emptied for each address.
        launched.clear();
        LogCapture capture;
        const bool handed = QCoro::waitFor(UtilForApp::urlOnBrowser(QString::fromUtf8(c.url)));
        if (c.opened) {
            EXPECT_TRUE(handed) << c.url;
            EXPECT_EQ(launched, QStringList{QString::fromUtf8(c.opened)}) << c.url;
            EXPECT_TRUE(capture.lines().isEmpty()) << c.url;
        } else {
            EXPECT_FALSE(handed) << c.url;
            EXPECT_TRUE(launched.isEmpty()) << c.url;
            // A refusal leaves a head, a text and a foot line; the count is asserted before the
            // first of them is read.
            ASSERT_EQ(capture.lines().size(), 3) << c.url;
            EXPECT_EQ(capture.lines()[0],
                      QStringLiteral("===============  urlOnBrowser  ==============="))
                    << c.url;
        }
    }
    // The handler holds a reference to the local list, so it has to be gone before the list is.
    engine::Messenger::instance()->removeMethodCallHandler(engine::channels::urlLauncher);
}

TEST(UtilForAppBrowser, AnUnservedOpenerChangesNothing)
{
    // With nobody serving the channel the result is still true: it tells that the address was
    // accepted and handed on, not that something opened it.
    engine::Messenger::instance()->removeMethodCallHandler(engine::channels::urlLauncher);
    EXPECT_TRUE(QCoro::waitFor(UtilForApp::urlOnBrowser(QStringLiteral("https://example.com"))));
}
