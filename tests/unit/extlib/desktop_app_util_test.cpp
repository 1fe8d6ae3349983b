/*
 * Runs the desktop start-up helpers and the barcode helper as coroutines and turns the event loop
 * until each has finished. The window helper sends its calls over the window_manager channel of
 * the shared messenger; one test answers them with a recording handler, the next leaves the
 * channel unserved. Messenger, pixmap cache and picture clearer outlive a single test, so the
 * first test removes its handler and its clearer, and the second needs the handler gone.
 */
#include "engine/messenger.h"
#include "shared/extlib/desktop_app_util.h"
#include "shared/extlib/my_barcode_util.h"
#include "shared/extlib/my_http_overrides.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_navigator.h"

#include <QJsonObject>
#include <QPixmap>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The task starts at once and gets up to two seconds; an empty result means it did not finish. The
// lambda takes the task and the target as parameters because those are kept in the coroutine
// frame, while captures would vanish with the temporary lambda.
template<typename T>
std::optional<T> await(QCoro::Task<T> task)
{
    std::optional<T> out;
    auto runner = [](QCoro::Task<T> t, std::optional<T> *o) -> QCoro::Task<> {
        *o = co_await std::move(t);
    }(std::move(task), &out);
    (void)QTest::qWaitFor([&out] { return out.has_value(); }, 2000);
    return out;
}

TEST(DesktopAppUtil, SetsTheWindowThroughItsChannelAndEmptiesPictureCaches)
{
    QObject server;
    QStringList calls;
    QJsonObject size;
    QString title;
    engine::Messenger::instance()->setMethodCallHandler(
            QStringLiteral("window_manager"),
            &server,
            [&](const engine::MethodCall &call, engine::MethodResult result) {
                calls << call.method;
                if (call.method == QLatin1String("setSize"))
                    size = call.arguments.toObject();
                if (call.method == QLatin1String("setTitle"))
                    title = call.arguments.toObject().value(QLatin1String("title")).toString();
                result(engine::MethodResponse::success());
            });
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    // Put in beforehand so that its absence later shows that the cache was emptied.
    QPixmapCache::insert(QStringLiteral("eski"), picture);
    int downloadedCleared = 0;
    DesktopAppUtil::setDownloadedPicturesClearer([&downloadedCleared] { ++downloadedCleared; });

    EXPECT_EQ(await(DesktopAppUtil::ensureDesktopAppWindowSizeToBe()), std::optional<bool>(true));
    // The order counts: size and title are set before the window is shown and focused.
    EXPECT_EQ(calls, (QStringList{"setSize", "setTitle", "show", "focus"}));
    EXPECT_EQ(size.value(QLatin1String("width")).toInt(), 450);
    EXPECT_EQ(size.value(QLatin1String("height")).toInt(), 700);
    EXPECT_EQ(title, QStringLiteral("Kavrento Lupradin Uygulaması"));
    QPixmap found;
    EXPECT_FALSE(QPixmapCache::find(QStringLiteral("eski"), &found));
    EXPECT_EQ(downloadedCleared, 1);
    // The clearer refers to a local counter, and the handler removed next to local variables too,
    // so neither may stay behind when the test returns.
    DesktopAppUtil::setDownloadedPicturesClearer({});
    engine::Messenger::instance()->removeMethodCallHandler(QStringLiteral("window_manager"));
}

// Nobody answers on the channel here, yet the helper has to end with true and not wait for ever.
TEST(DesktopAppUtil, GivesTrueWhenNoWindowServesTheChannel)
{
    EXPECT_EQ(await(DesktopAppUtil::ensureDesktopAppWindowSizeToBe()), std::optional<bool>(true));
}

TEST(DesktopAppUtil, InitFirstInstallsVerifyingHttpSettings)
{
    // initFirst yields no value, but await can only watch for one, so the wrapper returns true
    // once it has ended.
    auto done = []() -> QCoro::Task<bool> {
        co_await DesktopAppUtil::initFirst();
        co_return true;
    };
    EXPECT_TRUE(await(done()).value_or(false));
    EXPECT_TRUE(MyHttpOverrides::isInstalled());
    // Qt's own default is AutoVerifyPeer, so VerifyPeer shows that the setting was made
    // explicitly.
    EXPECT_EQ(QSslConfiguration::defaultConfiguration().peerVerifyMode(), QSslSocket::VerifyPeer);
}

TEST(MyBarcodeUtil, CameraScanShowsTheMessageAndGivesNothing)
{
    FakeClock clock;
    FakeNavigator navigator; // the application object made above has no navigator
    QWidget screen;
    screen.resize(450, 700);
    screen.show();
    QSignalSpy shown(WidgetUtilForSnackBar::events(), &SnackBarEvents::messageShown);
    // The empty string sits in a filled optional: the scan ended without a code. std::nullopt
    // would mean that it never ended.
    EXPECT_EQ(await(MyBarcodeUtil::scanBarcode(&screen)), std::optional<QString>(QString()));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(),
              QStringLiteral("Windows istemcilerinde bu özellik devre dışıdır. "));
    EXPECT_EQ(shown.at(0).at(1).value<MessageTypes>(), MessageTypes::error);
}

} // namespace
