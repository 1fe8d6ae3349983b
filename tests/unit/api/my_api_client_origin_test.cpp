// The session token stays on the ERP server's own origin.
#include "shared/api/my_api_client.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/request_settle.h"
#include "tests/support/run_task.h"
#include "tests/support/tracked_network_access_manager.h"

#include <gtest/gtest.h>

// Checks which addresses count as the same origin, and then that the client really sends its token
// by that rule. The first test calls the comparison alone, on a table of addresses against one
// base. The second runs two servers side by side and reads from their recorded requests which one
// received the bearer field.
TEST(MyApiClientOrigin, SameSchemeHostAndPort)
{
    // Scheme and host match in any letter case and the path plays no part. In the fifth row the
    // base host is only the beginning of a longer host name, so comparing text prefixes would give
    // the wrong answer.
    const struct
    {
        QString url;
        bool same;
    } cases[] = {
            {"http://erp.example.com:8090/api/Yazdir/1", true},
            {"HTTP://ERP.example.com:8090/baska/yol", true},
            {"https://erp.example.com:8090/api/", false},
            {"http://erp.example.com/api/", false},
            {"http://erp.example.com.evil.net:8090/api/", false},
            {"http://printer.local:8090/api/", false},
            {"not an address", false},
    };
    const MyUrl base(QStringLiteral("http://erp.example.com:8090/api/"));
    for (const auto &c : cases)
        EXPECT_EQ(MyApiClient::isSameOrigin(MyUrl(c.url), base), c.same) << c.url.toStdString();
    // A port left out equals the default of the scheme, here 443 for https.
    EXPECT_TRUE(MyApiClient::isSameOrigin(MyUrl("https://h/x"), MyUrl("https://h:443/api/")));
}

TEST(MyApiClientOrigin, AnotherOriginGetsNoBearer)
{
    FakeErpServer erp, other;
    ASSERT_TRUE(erp.start());
    ASSERT_TRUE(other.start());
    erp.script("Yazdir", FakeErpAnswer::envelope());
    other.script("Yazdir", FakeErpAnswer::envelope());
    TrackedNetworkAccessManager manager;
    MyApiClient client(&manager);
    client.setApiUrl(erp.baseUrl());
    client.setAuthToken(QStringLiteral("tok-1"));
    // The token is set once on the client; only the base address given with each call differs.
    for (const QString &base : {erp.baseUrl(), other.baseUrl()}) {
        MyApiCallOptions options;
        options.apiBaseUrl = MyUrl(base);
        options.postData["miktar"] = "1";
        ASSERT_TRUE(runTask(client.getApiResult(QStringLiteral("Yazdir"), std::move(options))));
    }
    ASSERT_TRUE(settleRequests());
    ASSERT_EQ(erp.requests().size(), 1u);
    EXPECT_EQ(erp.requests()[0].field("bearer"), QStringLiteral("tok-1"));
    ASSERT_EQ(other.requests().size(), 1u);
    EXPECT_FALSE(other.requests()[0].hasField("bearer"));
}
