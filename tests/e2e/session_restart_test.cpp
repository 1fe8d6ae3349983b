// A restart of the real program keeps what the user keeps; sign-out forgets the session.
#include "tests/support/program_road.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// What the user keeps is there after a restart, in the store under the user's config folder
// (the program sets no organisation name, as this test program does not).
TEST_F(ProgramRoadTest, WhatTheUserKeepsSurvivesARestartAndSignOutForgetsTheSession)
{
    startApp();
    walkToTheHomeMenu();
    openSettings();
    QCheckBox *scanner = settingsSwitch("Otomatik Klavye Dinle");
    ASSERT_NE(scanner, nullptr);
    EXPECT_FALSE(scanner->isChecked());
    tap(onTop<QWidget>("Otomatik Klavye Dinle"));
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QCheckBox *box = settingsSwitch("Otomatik Klavye Dinle");
                return box && box->isChecked();
            },
            3000));
    const QString uuid = server.requests().at(1).field("uuid");
    ASSERT_FALSE(uuid.isEmpty());

    // The application goes and is built again, as at the next start. No secret service
    // answers here, so the token was not kept: the start leads to the sign-in of the kept server.
    controller.reset();
    QTest::qWait(0);
    startApp();
    ASSERT_TRUE(waitForTop("AuthView")) << qPrintable(topName());
    EXPECT_THAT(texts("activeServer"), ElementsAre("Aktif Sunucu : \n" + server.baseUrl()));
    EXPECT_TRUE(stored("sunucu_listesi").contains(server.baseUrl()));
    EXPECT_EQ(stored("myuid"), uuid);
    signInAs(FakeErpSession::userName, FakeErpSession::password);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowWithText("choiceRow", "2024-01-01"); }, 8000));
    EXPECT_EQ(server.requests().back().endpoint, "ListeleDonem");
    // The same device as before.
    EXPECT_EQ(server.requests().at(server.requests().size() - 3).field("uuid"), uuid);
    tap(rowWithText("choiceRow", "2024-01-01"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowWithText("choiceRow", "mrk-02"); }, 8000));
    tap(rowWithText("choiceRow", "mrk-02"));
    ASSERT_TRUE(waitForTop("HomePageScreen"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(stored("login_data").contains("Depo Sorumlusu"));
    openSettings();
    ASSERT_NE(settingsSwitch("Otomatik Klavye Dinle"), nullptr);
    EXPECT_TRUE(settingsSwitch("Otomatik Klavye Dinle")->isChecked());

    QPushButton *signOut = buttonCaptioned("Çıkış yap");
    ASSERT_NE(signOut, nullptr);
    signOut->click();
    ASSERT_TRUE(waitForTop("AuthView")) << qPrintable(topName());
    EXPECT_EQ(navigator()->count(), 1);
    EXPECT_FALSE(stored("login_data").contains("Depo Sorumlusu"));
    EXPECT_EQ(stored("myuid"), "");
    EXPECT_TRUE(stored("sunucu_listesi").contains(server.baseUrl()));
}

} // namespace
