// The session road of the real application (app.so through the engine, offscreen) against
// the fake ERP server: server choice, sign-in, period and warehouse, home menu.
#include "tests/support/program_road.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

using SessionRoadTest = ProgramRoadTest;

// One walk through the program in which each step needs the page reached by the step before, so
// the waits are fatal assertions.
TEST_F(SessionRoadTest, FirstStartAddsAServerSignsInChoosesAndReachesTheHomeMenu)
{
    startApp();
    ASSERT_TRUE(waitForTop("ApiUrlScreen")) << qPrintable(topName());
    shoot("session_server_choice_empty");
    // The list is not empty at the first start: one server is already offered before an address is
    // typed.
    ASSERT_EQ(texts("serverName").size(), 1);
    EXPECT_TRUE(texts("serverName").first().startsWith("KAVRENTO 8090 "));
    EXPECT_THAT(texts("resolution"), ElementsAre("Çözünürlük : 450.0 x 700.0"));

    // Typed without a scheme; the row that appears has to show the full base URL of the server.
    const QString address = "127.0.0.1:" + QString::number(server.port()) + "/api";
    typeAndEnter(addressField(), address);
    ASSERT_TRUE(
            QTest::qWaitFor([&] { return cardTexts().contains("Adres başarıyla eklendi"); }, 8000));
    EXPECT_EQ(addressField()->text(), "");
    const QString url = server.baseUrl();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowWithText("serverRow", url) != nullptr; }, 3000));
    saveScreenshot(view, "session_server_added");

    tap(rowWithText("serverRow", url));
    ASSERT_TRUE(waitForTop("AuthView"));
    // The server choice stays below the sign-in page. After the warehouse is chosen the count is
    // 1, so nothing of the sign-in remains to go back to.
    EXPECT_EQ(navigator()->count(), 2);
    EXPECT_THAT(texts("activeServer"), ElementsAre("Aktif Sunucu : \n" + url));
    shoot("session_sign_in");

    signInAs(FakeErpSession::userName, FakeErpSession::password);
    ASSERT_TRUE(waitForTop("SelectWareHousePeriodView"));
    // The busy layer has to be up as soon as the page shows and to be gone once the period rows
    // are there.
    EXPECT_TRUE(busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowWithText("choiceRow", "2024-01-01"); }, 8000));
    EXPECT_FALSE(busy());
    shoot("session_period_choice");

    tap(rowWithText("choiceRow", "2024-01-01"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowWithText("choiceRow", "mrk-02"); }, 8000));
    EXPECT_FALSE(busy());
    shoot("session_warehouse_choice");

    tap(rowWithText("choiceRow", "mrk-02"));
    ASSERT_TRUE(waitForTop("HomePageScreen"));
    EXPECT_EQ(navigator()->count(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts("displayName").size() == 1; }, 3000));
    EXPECT_THAT(texts("displayName"), ElementsAre("Depo Sorumlusu Ayşe Yılmaz"));
    // The granted top items in the tree's order, then settings and exit.
    EXPECT_THAT(texts("coloredCaption"),
                ElementsAre("Satış İşlemleri",
                            "Stok İşlemleri",
                            "Transfer İşlemleri",
                            "Ayarlar",
                            "ÇIKIŞ YAP"));
    EXPECT_THAT(texts("generalInfoLine"), ElementsAre("2024", "MRK", "mrk-02"));
    QTest::qWait(1200); // the tiles slide in
    shoot("session_home_menu");

    // The whole traffic in order: the address test, the sign-in with its user data, the periods,
    // the warehouses, the saved choice, and the user data once more after the save. The indexes
    // used below count along this list, so a call added to the road shifts them.
    EXPECT_THAT(endpoints(),
                ElementsAre("TestApi",
                            "Login",
                            "UserInfo",
                            "ListeleDonem",
                            "ListeleAmbar",
                            "TercihGuncelle",
                            "UserInfo"));
    const auto &requests = server.requests();
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[1].fieldNames(), (QStringList{"username", "userpass", "uuid", "desc"}));
    EXPECT_EQ(requests[1].field("username"), "depo");
    EXPECT_FALSE(requests[1].field("uuid").isEmpty());
    // No period is chosen yet, so the period list is asked for with the token alone; the warehouse
    // list then adds the donem.
    EXPECT_EQ(requests[3].fieldNames(), QStringList{"bearer"});
    EXPECT_EQ(requests[4].fieldNames(), (QStringList{"donem", "bearer"}));
    EXPECT_EQ(requests[4].field("donem"), "2024");
    EXPECT_EQ(requests[5].fieldNames(), (QStringList{"donem", "ambar", "bearer"}));
    EXPECT_EQ(requests[5].field("donem"), "2024");
    // The reference of the tapped row mrk-02, not its visible text, is what gets saved.
    EXPECT_EQ(requests[5].field("ambar"), "12");
    EXPECT_EQ(requests[5].field("bearer"), FakeErpSession::token);
    // The fake session has taken over the saved choice, so the later UserInfo can answer with it.
    EXPECT_EQ(session.period(), 2024);
    EXPECT_EQ(session.warehouse(), 12);
}

} // namespace
