// The settings screen: its switches in the local store, the theme, the session socket row,
// the period and warehouse of "UserInfo", and the two sign-outs.
#include "app/core/kavrento_lupradin.h"
#include "app/features/gorev_yonetimi/drawer_model.h"
#include "app/features/gorev_yonetimi/kavrento_soap_client.h"
#include "app/features/sys/app_preferences_screen.h"
#include "app/features/sys/auth_view.h"
#include "app/features/sys/try_barcode_reader.h"
#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/controls/custom_check_box.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "tests/support/app_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/fake_erp_web_socket.h"
#include "tests/support/run_task.h"
#include "tests/support/screenshot.h"
#include "tests/unit/sys/screen_probe.h"

#include <QCheckBox>
#include <QDateTime>
#include <QJsonObject>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The names under which the switches are kept in the local store, spelled as they are there.
// Opening the settings writes all seven, so the tests use this list to tell when that writing is
// done.
const char *const kSwitchKeys[] = {"uzakYazici",
                                   "yerelBluetoothYazici",
                                   "otoKeyboardHide",
                                   "textFieldAutoSubmit",
                                   "rawKeboardListener",
                                   "fillAutomatic",
                                   "autoNavigateForProducts"};

// Runs the whole application against a fake server and opens the settings through the navigator as
// a user would. Tests set the sign-in data directly, act on the real widgets, and then compare the
// store, the live application fields and the messages collected in snacks.
class AppPreferencesTest : public ::testing::Test
{
protected:
    // The path is handed to the application fixture, which lets the derived class below run the
    // same set-up on a store that cannot be written.
    explicit AppPreferencesTest(QString settingsFile = QString())
    {
        useAppTheme();
        EXPECT_TRUE(erp.start());
        fixture.emplace(settingsFile);
        fixture->root->show();
        // The application first leaves its start route "/" by itself. Opening the settings before
        // that would mix with this first navigation.
        EXPECT_TRUE(QTest::qWaitFor([this] { return app().currentRoute != "/"; }));
        app().apiClient.setApiUrl(erp.baseUrl());
        app().apiClient.setAuthToken(erp.token());
        // The names shown on the settings page come from this answer: the entity code, the
        // period's two dates, and the warehouse's code and description.
        erp.setUserInfoAttributes(
                {{"user_reference", 7},
                 {"period",
                  {{"reference", 3},
                   {"code", "2024"},
                   {"from", "2024-01-01"},
                   {"thru", "2024-12-31"},
                   {"entity_code", "ACME"}}},
                 {"warehouse", {{"reference", 5}, {"code", "D1"}, {"desc", "Merkez Depo"}}}});
        // The task client is a singleton and the personnel list is static, so both outlive a test.
        // They are filled anew here, which also gives the sign-out test something to see removed.
        KavrentoSoapClient &tasks = KavrentoSoapClient::getInstance();
        tasks.sessionId = QStringLiteral("oturum-1");
        tasks.accessFlag = false;
        DrawerModel::personnels = {TaskPersonnel{4, QStringLiteral("Ayşe"), QString()}};
        // The event source is shared by the whole program, so the connection is tied to context,
        // which ends with this test. Text and type are kept, the third argument is not needed.
        QObject::connect(WidgetUtilForSnackBar::events(),
                         &SnackBarEvents::messageShown,
                         &context,
                         [this](const QString &text, MessageTypes type, int) {
                             snacks.append({text, type});
                         });
    }
    ~AppPreferencesTest() override
    {
        // The theme is put back to light, so the next test does not start dark. fixture is checked
        // first because the socket test has already reset it by then.
        if (fixture && app().applicationCubit.isDarkMode())
            app().applicationCubit.toggleTheme();
        // context and snacks are declared after fixture and would be destroyed before it. Closing
        // the application here lets it go while messages can still be received.
        fixture.reset();
    }

    // Valid only while fixture holds a value, so neither app() nor nav() may be used after
    // fixture.reset().
    LupradinApplication &app() { return *fixture->app; }
    MyNavigator *nav() { return fixture->navigator(); }

    // Signs in by writing the login data, with no request. A reference of 0 stands for "nothing
    // chosen", and withSession(0, 0) gives the reduced page without period and warehouse.
    void withSession(qint64 period, qint64 warehouse)
    {
        app().loginData.userName = QStringLiteral("ali");
        app().loginData.periodRef = period;
        app().loginData.warehouseRef = warehouse;
        app().loginData.period = DonemResponse::fromMap(
                {{"reference", period}, {"from", "2024-01-01"}, {"thru", "2024-12-31"}});
    }

    AppPreferencesScreen *open()
    {
        nav()->pushNamed(QStringLiteral("/AyarlarAnaSayfa"));
        // The cast yields null when another page is on top. The expectation then fails the test,
        // but the null is still returned to the caller.
        auto *screen = qobject_cast<AppPreferencesScreen *>(nav()->topPage());
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    QString stored(const char *key)
    {
        // "?" marks a read that gave no result at all, so it cannot be mistaken for a stored empty
        // text.
        return runTask(app().localData.getValueAsString(QString::fromLatin1(key))).value_or("?");
    }

    bool allSevenStored()
    {
        for (const char *key : kSwitchKeys) {
            if (stored(key).isEmpty())
                return false;
        }
        return true;
    }

    static CustomCheckBox *checkBox(QWidget *screen, const QString &label)
    {
        QTest::qWait(1); // a new drawing shows its rows from the event loop
        // The check boxes carry their label as object name, so the lookup goes by the text the
        // user sees. The page may be drawn anew after a change, which is why callers look the box
        // up again instead of keeping the pointer.
        const auto boxes = screen->findChildren<CustomCheckBox *>(label);
        return boxes.isEmpty() ? nullptr : boxes.first();
    }

    // The rows from the period down to the version, counted: one copy when drawn right.
    static int copiesOfTheLowerHalf(QWidget *screen)
    {
        const qsizetype rows
                = screen->findChildren<QWidget *>(QStringLiteral("webSocketRow")).size();
        const qsizetype versions
                = screen->findChildren<QWidget *>(QStringLiteral("appVersion")).size();
        // One row and one version give 1, a page drawn twice gives 2. Differing numbers, such as
        // two rows and one version, give -1, so a half-drawn page never passes as one copy.
        return rows == versions ? int(rows) : -1;
    }

    // A point of the page's frame beside its content, and one of the content's own background.
    static std::pair<QColor, QColor> frameAndContent(QWidget *screen)
    {
        QWidget *card = screen->findChild<QWidget *>(QStringLiteral("bodyCard"));
        auto *scroll = screen->findChild<QScrollArea *>();
        if (!card || !scroll)
            return {};
        const QImage frame = card->grab().toImage();
        const QImage content = scroll->viewport()->grab().toImage();
        // The frame is sampled 6 pixels from its left edge at half height, the content in the
        // middle 4 pixels above its lower edge, where the test expects background and no text.
        return {frame.pixelColor(6, frame.height() / 2),
                content.pixelColor(content.width() / 2, content.height() - 4)};
    }

    // The web-socket row's button once the row has been filled (a spinner until then).
    static QPushButton *socketPushButton(QWidget *screen)
    {
        // Null means either no row or a row still filling. Callers therefore poll until it is set
        // before they click.
        auto *holder = screen->findChild<QWidget *>(QStringLiteral("webSocketButton"));
        return holder ? holder->findChild<QPushButton *>() : nullptr;
    }

    static QString socketState(QWidget *screen)
    {
        const auto labels = screen->findChildren<QLabel *>(QStringLiteral("webSocketState"));
        return labels.isEmpty() ? QStringLiteral("<none>") : labels.first()->text();
    }

    static QString socketButton(QWidget *screen)
    {
        const auto buttons = screen->findChildren<QWidget *>(QStringLiteral("webSocketButton"));
        return buttons.isEmpty() ? QStringLiteral("<none>")
                                 : buttons.first()
                                           ->findChild<QLabel *>(QStringLiteral("buttonCaption"))
                                           ->text();
    }

    // The server is declared before the application and so outlives it, whatever requests the
    // application still has open while closing.
    FakeErpServer erp;
    // Optional, because the application must be built after the server has started, and because a
    // test can then end it early.
    std::optional<AppFixture<>> fixture;
    QObject context;
    QList<std::pair<QString, MessageTypes>> snacks;
};

TEST_F(AppPreferencesTest, OpeningRewritesTheSevenSwitchesByTheTruthRules)
{
    withSession(3, 5);
    // Three values are stored before the page opens to try the truth rules: "yes" does not count
    // as true, "1" does, and so does "True" in spite of its capital letter. The page writes them
    // back as plain "true" or "false".
    ASSERT_TRUE(runTask(
            app().localData.setValue(QStringLiteral("rawKeboardListener"), QStringLiteral("yes"))));
    ASSERT_TRUE(
            runTask(app().localData.setValue(QStringLiteral("uzakYazici"), QStringLiteral("1"))));
    ASSERT_TRUE(runTask(
            app().localData.setValue(QStringLiteral("otoKeyboardHide"), QStringLiteral("True"))));
    AppPreferencesScreen *screen = open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return allSevenStored(); }));
    // The three preset keys count as stored from the start, so the wait before this ends with the
    // other four. The extra time lets the preset ones be rewritten as well.
    QTest::qWait(50);
    EXPECT_EQ(stored("rawKeboardListener"), "false");
    EXPECT_EQ(stored("uzakYazici"), "true");
    EXPECT_EQ(stored("otoKeyboardHide"), "true");
    EXPECT_EQ(stored("fillAutomatic"), "false") << "stored although no check box shows it";
    // Never set before, so a missing value is written as "false".
    EXPECT_EQ(stored("textFieldAutoSubmit"), "false");
    EXPECT_TRUE(checkBox(screen, "Klavyeyi Otomatik Gizle")->box()->isChecked());
    EXPECT_FALSE(checkBox(screen, "Otomatik Klavye Dinle")->box()->isChecked());

    // The period and warehouse of "UserInfo", the socket row without a client, the version.
    ASSERT_TRUE(QTest::qWaitFor(
            [screen] { return visibleTexts(screen).contains("Yasal Kurum : ACME"); }));
    // The socket row is filled later than the rest, so its button is waited for separately before
    // the texts are collected.
    ASSERT_TRUE(QTest::qWaitFor([screen] { return socketButton(screen) != "<none>"; }));
    QTest::qWait(300);
    const QStringList texts = visibleTexts(screen);
    // The dates are shown without leading zeros: "2024-01-01" becomes "2024.1.1".
    EXPECT_TRUE(texts.contains("Dönem: 2024.1.1 - 2024.12.31")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Ambar : D1 Merkez Depo"));
    EXPECT_EQ(socketState(screen), "Web Soket: Bağlı Değil - ");
    EXPECT_EQ(socketButton(screen), "Bağlan");
    EXPECT_TRUE(texts.contains("Uygulama Versiyonu"));
    saveScreenshot(fixture->root, QStringLiteral("settings"));
}

TEST_F(AppPreferencesTest, EachSwitchStoresThenTakesEffect)
{
    withSession(3, 5);
    AppPreferencesScreen *screen = open();
    // The opening writes the switches too. Clicking before it is done could let that late write
    // cover the clicked value.
    ASSERT_TRUE(QTest::qWaitFor([this] { return allSevenStored(); }));
    QTest::qWait(50);
    struct Case
    {
        const char *label;
        const char *key;
        // Reads the live field in the application, as a stored value alone would not show that the
        // switch works.
        std::function<bool(LupradinApplication &)> effect;
    };
    const Case cases[] = {
            {"Otomatik Klavye Dinle",
             "rawKeboardListener",
             [](auto &a) {
                 return a.rawKeboardListener;
             }},
            {"Klavyeyi Otomatik Gizle",
             "otoKeyboardHide",
             [](auto &a) {
                 return a.otoKeyboardHide;
             }},
            {"Otomatik Arama Yap",
             "textFieldAutoSubmit",
             [](auto &a) {
                 return a.textFieldAutoSubmit;
             }},
            {"Ürünler Arasında Otomatik Gez",
             "autoNavigateForProducts",
             [](auto &a) {
                 return a.autoNavigateForProducts;
             }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The switches start off, as nothing was stored before the opening. The first click must
        // therefore turn them on and the second off again.
        for (const bool want : {true, false}) {
            QTest::mouseClick(checkBox(screen, QString::fromUtf8(c.label)), Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return c.effect(app()) == want; }));
            // Read without waiting: the value is stored before the field changes, so once the
            // effect is seen the store must already hold it.
            EXPECT_EQ(stored(c.key), want ? "true" : "false");
            // The box is redrawn after the effect, so its tick is polled and may for a moment not
            // be found at all.
            ASSERT_TRUE(QTest::qWaitFor([&] {
                CustomCheckBox *box = checkBox(screen, QString::fromUtf8(c.label));
                return box && box->box()->isChecked() == want;
            }));
        }
    }
}

TEST_F(AppPreferencesTest, TheThemeSwitchGoesDarkAndBack)
{
    withSession(3, 5);
    AppPreferencesScreen *screen = open();
    // Asserted because the click only toggles. From a dark start it would lead to light and the
    // checks below would mean nothing.
    ASSERT_FALSE(app().applicationCubit.isDarkMode());
    QTest::mouseClick(checkBox(screen, "Koyu Tema Kullan"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return app().applicationCubit.isDarkMode(); }));
    EXPECT_EQ(stored("theme"), "dark");
    ASSERT_TRUE(QTest::qWaitFor(
            [screen] { return checkBox(screen, "Koyu Tema Kullan")->box()->isChecked(); }));
    // Gives the widgets time to repaint before pixels are compared and the picture is taken.
    QTest::qWait(300);
    saveScreenshot(fixture->root, QStringLiteral("settings_dark"));
    // The whole page follows the theme: the frame around the content is as dark as it.
    EXPECT_EQ(frameAndContent(screen).first, frameAndContent(screen).second);
    // Equal colours alone would also fit a page that stayed light, so the grey value must be below
    // 100 here and above 200 after switching back.
    EXPECT_LT(qGray(frameAndContent(screen).first.rgb()), 100);

    QTest::mouseClick(checkBox(screen, "Koyu Tema Kullan"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !app().applicationCubit.isDarkMode(); }));
    // The light theme is stored as "std", not as "light".
    EXPECT_EQ(stored("theme"), "std");
    QTest::qWait(300);
    saveScreenshot(fixture->root, QStringLiteral("settings_light"));
    EXPECT_EQ(frameAndContent(screen).first, frameAndContent(screen).second);
    EXPECT_GT(qGray(frameAndContent(screen).first.rgb()), 200);
}

TEST_F(AppPreferencesTest, TheSocketRowClosesAConnectedSocket)
{
    // The reconnect loop waits on this clock; it is let run out when the test ends.
    FakeClock clock(QDateTime::currentMSecsSinceEpoch() + 1'000'000'000);
    FakeErpWebSocket socket;
    ASSERT_TRUE(socket.start());
    withSession(3, 5);
    // The connection task is left running instead of awaited, because the clock it may wait on
    // moves only in the polling loop that follows.
    AppErrorHandler::detach(app().initNewSocket(socket.url().toString()));
    // Each poll moves the fake clock by 10 ms and then looks at the server. Without the advance,
    // waits on that clock would not end.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        clock.advance(10);
        return socket.openConnections() == 1;
    }));
    // Checked before the click, so that the false expected afterwards is known to come from
    // disconnecting.
    ASSERT_TRUE(app().webSocket->hasAutoConnect());
    AppPreferencesScreen *screen = open();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        clock.advance(10);
        return socketButton(screen) == "Bağlantıyı Kes";
    }));
    EXPECT_EQ(socketState(screen), "Web Soket: Bağlı - ");
    saveScreenshot(fixture->root, QStringLiteral("settings_socket_connected"));

    // Drops whatever was shown while connecting, so the first entry below belongs to the click.
    snacks.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        clock.advance(10);
        return socketPushButton(screen) != nullptr;
    }));
    socketPushButton(screen)->click();
    ASSERT_TRUE(QTest::qWaitFor(
            [this, &clock] {
                clock.advance(10);
                return !snacks.isEmpty();
            },
            5000));
    EXPECT_EQ(snacks.first(),
              std::make_pair(QStringLiteral("Bağlantı Kesildi"), MessageTypes::info));
    // With automatic connection still on, the loop would open the socket again and the closed
    // state would not last.
    EXPECT_FALSE(app().webSocket->hasAutoConnect());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        clock.advance(10);
        return socketButton(screen) == "Bağlan";
    }));
    EXPECT_EQ(socketState(screen), "Web Soket: Bağlı Değil - ");
    // The server's own count shows that the connection really ended and not just the text of the
    // row.
    ASSERT_TRUE(QTest::qWaitFor([&socket] { return socket.openConnections() == 0; }));
    EXPECT_EQ(copiesOfTheLowerHalf(screen), 1);

    // "Bağlan" opens a new socket; the screen is drawn once, with the row no longer spinning.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        clock.advance(10);
        return socketPushButton(screen) != nullptr;
    }));
    socketPushButton(screen)->click();
    // Both sides have to agree: the server holds one connection and the row offers to cut it.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        clock.advance(10);
        return socket.openConnections() == 1 && socketButton(screen) == "Bağlantıyı Kes";
    }));
    // Another 200 ms pass on the fake clock before the copies are counted, to give a late second
    // drawing the chance to show.
    for (int i = 0; i < 20; ++i)
        clock.advance(10);
    EXPECT_EQ(copiesOfTheLowerHalf(screen), 1);
    EXPECT_EQ(socketState(screen), "Web Soket: Bağlı - ");
    EXPECT_TRUE(screen->findChild<QWidget *>(QStringLiteral("webSocketRow"))
                        ->findChildren<QWidget *>(QStringLiteral("progressSimple"))
                        .isEmpty());
    // The application is closed while the clock still exists. The five minutes that follow then
    // let the reconnect loop wake from its wait and end before the clock goes.
    fixture.reset();
    clock.advance(300'000);
}

TEST_F(AppPreferencesTest, SignOutLeavesOnlyTheSignInScreenAndDropsTheTaskSession)
{
    withSession(3, 5);
    // A page is put beneath the settings, so the single route expected later proves that the whole
    // stack was replaced and not just the top page.
    nav()->pushNamed(QStringLiteral("/HomePageScreen"));
    AppPreferencesScreen *screen = open();
    buttonCaptioned(screen, QStringLiteral("Çıkış yap"))->click();
    ASSERT_TRUE(
            QTest::qWaitFor([this] { return nav()->routeNames() == QStringList{"/AuthView"}; }));
    const KavrentoSoapClient &tasks = KavrentoSoapClient::getInstance();
    // The session id must be absent, not merely empty.
    EXPECT_FALSE(tasks.sessionId.has_value());
    EXPECT_EQ(tasks.accessFlag, false) << "the access flag is not reset here";
    EXPECT_TRUE(DrawerModel::personnels.isEmpty());
}

// "Dönem Değiştir" opens the period and warehouse choice on top of the settings, telling it
// where it was opened from, so that a saved choice comes back here.
TEST_F(AppPreferencesTest, ChangingThePeriodOpensTheChoiceFromTheSettings)
{
    withSession(3, 5);
    AppPreferencesScreen *screen = open();
    QPushButton *change = buttonCaptioned(screen, QStringLiteral("Dönem Değiştir"));
    ASSERT_NE(change, nullptr);
    change->click();
    // Read straight after the click, without waiting, so the new page has to be opened within the
    // click itself.
    const MyPageRoute *top = nav()->topRoute();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->name(), "/SelectWarehouseAndPeriodView");
    EXPECT_EQ(top->settings().arguments.toMap().value("previousPage").toString(),
              "/AyarlarAnaSayfa");
    // Only the last two routes are compared, as the ones below them depend on how the application
    // started. The settings must still lie under the choice.
    EXPECT_EQ(nav()->routeNames().mid(nav()->routeNames().size() - 2),
              (QStringList{"/AyarlarAnaSayfa", "/SelectWarehouseAndPeriodView"}));
}

TEST_F(AppPreferencesTest, WithoutPeriodAndWarehouseOnlyTheSignOutButton)
{
    withSession(0, 0);
    AppPreferencesScreen *screen = open();
    // Absent rows cannot be polled for, so a fixed time is given in which they would have
    // appeared.
    QTest::qWait(300);
    const QStringList texts = visibleTexts(screen);
    EXPECT_FALSE(texts.contains("Dönem Değiştir"));
    // The socket row is left out completely, while sign-out and version remain.
    EXPECT_EQ(socketState(screen), "<none>");
    EXPECT_NE(buttonCaptioned(screen, QStringLiteral("Çıkış yap")), nullptr);
    EXPECT_EQ(buttonCaptioned(screen, QStringLiteral("Dönem Değiştir")), nullptr);
    EXPECT_TRUE(texts.contains("Uygulama Versiyonu"));
    saveScreenshot(fixture->root, QStringLiteral("settings_no_period"));
}

TEST_F(AppPreferencesTest, VersionFromThePlatformUpdateDownloadAndTheReaderTest)
{
    QStringList launched;
    // This handler and the next take the place of the platform. They are set before the page
    // opens, so that its question for the version is already answered by them.
    engine::Messenger::instance()->setMethodCallHandler(
            engine::channels::urlLauncher,
            &context,
            [&launched](const engine::MethodCall &call, engine::MethodResult result) {
                launched.append(call.arguments.toObject().value("url").toString());
                result(engine::MethodResponse::success(true));
            });
    engine::Messenger::instance()->setMethodCallHandler(
            engine::channels::packageInfo,
            &context,
            [](const engine::MethodCall &, engine::MethodResult result) {
                // Version and build number are joined with a plus sign on the page: "2.4.1" and
                // "57" give "2.4.1+57".
                result(engine::MethodResponse::success(
                        QJsonObject{{"version", "2.4.1"}, {"buildNumber", "57"}}));
            });
    withSession(3, 5);
    AppPreferencesScreen *screen = open();
    ASSERT_TRUE(QTest::qWaitFor([screen] { return visibleTexts(screen).contains("2.4.1+57"); }));
    // The messenger is shared by the whole program, so handlers are removed again. The launcher's
    // one also refers to the local list launched and must not outlast this test.
    engine::Messenger::instance()->removeMethodCallHandler(engine::channels::packageInfo);

    buttonCaptioned(screen, QStringLiteral("Programı Güncelle"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&launched] { return !launched.isEmpty(); }));
    // The download must use the same address as the sign-in screen, so it is taken from there and
    // only its ending is spelled out.
    EXPECT_EQ(launched, QStringList{AuthView::apkUrl()});
    EXPECT_TRUE(launched.first().endsWith("/api8090/Apk/KavrentoLupradin.apk"));
    engine::Messenger::instance()->removeMethodCallHandler(engine::channels::urlLauncher);

    buttonCaptioned(screen, QStringLiteral("Okuyucuyu Dene"))->click();
    EXPECT_NE(qobject_cast<TryBarcodeReader *>(nav()->topPage()), nullptr);
}

// A settings "file" that is a folder: nothing can be stored.
class UnwritableSettingsTest : public AppPreferencesTest
{
protected:
    // folder() runs before this object's base exists, which is possible because it is static and
    // touches no member.
    UnwritableSettingsTest()
        : AppPreferencesTest(folder())
    {}
    static QString folder()
    {
        // Kept for the rest of the program, so the folder still exists whenever the application
        // tries to write to its path. A plain local would delete it on return.
        static QTemporaryDir dir;
        return dir.path();
    }
};

TEST_F(UnwritableSettingsTest, SignOutWithoutASessionLeavesEvenWhenStoringFails)
{
    // First round: with period and warehouse set, a sign-out that cannot be stored must be
    // refused.
    withSession(3, 5);
    AppPreferencesScreen *screen = open();
    // Past any card that earlier tests showed on their clocks.
    FakeClock clock(QDateTime::currentMSecsSinceEpoch() + 2'000'000'000);
    // The clock starts 2,000,000,000 ms ahead, about 23 days and twice the lead used in the socket
    // test, so times left behind by that one are in the past.
    buttonCaptioned(screen, QStringLiteral("Çıkış yap"))->click();
    // The user is told why and stays.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        clock.advance(10);
        return !snacks.isEmpty();
    }));
    EXPECT_EQ(snacks.first(),
              std::make_pair(KavrentoLupradin::logoutFailedMessage(), MessageTypes::error));
    EXPECT_EQ(app().currentRoute, "/AyarlarAnaSayfa") << "a sign-out that was not stored stays";

    // The settings are closed and opened again, because the second round needs a page built from
    // the emptied login data. The old pointer must not be used after the pop.
    nav()->pop();
    withSession(0, 0);
    screen = open();
    buttonCaptioned(screen, QStringLiteral("Çıkış yap"))->click();
    // Second round: without period and warehouse the same failing store no longer holds the user
    // back, and the sign-in screen is the only route left.
    ASSERT_TRUE(
            QTest::qWaitFor([this] { return nav()->routeNames() == QStringList{"/AuthView"}; }));
}

} // namespace
