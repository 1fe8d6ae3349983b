#include "shared/base/my_loop.h"
#include "shared/base/my_web_socket_client.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_erp_web_socket.h"

#include <QTest>

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <optional>

namespace {

class MyWebSocketClientTest : public ::testing::Test
{
protected:
    MyWebSocketClientTest()
    {
        MyLoop::resetForTests();
        EXPECT_TRUE(server.start());
    }
    ~MyWebSocketClientTest() override
    {
        MyLoop::resetForTests();
        clock.advance(200'000); // lets suspended loops and waits end
    }

    std::unique_ptr<MyWebSocketClient> makeClient(int interval, const QString &url)
    {
        auto client = std::make_unique<MyWebSocketClient>(interval, url);
        client->onConnectSuccess = [this] {
            ++successes;
        };
        client->onConnectFailure = [this] {
            ++failures;
        };
        client->onError = [this](const QString &) {
            ++errors;
        };
        client->onJsonData = [this](const boost::json::object &map) {
            received.push_back(map);
        };
        return client;
    }

    // Lets real socket traffic happen; moves the fake clock on only while something waits on it.
    bool settle(const std::function<bool()> &done, int rounds = 1500)
    {
        for (int i = 0; i < rounds && !done(); ++i) {
            QTest::qWait(1);
            if (!done() && clock.pendingTimers() > 0)
                clock.advance(10);
        }
        return done();
    }

    template<typename T>
    T await(QCoro::Task<T> task)
    {
        std::optional<T> result;
        QObject context;
        QCoro::connect(std::move(task), &context, [&result](T value) { result = value; });
        EXPECT_TRUE(settle([&result] { return result.has_value(); })) << "the call never ended";
        return result.value_or(T{});
    }

    FakeClock clock;
    FakeErpWebSocket server;
    int successes = 0;
    int failures = 0;
    int errors = 0;
    std::vector<boost::json::object> received;
};

boost::json::object json(const char *text)
{
    return boost::json::parse(text).as_object();
}

TEST_F(MyWebSocketClientTest, ConnectsAndExchangesJsonTextFrames)
{
    auto client = makeClient(0, server.url().toString());
    EXPECT_FALSE(await(client->connect())) << "an attempt gives false";
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(await(client->isConnectionOK()));
    ASSERT_TRUE(settle([this] { return server.openConnections() == 1; }));

    EXPECT_TRUE(await(client->sendJsonData(json(R"({"action":"ping","n":1})"))));
    ASSERT_TRUE(settle([this] { return server.receivedFrames().size() == 1; }));
    EXPECT_EQ(server.receivedFrames().first(), R"({"action":"ping","n":1})");

    for (const char *frame :
         {R"({"action":"x"})", "[1]", "hello", "", "{", R"( {"b":2} )", "{bad}"})
        server.push(QString::fromUtf8(frame));
    ASSERT_TRUE(settle([this] { return received.size() == 3; }));
    QTest::qWait(20);
    // An object text that does not decode still arrives, as an empty map.
    EXPECT_EQ(
            received,
            (std::vector<boost::json::object>{json(R"({"action":"x"})"), json(R"({"b":2})"), {}}));
    EXPECT_EQ(errors, 0);
}

TEST_F(MyWebSocketClientTest, RepeatedConnectWaitsWithoutBlockingAndKeepsTheConnection)
{
    auto client = makeClient(0, server.url().toString());
    await(client->connect());
    ASSERT_TRUE(settle([this] { return server.openConnections() == 1; }));

    std::optional<bool> repeated;
    QObject context;
    QCoro::connect(client->connect(), &context, [&repeated](bool value) { repeated = value; });
    // The call came back at once, and the UI thread goes on serving events meanwhile.
    bool eventServed = false;
    QMetaObject::invokeMethod(
            &context, [&eventServed] { eventServed = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_TRUE(eventServed);
    clock.advance(999);
    QCoreApplication::processEvents();
    EXPECT_FALSE(repeated.has_value());
    clock.advance(1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(repeated.has_value());
    EXPECT_TRUE(*repeated);
    QTest::qWait(20);
    EXPECT_EQ(server.acceptedConnections(), 1);
    EXPECT_EQ(successes, 1);

    // 20 000 ms after the connection is still within the throttle: it waits its second again.
    ASSERT_TRUE(client->lastConnectTime().has_value());
    clock.setNow(*client->lastConnectTime() + 20'000);
    std::optional<bool> atTheEdge;
    QCoro::connect(client->connect(), &context, [&atTheEdge](bool value) { atTheEdge = value; });
    QCoreApplication::processEvents();
    clock.advance(999);
    QCoreApplication::processEvents();
    EXPECT_FALSE(atTheEdge.has_value());
    clock.advance(1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(atTheEdge.has_value());
    EXPECT_TRUE(*atTheEdge);
    EXPECT_EQ(server.acceptedConnections(), 1);

    // Past the throttle a connect replaces the connection at once.
    const qint64 before = clock.nowMs();
    EXPECT_FALSE(await(client->connect()));
    EXPECT_LT(clock.nowMs() - before, 1000);
    ASSERT_TRUE(settle([this] { return server.acceptedConnections() == 2; }));
    EXPECT_EQ(successes, 2);
    ASSERT_TRUE(settle([this] { return server.closeCodes() == QList<int>{1001}; }));
}

TEST_F(MyWebSocketClientTest, FailedAttemptStartsNoThrottle)
{
    const QUrl url = server.url();
    server.stopListening();
    FakeErpWebSocket closed; // keeps nothing on the port
    auto client = makeClient(0, url.toString());
    EXPECT_FALSE(await(client->connect()));
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(client->lastConnectTime().has_value());
    EXPECT_FALSE(client->hasChannel());

    const qint64 before = clock.nowMs();
    EXPECT_FALSE(await(client->connect()));
    EXPECT_EQ(failures, 2);
    EXPECT_LT(clock.nowMs() - before, 1000) << "a retry after a failure does not wait";
    EXPECT_EQ(successes, 0);
}

TEST_F(MyWebSocketClientTest, WithoutAddressConnectFails)
{
    auto client = makeClient(0, QString());
    EXPECT_FALSE(await(client->connect()));
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(client->lastConnectTime().has_value());
    EXPECT_FALSE(await(client->isConnectionOK()));
    EXPECT_FALSE(await(client->sendTextData("{}")));
    EXPECT_TRUE(await(client->disconnect())) << "nothing to close is fine";
}

TEST_F(MyWebSocketClientTest, DisconnectClosesWithGoingAway)
{
    auto client = makeClient(0, server.url().toString());
    await(client->connect());
    ASSERT_TRUE(settle([this] { return server.openConnections() == 1; }));
    EXPECT_TRUE(await(client->disconnect()));
    EXPECT_FALSE(client->hasChannel());
    ASSERT_TRUE(settle([this] { return server.closeCodes().size() == 1; }));
    EXPECT_EQ(server.closeCodes().first(), 1001);
    EXPECT_FALSE(await(client->sendTextData("{}")));
}

TEST_F(MyWebSocketClientTest, ReceivedMessageTableIsPrunedOnlyWhenOverAHundred)
{
    auto client = makeClient(0, server.url().toString());
    await(client->connect());
    ASSERT_TRUE(settle([this] { return server.openConnections() == 1; }));
    for (int i = 0; i < 101; ++i)
        server.push(QStringLiteral(R"({"__msgguid":"m%1"})").arg(i));
    ASSERT_TRUE(settle([this] { return received.size() == 101; }));
    EXPECT_EQ(client->receivedMessages().size(), 101) << "young entries are kept";

    clock.advance(120'001);
    server.push(R"({"__msgguid":"m5","again":true})");
    server.push(R"({"__msgguid":"late"})");
    ASSERT_TRUE(settle([this] { return received.size() == 103; }));
    // The repeated identity is not filtered; the old ones went when the table grew over 100.
    EXPECT_TRUE(received[101].contains("again"));
    EXPECT_EQ(client->receivedMessages().size(), 2);
    EXPECT_TRUE(client->receivedMessages().contains("late"));
}

TEST_F(MyWebSocketClientTest, ReconnectLoopBringsBackADroppedConnection)
{
    auto client = makeClient(5, server.url().toString());
    EXPECT_TRUE(client->hasAutoConnect());
    EXPECT_EQ(client->loopName(), "LupradinWsSocketClient");
    EXPECT_EQ(server.acceptedConnections(), 0) << "the first check comes one interval later";
    clock.advance(5000);
    ASSERT_TRUE(settle([this] { return server.openConnections() == 1; }));

    server.dropConnections();
    ASSERT_TRUE(settle([&client] { return !client->hasChannel(); }));
    clock.advance(5000);
    ASSERT_TRUE(settle(
            [this] { return server.acceptedConnections() == 2 && server.openConnections() == 1; }));
    EXPECT_EQ(successes, 2);

    client->stopAutoConnect();
    EXPECT_FALSE(client->hasAutoConnect());
}

TEST_F(MyWebSocketClientTest, IntervalBelowOneEndsTheLoop)
{
    auto client = makeClient(5, server.url().toString());
    client->autoConnectInterval = 0;
    clock.advance(5000);
    // The pass already under way still runs; the next one finds the interval below 1.
    ASSERT_TRUE(settle([this] { return server.openConnections() == 1; }));
    server.dropConnections();
    ASSERT_TRUE(settle([&client] { return !client->hasChannel(); }));
    clock.advance(30'000);
    QTest::qWait(20);
    EXPECT_EQ(server.acceptedConnections(), 1);
    EXPECT_TRUE(client->hasAutoConnect()) << "the name stays until stopped";
}

TEST_F(MyWebSocketClientTest, RePointsAtANewAddress)
{
    FakeErpWebSocket other;
    ASSERT_TRUE(other.start());
    auto client = makeClient(0, server.url().toString());
    await(client->connect());
    EXPECT_TRUE(client->isSameUrl(server.url().toString()));
    EXPECT_FALSE(client->isSameUrl(QString()));

    await(client->disconnect());
    EXPECT_TRUE(client->setServer(other.url().toString()));
    EXPECT_EQ(client->getServerUrl(), other.url().toString());
    EXPECT_FALSE(await(client->connect()));
    ASSERT_TRUE(settle([&other] { return other.openConnections() == 1; }));
    EXPECT_EQ(successes, 2);

    EXPECT_TRUE(client->setServer(QString())) << "an empty text keeps the address";
    EXPECT_FALSE(client->setServer("ws://[::1"));
    EXPECT_EQ(client->getServerUrl(), other.url().toString());
}

} // namespace
