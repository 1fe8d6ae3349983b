// The session helpers against the fake ERP server: reading one object, lists, product search
// and sign-out.
#include "app/core/kavrento_lupradin.h"
#include "app/core/lupradin_menusu.h"
#include "app/features/gorev_yonetimi/kavrento_soap_client.h"
#include "shared/base/my_web_socket_client.h"
#include "shared/base/util_for_map.h"
#include "tests/support/app_fixture.h"
#include "tests/support/fake_erp_server.h"
#include "tests/support/fake_erp_web_socket.h"
#include "tests/support/request_settle.h"
#include "tests/support/run_task.h"

#include <QFile>

#include <gmock/gmock.h>

namespace {

using Fields = QList<std::pair<QString, QString>>;

// Builds the body of a list answer: rowsAnswer(2, true) gives the lines U1 and U2 with references
// 1 and 2, plus attributes with single_select. With 0 rows "lines" is still there as an empty
// array, and without singleSelect the "attributes" key is left out instead of being sent as false.
boost::json::object rowsAnswer(int rows, bool singleSelect)
{
    boost::json::array lines;
    for (int i = 1; i <= rows; ++i)
        lines.push_back(boost::json::object{{"reference", i}, {"code", "U" + std::to_string(i)}});
    boost::json::object answer{{"lines", lines}};
    if (singleSelect)
        answer["attributes"] = boost::json::object{{"single_select", true}};
    return answer;
}

// The session is put together by hand, with no sign-in request: the token, period 3 and warehouse
// 7 are written straight into the application. The forms expected in the tests (donem 3, ambar 7,
// bearer tok-1) come from these values.
class SessionHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps gtest from running the test body, so no test goes on against
        // a server that did not start.
        ASSERT_TRUE(server.start());
        app().apiClient.setApiUrl(server.baseUrl());
        app().apiClient.setAuthToken("tok-1");
        app().loginData.periodRef = 3;
        app().loginData.warehouseRef = 7;
    }
    LupradinApplication &app() { return *fixture.app; }
    // A copy of the newest request. At least one request must have arrived, because back() on an
    // empty container is undefined.
    FakeErpRequest last() const { return server.requests().back(); }

    // The server is declared after the fixture, so it is destroyed first, while the application
    // still exists.
    AppFixture<> fixture;
    FakeErpServer server;
};

TEST_F(SessionHelpersTest, ReadAsMapPostsTheTemplateAndGivesTheValue)
{
    server.script("Oku/Urun/15",
                  FakeErpAnswer::envelope({{"value", {{"reference", 15}, {"code", "KALEM"}}}}));
    const auto map = runTask(KavrentoLupradin::readAsMap("Urun", 15, true));
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(UtilForMap::getAsString(*map, "code"), "KALEM");
    EXPECT_EQ(last().method, "POST");
    // No template was passed, yet the field goes out with an empty text; the bearer closes the
    // form.
    EXPECT_EQ(last().fields, (Fields{{"template", ""}, {"bearer", "tok-1"}}));

    // Served from the answer cache the second time.
    runTask(KavrentoLupradin::readAsMap("Urun", 15, true));
    EXPECT_EQ(server.countOf("Oku/Urun/15"), 1);

    // The template given overrides one in the parameters, in its place.
    runTask(KavrentoLupradin::readAsMap("Urun", 15, false, {{"template", "x"}, {"a", 1}}));
    // With false as third argument the cache is passed by, so this read does reach the server. The
    // number 1 goes out as the text "1".
    EXPECT_EQ(last().fields, (Fields{{"template", ""}, {"a", "1"}, {"bearer", "tok-1"}}));

    server.script("Oku/Urun/16", FakeErpAnswer::failure(404, "Kayıt bulunamadı"));
    // A refused read ends in an empty map, not in an empty optional, so callers have to test for
    // emptiness.
    EXPECT_TRUE(runTask(KavrentoLupradin::readAsMap("Urun", 16, false))->empty());
}

TEST_F(SessionHelpersTest, ListCallsPostPeriodWarehouseAndTheCallersFields)
{
    // The expected fields are given without the bearer, which the loop adds. A search text of
    // blanks sends no searchtext at all, while " kal " is sent with its spaces untouched.
    const struct
    {
        const char *name;
        std::optional<JsonMap> params;
        KavrentoListOptions options;
        QString endpoint;
        Fields fields;
    } cases[] = {
            {"plain", std::nullopt, {}, "Listele/Ambar", {{"donem", "3"}, {"ambar", "7"}}},
            {"blank search",
             std::nullopt,
             {.searchText = QString("  ")},
             "Listele/Ambar",
             {{"donem", "3"}, {"ambar", "7"}}},
            {"search and source",
             std::nullopt,
             {.searchText = QString(" kal "), .source = QString("fis")},
             "Listele/Ambar",
             {{"donem", "3"}, {"ambar", "7"}, {"searchtext", " kal "}, {"source", "fis"}}},
            {"params override in place",
             JsonMap{{"ambar", 0}, {"x", "y"}},
             {},
             "Listele/Ambar",
             {{"donem", "3"}, {"ambar", "0"}, {"x", "y"}}},
            {"forced url",
             std::nullopt,
             {.forcedUrl = QString("KayitListesi/SatisFaturalari")},
             "KayitListesi/SatisFaturalari",
             {{"donem", "3"}, {"ambar", "7"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Requests of the previous case would spoil both the count and last().
        server.clearRequests();
        runTask(KavrentoLupradin::getListAsApiResult("Ambar", c.params, c.options));
        ASSERT_TRUE(settleRequests());
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(last().endpoint, c.endpoint);
        Fields expected = c.fields;
        expected.append(std::pair<QString, QString>("bearer", "tok-1"));
        // Fields is a list of pairs, so this compares order as well as content: in "params
        // override in place" the ambar 0 stands second, where the 7 would have been, and the new x
        // follows it.
        EXPECT_EQ(last().fields, expected);
    }
}

TEST_F(SessionHelpersTest, SearchResultCallbacksFollowRowsAndSingleSelect)
{
    // The single callback needs three things at once: exactly one row, the single_select attribute
    // and a callback that was set. When one of them fails but there are rows, the multiple
    // callback gets the result, even for one row.
    const struct
    {
        const char *name;
        int rows;
        bool singleSelect;
        bool giveSingle;
        QString called;
    } cases[] = {
            {"one row, single_select", 1, true, true, "single"},
            {"one row, no single_select", 1, false, true, "multiple"},
            {"one row, single_select, no single callback", 1, true, false, "multiple"},
            {"two rows, single_select", 2, true, true, "multiple"},
            {"no row", 0, true, true, "none"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.script("Listele/Cari", FakeErpAnswer::envelope(rowsAnswer(c.rows, c.singleSelect)));
        // The callbacks hold this list by reference; that works because runTask hands back the
        // result within the same loop pass, while the list still exists.
        QStringList calls;
        KavrentoSearchOptions options;
        // Left unset in the third case, so that its one row has to fall back to onMultipleResult.
        if (c.giveSingle)
            options.onSingleResult = [&](const SimpleListableItem &row) {
                calls << "single:" + row.code.value_or("");
            };
        options.onMultipleResult = [&](const ListableItemSearchResult &r) {
            calls << "multiple:" + QString::number(r.itemList.size());
        };
        options.onNoResult = [&](const ListableItemSearchResult &) {
            calls << "none";
        };
        options.onFinal = [&] {
            calls << "final";
        };
        const auto result = runTask(KavrentoLupradin::getListAsSearchResult("Cari", options));
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->itemList.size(), c.rows);
        // Exactly two entries means one result callback and then onFinal. The assertion also
        // guards the two index accesses below.
        ASSERT_EQ(calls.size(), 2) << calls.join(",").toStdString();
        // The entries carry a detail after the name, such as "single:U1" or "multiple:2", so just
        // the start is compared.
        EXPECT_TRUE(calls[0].startsWith(c.called)) << calls[0].toStdString();
        EXPECT_EQ(calls[1], "final");
    }

    // A failed call has no rows, keeps the server's messages and reaches onNoResult.
    server.script("Listele/Cari", FakeErpAnswer::failure(500, "Liste okunamadı"));
    bool none = false;
    KavrentoSearchOptions options;
    options.onNoResult = [&](const ListableItemSearchResult &) {
        none = true;
    };
    // Just onNoResult is set here, so the call also has to cope with the other callbacks being
    // empty.
    const auto failed = runTask(KavrentoLupradin::getListAsSearchResult("Cari", options));
    EXPECT_TRUE(none);
    ASSERT_TRUE(failed->messages.has_value());
    EXPECT_TRUE(failed->messages->toString().contains("Liste okunamadı"));
}

TEST_F(SessionHelpersTest, ShelfValueBesideTheRowsIsKept)
{
    // The answer has no rows, but a value object beside them; its reference 9 and code A-01 have
    // to come out as the custom value of the result.
    server.script(
            "Listele/Urun",
            FakeErpAnswer::envelope(
                    {{"value", {{"return_type", "stok_yeri"}, {"reference", 9}, {"code", "A-01"}}},
                     {"lines", boost::json::array{}}}));
    // The sixth argument, true, would send smart as "true". The extra entry turns it into "false"
    // without moving it, so it still stands before k.
    const auto result = runTask(KavrentoLupradin::getUrunSearchResult(
            "A-01", {}, {}, {}, {}, true, {{"smart", "false"}, {"k", "v"}}));
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->hasCustomValueOf());
    EXPECT_EQ(result->getCustomValueAsRef(), 9);
    EXPECT_EQ(result->getCustomValueAsString(), "A-01");
    // The caller's extra entries may override the smart flag.
    EXPECT_EQ(last().fields,
              (Fields{{"donem", "3"},
                      {"ambar", "7"},
                      {"searchtext", "A-01"},
                      {"smart", "false"},
                      {"k", "v"},
                      {"bearer", "tok-1"}}));
    // Without extra entries the flag from the argument stays, and the blank search text again
    // leaves searchtext out.
    runTask(KavrentoLupradin::getUrunSearchResult("  ", {}, {}, {}, {}, true));
    EXPECT_EQ(last().fields,
              (Fields{{"donem", "3"}, {"ambar", "7"}, {"smart", "true"}, {"bearer", "tok-1"}}));
}

TEST_F(SessionHelpersTest, SignOutEmptiesTheSessionAndLeavesOnlyTheSignInPage)
{
    auto &a = app();
    a.loginData.userName = "ali";
    a.loginData.userRef = 7;
    a.loginData.authToken = "tok-1";
    a.loginData.baseUrl = server.baseUrl();
    a.permissionManager.loadFromList({{{"code", "satis"}, {"level", 1}}});
    // The right has to be there before the sign-out, or finding it gone afterwards would prove
    // nothing. The cache size and the open socket below are checked beforehand for the same
    // reason.
    ASSERT_TRUE(LupradinMenusu::getInstance().getItem("satis")->hasPermission());
    ASSERT_TRUE(runTask(a.localData.setValue("myuid", QString("dev-1"))).value_or(false));
    ASSERT_TRUE(runTask(a.localData.setValue("authToken", QString("tok-1"))).value_or(false));
    server.script("Oku/Urun/1", FakeErpAnswer::envelope({{"value", {{"a", 1}}}}));
    runTask(KavrentoLupradin::readAsMap("Urun", 1, true));
    ASSERT_GT(MemoryCache::size(), 0);

    FakeErpWebSocket socketServer;
    ASSERT_TRUE(socketServer.start());
    auto *socket = new MyWebSocketClient(100, socketServer.url().toString(), &a);
    a.webSocket = socket;
    runTask(socket->connect());
    ASSERT_TRUE(QTest::qWaitFor([&] { return socketServer.openConnections() == 1; }, 5000));
    ASSERT_TRUE(socket->hasAutoConnect());

    // The task service's session of the user who leaves.
    KavrentoSoapClient &tasks = KavrentoSoapClient::getInstance();
    // The client is one shared instance, so values that a sign-out left in it would reach the next
    // user of the same process.
    tasks.sessionId = QStringLiteral("task-session");
    tasks.accessFlag = true;

    MyNavigator *nav = fixture.navigator();
    // Two pages are opened so that the single route expected at the end shows that the whole stack
    // was replaced.
    nav->pushNamed("/HomePageScreen");
    nav->pushNamed("/AyarlarAnaSayfa");

    ASSERT_TRUE(runTask(KavrentoLupradin::logoutToAuthView()).value_or(false));
    EXPECT_FALSE(tasks.sessionId.has_value());
    EXPECT_FALSE(tasks.accessFlag.has_value());
    EXPECT_EQ(a.apiClient.authToken, "");
    EXPECT_FALSE(a.loginData.isLoggedIn());
    // The address stays in memory although the stored login data below holds null for it, so the
    // sign-in page still has a server to talk to.
    EXPECT_EQ(a.loginData.baseUrl, server.baseUrl());
    EXPECT_FALSE(a.permissionManager.hasPermission("satis"));
    EXPECT_FALSE(LupradinMenusu::getInstance().getItem("satis")->hasPermission());
    EXPECT_EQ(MemoryCache::size(), 0);
    // An optional without a value would not equal QString(), so the read itself has to succeed and
    // give an empty text.
    EXPECT_EQ(runTask(a.localData.getValueAsString("myuid")), QString());
    EXPECT_EQ(runTask(a.localData.getValueAsString("authToken")), QString());
    const QString stored = runTask(a.localData.getValueAsString("login_data")).value_or("");
    EXPECT_TRUE(stored.contains("\"baseUrl\":null")) << stored.toStdString();
    EXPECT_EQ(nav->routeNames(), QStringList{"/AuthView"});
    // The socket no longer speaks for the old token, and does not come back by itself.
    EXPECT_FALSE(socket->hasAutoConnect());
    EXPECT_FALSE(runTask(socket->isConnectionOK()).value_or(true));
    // The close is seen from the server's side and arrives through the event loop, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return socketServer.openConnections() == 0; }, 5000));
}

// Uses no shared fixture, because the application has to be built on a store path of its own.
TEST(SessionSignOut, AStoreThatCannotBeWrittenIsAFailedSignOut)
{
    QTemporaryDir dir;
    // An ordinary file stands where the store's folder would have to be, so lupradin.ini cannot be
    // created below it. Opening and closing is enough to create the file.
    QFile blocker(dir.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AppFixture<> fixture(dir.filePath("not-a-folder/lupradin.ini"));
    fixture.navigator()->pushNamed("/AyarlarAnaSayfa");
    bool succeeded = false;
    // value_or(true) makes a task that gives no result count as a failure of the test too.
    EXPECT_FALSE(runTask(KavrentoLupradin::logout([&] { succeeded = true; })).value_or(true));
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(runTask(KavrentoLupradin::logoutToAuthView()).value_or(true));
    // After the failed sign-out the pages are as before: the start page and the one pushed above,
    // with no sign-in page.
    EXPECT_EQ(fixture.navigator()->routeNames(), (QStringList{"/ApiUrlView", "/AyarlarAnaSayfa"}));
}

} // namespace
