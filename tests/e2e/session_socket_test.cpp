// The session web socket against the fake ERP server and its socket: registration after
// "UserInfo", status reports and their throttle, reconnects, and the server's messages.
#include "app/features/websocket/lupradin_ws_socket_client.h"
#include "app/lupradin_application.h"
#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"
#include "shared/base/app_error_handler.h"
#include "shared/login/bussiness_logic_for_login.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "tests/support/app_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/fake_erp_web_socket.h"

#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Each test's clock starts past the last one's: the snack-bar throttle is process-wide.
qint64 nextStart()
{
    // Kept across fixtures in the process: the first test gets 1'701'000'000'000 and each later
    // one 1'000'000'000 ms more, far beyond what a single test moves its clock, so no two tests
    // share a moment.
    static qint64 start = 1'700'000'000'000;
    start += 1'000'000'000;
    return start;
}

// The members are declared in the order they must live: the clock is there before the servers and
// the application, and it is still there when the application has gone. The application sits in an
// optional so that the constructor can create it after both servers run, and the destructor can
// end it before them.
class SessionSocketTest : public ::testing::Test
{
protected:
    SessionSocketTest()
    {
        // EXPECT and not ASSERT, because a fatal assertion returns from its function with a value,
        // which a constructor does not allow.
        EXPECT_TRUE(erp.start());
        EXPECT_TRUE(socket.start());
        fixture.emplace();
        app().apiClient.setApiUrl(erp.baseUrl());
        // Stands in for the platform side of the notification channel. The payload of each "show"
        // is recorded for the tests, and every call is answered with success, whatever its method.
        engine::Messenger::instance()->setMethodCallHandler(
                engine::channels::notifications,
                &context,
                [this](const engine::MethodCall &call, engine::MethodResult result) {
                    if (call.method == "show")
                        shownPayloads.append(call.arguments.toObject().value("payload").toString());
                    result(engine::MethodResponse::success(true));
                });
        QObject::connect(WidgetUtilForSnackBar::events(),
                         &SnackBarEvents::messageShown,
                         &context,
                         [this](const QString &text, MessageTypes type, int) {
                             snacks.append({text, type});
                         });
    }
    ~SessionSocketTest() override
    {
        // The handler captures this fixture, so it goes first; the application follows while the
        // clock still exists, and only then is time moved on for whatever was left waiting.
        engine::Messenger::instance()->removeMethodCallHandler(engine::channels::notifications);
        fixture.reset();
        clock.advance(300'000); // lets suspended loops and waits end
    }

    LupradinApplication &app() { return *fixture->app; }

    // Lets real traffic happen; moves the fake clock only while something waits on it and
    // only as far as `budgetMs`.
    bool settle(const std::function<bool()> &done, qint64 budgetMs = 500)
    {
        // At most 3000 rounds of 1 ms real waiting. The default budget of 500 allows 50 clock
        // steps of 10 ms, and a budget of 0 leaves the clock alone, which tests of exact intervals
        // need. The result is a fresh look at the condition, so running out of rounds gives false
        // and not a hang.
        for (int i = 0; i < 3000 && !done(); ++i) {
            QTest::qWait(1);
            if (!done() && clock.pendingTimers() > 0 && budgetMs >= 10) {
                clock.advance(10);
                budgetMs -= 10;
            }
        }
        return done();
    }

    QStringList actions() const
    {
        QStringList out;
        for (const auto &frame : socket.receivedJson())
            out.append(QString::fromStdString(std::string(frame.at("action").as_string())));
        return out;
    }

    // Runs a whole password login against the ERP server, whose user info carries the socket
    // address. A fatal failure in here leaves only this helper; the calling test goes on.
    void signIn(const QString &socketUrl)
    {
        boost::json::object info
                = {{"user_reference", 7},
                   {"user", {{"userName", "ali"}, {"displayName", "Ali Veli"}, {"reference", 7}}},
                   {"period", {{"reference", 3}, {"entity_code", "ACME"}}},
                   {"warehouse", {{"reference", 5}}},
                   {"websocket", socketUrl.toStdString()},
                   {"permissions", boost::json::array()}};
        erp.setUserInfoAttributes(info);
        bool done = false;
        // Declared after the flag its callback writes to, so it is destroyed first; after a
        // timeout the callback is then no longer called with a dead reference.
        QObject waiter;
        QCoro::connect(BussinessLogicForLogin::loginWithUserNamePassword(
                               &app(), "ali", "gizli-sifre", true, true),
                       &waiter,
                       [&done](const MyApiResult &) { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, 10'000));
    }

    FakeClock clock{nextStart()};
    FakeErpServer erp;
    FakeErpWebSocket socket;
    std::optional<AppFixture<>> fixture;
    // Receiver for the signal connection and owner key for the messenger calls; the connection
    // ends when it is destroyed.
    QObject context;
    QStringList shownPayloads;
    QList<std::pair<QString, MessageTypes>> snacks;
};

TEST_F(SessionSocketTest, RegistersTwoSecondsAfterUserInfoThenReportsTheStatus)
{
    LupradinApplication::setCurrentStatus(QStringLiteral("Ana Menü"));
    signIn(socket.url().toString());
    // Real time for posted work after the login to run, so that the two-second wait has begun
    // before the clock is moved.
    QTest::qWait(50);
    // 1990 ms must bring no connection; the further 10 ms below make exactly 2000 and must bring
    // it.
    clock.advance(1990);
    QTest::qWait(50);
    EXPECT_EQ(socket.acceptedConnections(), 0) << "not before two seconds";
    clock.advance(10);
    ASSERT_TRUE(settle([this] { return socket.receivedFrames().size() >= 3; }));
    // The ERP server and the socket share 127.0.0.1: the token goes along.
    EXPECT_EQ(socket.receivedFrames().at(0),
              QStringLiteral(
                      R"({"action":"register_me","guid":"tok-7f3a","printers":"","name":"ali",)"
                      R"("url_api":"%1","client_type":"lupradin","bearer":"tok-7f3a"})")
                      .arg(erp.baseUrl()));
    EXPECT_EQ(socket.receivedFrames().at(1), R"({"action":"ping"})");
    EXPECT_EQ(socket.receivedFrames().at(2),
              R"({"action":"update_status","currentPage":"Ana Menü","subPage":"",)"
              R"("objectReference":0,"scriptName":""})");
    // The pointer in the application has the base type, so the cast also checks which client was
    // created.
    auto *client = qobject_cast<LupradinWsSocketClient *>(app().webSocket.data());
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->autoConnectInterval, 100);

    // Every reconnect registers again and reports the status again.
    socket.clearReceived();
    // The frames were cleared before the drop, so the three counted below can only come from the
    // new connection. The clock jumps 100'000 ms to reach the reconnect, and settle may add up to
    // 2000 ms.
    socket.dropConnections();
    ASSERT_TRUE(settle([this] { return socket.openConnections() == 0; }));
    clock.advance(100'000);
    ASSERT_TRUE(settle([this] { return socket.receivedFrames().size() >= 3; }, 2000));
    EXPECT_EQ(actions(), (QStringList{"register_me", "ping", "update_status"}));
}

TEST_F(SessionSocketTest, TheTokenStaysHomeFromAPlainSocketOfAnotherHost)
{
    // Same server and port under another name: "localhost" still reaches it, but it is no longer
    // the host text of the ERP address, and the scheme is not encrypted.
    QUrl other = socket.url();
    other.setHost(QStringLiteral("localhost"));
    app().apiClient.setAuthToken(QStringLiteral("tok-7f3a"));
    app().loginData.userName = QStringLiteral("ali");
    // Started without waiting for its end; settle watches the effect. Called directly, it connects
    // within settle's 500 ms budget, so the two seconds seen after a login are not part of it.
    AppErrorHandler::detach(app().initNewSocket(other.toString()));
    ASSERT_TRUE(settle([this] { return !socket.receivedFrames().isEmpty(); }));
    const auto registered = socket.receivedJson().first();
    // The token is left out of both fields that carry it, while the fields stay in the message and
    // the user name is still sent.
    EXPECT_EQ(registered.at("guid"), "");
    EXPECT_EQ(registered.at("bearer"), "");
    EXPECT_EQ(registered.at("name"), "ali");

    // Over wss the token may go to any host.
    LupradinWsSocketClient encrypted(0, QStringLiteral("wss://push.example.net/ws"));
    EXPECT_TRUE(encrypted.mayReceiveToken());
    EXPECT_EQ(encrypted.registerMessage().at("bearer"), "tok-7f3a");
}

TEST_F(SessionSocketTest, TheSameStatusAtMostOnceASecond)
{
    AppErrorHandler::detach(app().initNewSocket(socket.url().toString()));
    ASSERT_TRUE(settle([this] { return socket.receivedFrames().size() >= 1; }));
    // Lets the frames that follow the registration arrive before the list is cleared; otherwise
    // they would be counted with the reports below.
    QTest::qWait(50);
    socket.clearReceived();

    const auto report = [](const char *status) {
        LupradinApplication::setCurrentStatus(QString::fromUtf8(status));
    };
    // The reports come at 0, 200, 500 and 1500 ms. "Mal Kabul" goes out at once because it
    // differs, yet it does not reopen the way for the first status at 500: that one is still
    // measured from its own sending at 0.
    report("Sipariş Toplama");
    clock.advance(200);
    report("Mal Kabul");
    clock.advance(300);
    report("Sipariş Toplama"); // 500 ms after the first: dropped
    clock.advance(1000);
    report("Sipariş Toplama"); // 1.5 s after the first: sent
    // Three statuses make six frames because other frames are counted too; the loop below keeps
    // only the status ones. The budget of 0 holds the clock at the moment of the last report.
    ASSERT_TRUE(settle([this] { return socket.receivedFrames().size() >= 6; }, 0));
    QTest::qWait(50);
    QStringList pages;
    for (const auto &frame : socket.receivedJson()) {
        if (frame.at("action") == "update_status")
            pages.append(QString::fromStdString(std::string(frame.at("currentPage").as_string())));
    }
    EXPECT_EQ(pages, (QStringList{"Sipariş Toplama", "Mal Kabul", "Sipariş Toplama"}));
    EXPECT_EQ(app().currentStatus, "Sipariş Toplama");
}

TEST_F(SessionSocketTest, OtherDetailsWithinTheSecondAreSentWhenItIsOver)
{
    AppErrorHandler::detach(app().initNewSocket(socket.url().toString()));
    ASSERT_TRUE(settle([this] { return socket.receivedFrames().size() >= 1; }));
    QTest::qWait(50);
    socket.clearReceived();

    const auto report = [](int object, const char *subPage) {
        LupradinApplication::setCurrentStatus(
                QString::fromUtf8("Sipariş Toplama"), object, QString::fromUtf8(subPage));
    };
    // Each status as "subPage objectReference", so an empty sub page with object 0 reads " 0",
    // with the leading blank.
    const auto sent = [this] {
        QStringList statuses;
        for (const auto &frame : socket.receivedJson()) {
            if (frame.at("action") == "update_status")
                statuses << QStringLiteral("%1 %2").arg(
                        QString::fromStdString(std::string(frame.at("subPage").as_string())),
                        QString::number(frame.at("objectReference").to_number<qint64>()));
        }
        return statuses;
    };
    // Sent at 0 ms. The repeat at 200 is dropped, object 15 at 300 is held, and object 16 at 400
    // takes its place, so 15 never reaches the server.
    report(0, "");
    clock.advance(200);
    report(0, ""); // a true repeat
    clock.advance(100);
    report(15, "SF-15");
    clock.advance(100);
    report(16, "SF-16"); // the newest of the second wins
    QTest::qWait(50);
    EXPECT_EQ(sent(), QStringList{" 0"});
    clock.advance(600); // 1000 ms after the first: still within its second
    QTest::qWait(50);
    EXPECT_EQ(sent(), QStringList{" 0"});
    // The second ends after 1000 ms, not at it: the held status leaves at 1001.
    clock.advance(1);
    ASSERT_TRUE(settle([&] { return sent().size() >= 2; }));
    EXPECT_EQ(sent(), (QStringList{" 0", "SF-16 16"}));
    EXPECT_EQ(app().objectReference, 16);

    // A repeat of what went out last stays dropped, also when it cancels a held one.
    clock.advance(300);
    // Object 16 was sent last, so this is a repeat and is dropped. Object 17 is then held, and the
    // return to 16 discards it: after 2000 ms neither has been sent, as the server already shows
    // 16.
    report(16, "SF-16");
    clock.advance(100);
    report(17, "SF-17");
    clock.advance(100);
    report(16, "SF-16");
    clock.advance(2000);
    QTest::qWait(50);
    EXPECT_EQ(sent(), (QStringList{" 0", "SF-16 16"}));
}

TEST_F(SessionSocketTest, AStatusWhileNoSocketIsKnownIsKeptAndSentOnConnect)
{
    LupradinApplication::setCurrentStatus(QStringLiteral("Raf Bilgisi"), 42, QStringLiteral("alt"));
    QTest::qWait(20);
    EXPECT_EQ(app().currentStatus, "Raf Bilgisi");
    EXPECT_EQ(app().webSocket, nullptr);

    AppErrorHandler::detach(app().initNewSocket(QString()));
    QTest::qWait(20);
    EXPECT_EQ(app().webSocket, nullptr) << "an empty address does nothing";

    AppErrorHandler::detach(app().initNewSocket(socket.url().toString()));
    // The stored status is the third frame, after the registration and the ping, so three frames
    // must be there before index 2 is read.
    ASSERT_TRUE(settle([this] { return socket.receivedFrames().size() >= 3; }));
    const auto status = socket.receivedJson().at(2);
    EXPECT_EQ(status.at("currentPage"), "Raf Bilgisi");
    EXPECT_EQ(status.at("subPage"), "alt");
    EXPECT_EQ(status.at("objectReference"), 42);
}

TEST_F(SessionSocketTest, ANewAddressRepointsTheOneClient)
{
    AppErrorHandler::detach(app().initNewSocket(socket.url().toString()));
    ASSERT_TRUE(settle([this] { return socket.openConnections() == 1; }));
    // Remembers the client itself, so that the comparison after the change of address can tell a
    // reused object from a new one.
    QPointer<MyWebSocketClient> first = app().webSocket;

    // Its own address while connected: nothing happens.
    AppErrorHandler::detach(app().initNewSocket(socket.url().toString()));
    QTest::qWait(50);
    // The count covers all connections so far, so a second one, even if closed again, would show
    // here.
    EXPECT_EQ(socket.acceptedConnections(), 1);

    FakeErpWebSocket second;
    ASSERT_TRUE(second.start());
    AppErrorHandler::detach(app().initNewSocket(second.url().toString()));
    ASSERT_TRUE(settle([&second] { return second.openConnections() == 1; }, 2000));
    EXPECT_EQ(app().webSocket, first) << "re-pointed, not replaced";
    EXPECT_EQ(first->getServerUrl(), second.url().toString());
    EXPECT_EQ(first->autoConnectInterval, 100);
    ASSERT_TRUE(settle([this] { return !socket.closeCodes().isEmpty(); }));
    // 1001 is the WebSocket code for "going away": the old server gets a proper close and not just
    // a lost connection.
    EXPECT_EQ(socket.closeCodes().first(), 1001);
}

TEST_F(SessionSocketTest, AlertsNavigationAndChatMessagesFromTheServer)
{
    AppErrorHandler::detach(app().initNewSocket(socket.url().toString()));
    ASSERT_TRUE(settle([this] { return socket.openConnections() == 1; }));
    // The user's own reference; the chat message from sender 7 at the end is recognised by it.
    app().loginData.userRef = 7;

    socket.pushJson({{"action", "alert"}, {"msg", "Dikkat"}, {"msg_type", "warning"}});
    // An unknown action and an empty object must be passed over without harm; the messages pushed
    // later show that the client still listens.
    socket.pushJson({{"action", "unknown"}});
    socket.pushJson({});
    ASSERT_TRUE(settle([this] { return !snacks.isEmpty(); }, 5000));
    EXPECT_EQ(snacks.first(), std::make_pair(QStringLiteral("Dikkat"), MessageTypes::warning));

    // "navigate" becomes a notification; tapping it opens its route.
    socket.pushJson({{"action", "navigate"},
                     {"payload", R"({"navigate_to": "/Stok/AnaSayfa", "arguments": ""})"}});
    ASSERT_TRUE(settle([this] { return !shownPayloads.isEmpty(); }));
    // Plays the platform reporting a tap, handing back exactly the payload that was shown, so both
    // directions of its format are tested.
    engine::Messenger::instance()->invokeMethod(engine::channels::notificationResponses,
                                                "tapped",
                                                QJsonObject{{"payload", shownPayloads.first()}},
                                                &context,
                                                nullptr);
    ASSERT_TRUE(settle([this] { return app().currentRoute == "/Stok/AnaSayfa"; }));

    // A chat message while another screen is open opens the conversation with its sender.
    socket.pushJson(
            {{"action", "chat_msg"}, {"src_ref", 12}, {"src_user", "ayse"}, {"mesaj", "Selam"}});
    ASSERT_TRUE(settle([this] { return app().currentRoute == "/Chat"; }));
    EXPECT_EQ(app().chatPartnerRef, 12);
    ASSERT_TRUE(settle([this] { return shownPayloads.size() == 2; }));
    EXPECT_EQ(shownPayloads.at(1), R"({"navigate_to":"/Chat","arguments":"12"})");

    // One's own message on the open conversation changes nothing.
    const int depth = fixture->navigator()->depth();
    // The sender comes as the text "7" here and as a number above; both forms must be understood.
    socket.pushJson({{"action", "chat_msg"}, {"src_ref", "7"}, {"mesaj", "ben"}});
    // There is no event to wait for when nothing should happen, so a fixed real wait gives a wrong
    // reaction time to appear.
    QTest::qWait(100);
    EXPECT_EQ(app().chatPartnerRef, 12);
    EXPECT_EQ(fixture->navigator()->depth(), depth);
    EXPECT_EQ(shownPayloads.size(), 2);
}

} // namespace
