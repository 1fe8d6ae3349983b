// The wait for requests in flight: on the tests' own manager and on a manager under the
// application object, as the real program keeps its own.
#include "tests/support/fake_clock.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/request_settle.h"
#include "tests/support/tracked_network_access_manager.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class RequestSettleTest : public ::testing::TestWithParam<bool>
{
protected:
    RequestSettleTest()
    {
        EXPECT_TRUE(server.start());
        if (GetParam())
            manager = new QNetworkAccessManager(QCoreApplication::instance());
        else
            manager = own.get();
    }
    ~RequestSettleTest() override
    {
        if (GetParam())
            delete manager;
    }

    QNetworkReply *get(const QString &endpoint)
    {
        QNetworkReply *reply = manager->get(QNetworkRequest(QUrl(server.baseUrl() + endpoint)));
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        return reply;
    }

    FakeErpServer server;
    std::unique_ptr<TrackedNetworkAccessManager> own
            = std::make_unique<TrackedNetworkAccessManager>();
    QNetworkAccessManager *manager = nullptr;
};

TEST_P(RequestSettleTest, WaitsForRequestsSentLaterInTheTurnAndInAnswerToAnAnswer)
{
    // A request the action only schedules, and one that its answer sets off.
    QTimer::singleShot(0, manager, [this] {
        QNetworkReply *first = get("Bir");
        QObject::connect(first, &QNetworkReply::finished, manager, [this] { get("Iki"); });
    });
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(server.countOf("Bir"), 1);
    EXPECT_EQ(server.countOf("Iki"), 1);

    // Eight at once: more than one connection carries them.
    for (int i = 0; i < 8; ++i)
        get("Sekiz");
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(server.countOf("Sekiz"), 8);
}

TEST_P(RequestSettleTest, RequestsHeldByTheServerOrRefusedDoNotHoldItUp)
{
    FakeClock clock;
    MyClock::setInstance(&clock);
    server.script("Sessiz", FakeErpAnswer::silent());
    server.script("Gec", FakeErpAnswer::envelope().after(60'000));
    get("Sessiz");
    get("Gec");
    QString goneUrl;
    {
        FakeErpServer gone;
        ASSERT_TRUE(gone.start());
        goneUrl = gone.baseUrl();
    }
    manager->get(QNetworkRequest(QUrl(goneUrl + "Yok")));
    EXPECT_TRUE(settleRequests());
    EXPECT_EQ(server.countOf("Sessiz"), 1);
    EXPECT_EQ(server.countOf("Gec"), 1);
    MyClock::setInstance(nullptr);
}

TEST_P(RequestSettleTest, ARequestThatNeverArrivesTimesOut)
{
    // A peer that takes the connection and never reads it.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    QNetworkReply *reply = manager->get(QNetworkRequest(
            QUrl(QStringLiteral("http://127.0.0.1:%1/api/Yok").arg(mute.serverPort()))));
    EXPECT_FALSE(settleRequests(300));
    reply->abort();
    EXPECT_TRUE(settleRequests());
    delete reply;
}

INSTANTIATE_TEST_SUITE_P(Managers, RequestSettleTest, ::testing::Bool(), [](const auto &manager) {
    return manager.param ? "UnderTheApplication" : "Tracked";
});

} // namespace
