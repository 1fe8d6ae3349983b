// The notification helper: what it asks the platform to show, where a tapped notification
// leads, and how it fetches a notification's picture.
#include "app/features/notifications/notification_helper.h"
#include "app/lupradin_application.h"
#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/run_task.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs the whole application with the test standing in for the platform. SetUp builds the window
// and answers the notifications channel, and the tests then read either calls, for what was asked
// of the platform, or nav, for where a tap led.
class NotificationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This must come before the first path is asked for, since it moves the standard locations
        // away from the real user's directories.
        QStandardPaths::setTestModeEnabled(true);
        // A picture left by an earlier run would break the later check that refused addresses
        // create no file.
        QFile::remove(NotificationHelper::pictureFilePath());
        app = std::make_unique<LupradinApplication>();
        root = app->createApplicationWithBlockProvider();
        root->resize(450, 700);
        nav = app->navigator();
        ASSERT_NE(nav, nullptr);
        // The platform side of the channel: records what it is asked to show.
        engine::Messenger::instance()->setMethodCallHandler(
                engine::channels::notifications,
                &context,
                [this](const engine::MethodCall &call, engine::MethodResult result) {
                    // Every call is kept in order with its arguments, so a test can look back at
                    // it after the task has ended.
                    calls.append(QJsonObject{{"method", call.method}, {"args", call.arguments}});
                    // The reply to initialize is an object with an available flag, while the other
                    // methods get a plain true.
                    if (call.method == "initialize")
                        result(engine::MethodResponse::success(QJsonObject{{"available", true}}));
                    else
                        result(engine::MethodResponse::success(true));
                });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it is taken off the channel before the fixture's
        // members are destroyed.
        engine::Messenger::instance()->removeMethodCallHandler(engine::channels::notifications);
        app.reset();
    }

    // Searches from the newest call backwards, because initialize and earlier show calls may be in
    // the list too. Without a show call the result is an empty object, whose fields read as empty
    // texts and zeros.
    QJsonObject lastShown() const
    {
        for (qsizetype i = calls.size() - 1; i >= 0; --i) {
            if (calls.at(i).toObject().value("method") == "show")
                return calls.at(i).toObject().value("args").toObject();
        }
        return {};
    }

    // Passed along with the handler and with the tap's reply callback as their context object.
    QObject context;
    QJsonArray calls;
    std::unique_ptr<LupradinApplication> app;
    QWidget *root = nullptr;
    MyNavigator *nav = nullptr;
};

TEST_F(NotificationTest, APayloadLeadsToItsRouteWithItsArguments)
{
    struct Case
    {
        const char *payload;
        const char *route;
        QVariant arguments;
    };
    // A payload is either a bare route or a JSON object with navigate_to and optional arguments.
    // Text arguments arrive as they are, and an object arrives as a map whose number 5 is expected
    // as the text "5".
    const Case cases[] = {
            {"/Stok/AnaSayfa", "/Stok/AnaSayfa", {}},
            {R"({"navigate_to": "/Chat", "arguments": "12"})", "/Chat", QStringLiteral("12")},
            {R"({"navigate_to": "/Transfer/Ambar", "arguments": {"ref": 5}})",
             "/Transfer/Ambar",
             QVariantMap{{"ref", "5"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.payload);
        NotificationHelper::notificationTapBackground(QString::fromUtf8(c.payload));
        ASSERT_EQ(nav->topRoute()->name(), QString::fromUtf8(c.route));
        EXPECT_EQ(nav->topRoute()->settings().arguments, c.arguments);
        // Takes the opened route off again, so the next case does not start on top of this one.
        nav->pop();
    }
}

TEST_F(NotificationTest, OnlyAGivenPayloadIsFollowedAndTheResponseWins)
{
    // The depth is compared rather than the route name, because opening the same route a second
    // time would leave the name unchanged.
    const int depth = nav->depth();
    NotificationHelper::notificationTapBackground(QString());
    EXPECT_EQ(nav->depth(), depth);
    // Both a payload and a response are given here with different routes, and the response's route
    // must be the one on top.
    NotificationHelper::notificationTapBackground(
            QStringLiteral("/Stok/AnaSayfa"),
            NotificationResponse{QStringLiteral("/Sayim/AnaSayfa")});
    EXPECT_EQ(nav->topRoute()->name(), "/Sayim/AnaSayfa");
}

TEST_F(NotificationTest, ShownWithACountedIdentityAndTappedBackIntoTheApp)
{
    ASSERT_TRUE(runTask(NotificationHelper::initializeNotifications()));
    EXPECT_TRUE(NotificationHelper::platformAvailable);
    EXPECT_FALSE(NotificationHelper::initialRoute.has_value());

    // The counter is static and goes on across tests in one process, so the check is relative to
    // its value here and not to a fixed number.
    const int before = NotificationHelper::notificationId;
    ASSERT_TRUE(runTask(NotificationHelper::showNotification(
            QStringLiteral("/Stok/AnaSayfa"), QStringLiteral("Başlık"), QStringLiteral("Metin"))));
    EXPECT_EQ(NotificationHelper::notificationId, before + 1);
    const QJsonObject shown = lastShown();
    EXPECT_EQ(shown.value("id").toInt(), before + 1);
    EXPECT_EQ(shown.value("title").toString(), "Başlık");
    EXPECT_EQ(shown.value("body").toString(), "Metin");
    EXPECT_EQ(shown.value("payload").toString(), "/Stok/AnaSayfa");

    // The platform reports the tap on the application's channel.
    bool answered = false;
    engine::Messenger::instance()->invokeMethod(
            engine::channels::notificationResponses,
            "tapped",
            QJsonObject{{"payload", shown.value("payload")}},
            &context,
            [&answered](const engine::MethodResponse &r) { answered = r.isSuccess(); });
    // The reply comes through a callback, so the event loop has to run until it arrives; only then
    // is the top route worth checking.
    ASSERT_TRUE(QTest::qWaitFor([&answered] { return answered; }));
    EXPECT_EQ(nav->topRoute()->name(), "/Stok/AnaSayfa");
}

TEST_F(NotificationTest, APlatformWithoutTheServiceShowsNothingAndStillStarts)
{
    engine::Messenger::instance()->removeMethodCallHandler(engine::channels::notifications);
    ASSERT_TRUE(runTask(NotificationHelper::initializeNotifications()));
    // The flag is static and may still be true from an earlier test, so a failed initialisation
    // has to write false and not just leave it alone.
    EXPECT_FALSE(NotificationHelper::platformAvailable);
    EXPECT_FALSE(NotificationHelper::initialRoute.has_value());
    // The task must still end in success although nobody is there to receive the show call.
    ASSERT_TRUE(runTask(NotificationHelper::showNotification(QStringLiteral("/Stok/AnaSayfa"))));
}

// A real, decodable image is needed, because the picture test loads the saved file with QImage.
QByteArray pngBytes()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST_F(NotificationTest, APictureComesOnlyOverHttpIntoOurOwnCacheFile)
{
    FakeErpServer server;
    ASSERT_TRUE(server.start());
    server.script("GetAsset/Images/p.png", FakeErpAnswer::raw(200, pngBytes(), "image/png"));

    // A user's file named in the address is neither read nor written.
    const QString userFile
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/small";
    // In test mode the documents directory may not exist yet, and opening the file for writing
    // does not create it.
    QDir().mkpath(QFileInfo(userFile).absolutePath());
    {
        QFile f(userFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kullanıcının dosyası");
    }
    // A local file, another scheme, a script address and a null text: each must end the task with
    // a value whose isOk is false, so refusal is a normal result and not a task that never
    // finishes.
    for (const QString &address : {QString("file://" + userFile),
                                   QStringLiteral("ftp://127.0.0.1/p.png"),
                                   QStringLiteral("javascript:alert(1)"),
                                   QString()}) {
        SCOPED_TRACE(address.toStdString());
        const auto refused = runTask(NotificationHelper::_downloadAndSaveFile(address));
        ASSERT_TRUE(refused.has_value());
        EXPECT_FALSE(refused->isOk);
    }
    EXPECT_FALSE(QFile::exists(NotificationHelper::pictureFilePath()));

    const QString payload
            = QStringLiteral(R"({"navigate_to": "/Stok/AnaSayfa", "imagePath": "%1"})")
                      .arg(server.baseUrl() + "GetAsset/Images/p.png");
    ASSERT_TRUE(runTask(NotificationHelper::showNotification(payload)));
    // The platform is handed the path of the local file and not the web address that stood in the
    // payload.
    const QString saved = lastShown().value("imagePath").toString();
    EXPECT_EQ(saved, NotificationHelper::pictureFilePath());
    EXPECT_TRUE(saved.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
    EXPECT_FALSE(QImage(saved).isNull());
    QFile f(userFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), "kullanıcının dosyası");

    // A failed fetch is logged and the notification still goes out, without a picture.
    server.script("GetAsset/Images/p.png", FakeErpAnswer::raw(404, "yok"));
    // The path is the same for each picture, so the one saved above would otherwise still be lying
    // there when the fetch fails.
    QFile::remove(saved);
    ASSERT_TRUE(runTask(NotificationHelper::showNotification(payload)));
    // toString gives an empty text for a missing key as well, so this holds whether imagePath is
    // sent empty or left out.
    EXPECT_EQ(lastShown().value("imagePath").toString(), "");
    EXPECT_EQ(lastShown().value("payload").toString(), payload);
}

} // namespace
