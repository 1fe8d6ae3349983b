// The chat user list against the fake ERP server: what it posts, how it reads the people, its
// cancel and its reloads (pull to refresh, F5), and the tap that opens a conversation.
#include "shared/ui/pictures/build_cached_network_image.h"
#include "tests/e2e/chat_test_base.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QScroller>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

class ChatUsersTest : public ChatTestBase
{
protected:
    static QWidget *body(ChatUsers *screen)
    {
        // The screen keeps its states as pages of a stack, and the current page tells which one is
        // shown. `screen` must not be null.
        return screen->findChild<QStackedWidget *>()->currentWidget();
    }
    static bool showsList(ChatUsers *screen) { return body(screen) == screen->list(); }
    static bool showsLoading(ChatUsers *screen)
    {
        // Searches the current page alone, so an indicator on a hidden page does not count as
        // loading.
        return body(screen)->findChild<QWidget *>("progressSimple") != nullptr;
    }
    // Drags the list downwards by `distance` pixels and lets go.
    static void pull(ChatUsers *screen, int distance)
    {
        QScroller *scroller = QScroller::scroller(screen->list()->viewport());
        // The scroller derives its speed from these timestamps, so they advance by an even 16 ms
        // per move, independent of how long the waits really take.
        qint64 t = 1000;
        const QPointF start(200, 40);
        scroller->handleInput(QScroller::InputPress, start, t);
        // Ten equal moves: a distance of 300 goes from y 40 to y 340 in steps of 30. A single jump
        // would give the scroller no course of movement to follow.
        for (int step = 1; step <= 10; ++step) {
            t += 16;
            scroller->handleInput(
                    QScroller::InputMove, start + QPointF(0, distance * step / 10.0), t);
            // The scroller moves the content on its animation ticks.
            QTest::qWait(20);
        }
        scroller->handleInput(QScroller::InputRelease, start + QPointF(0, distance), t + 16);
        QTest::qWait(20);
        // Ends whatever animation is left after the release, so that the next pull starts from
        // rest.
        scroller->stop();
    }
};

TEST_F(ChatUsersTest, ListsThePeopleWithAReferenceByTheirNameAndOnlineState)
{
    QImage face(64, 64, QImage::Format_RGB32);
    face.fill(QColor(0xFF6A1B9A));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    face.save(&buffer, "PNG");
    erp.script("files/ayse.png", FakeErpAnswer::raw(200, png, "image/png"));
    // Five people are sent and four are expected. The one without a reference is dropped, an empty
    // nameSurname gives way to userName, and reference 3, with neither, keeps an empty title.
    // Online may come as 1 or "true"; "false" and a missing value both read as offline.
    chat.setUsers({
            {{"reference", 1},
             {"avatar", QString(erp.baseUrl() + "files/ayse.png").toStdString()},
             {"nameSurname", "Ayşe Yılmaz"},
             {"userName", "ayse"},
             {"isOnline", 1},
             {"lastMessage", "Selam"}},
            {{"reference", 2}, {"nameSurname", ""}, {"userName", "mehmet"}, {"isOnline", "true"}},
            {{"nameSurname", "Referanssız"}, {"isOnline", true}},
            {{"reference", 3}, {"isOnline", "false"}},
            {{"reference", 4}, {"nameSurname", "Can Demir"}},
    });
    ChatUsers *screen = openUsers();
    ASSERT_TRUE(waitFor([&] { return showsList(screen) && screen->mixin()->users().size() == 4; }));
    settle();
    EXPECT_THAT(visibleTexts(screen, "userTitle"),
                ElementsAre("Ayşe Yılmaz", "mehmet", "", "Can Demir"));
    EXPECT_THAT(visibleTexts(screen, "userState"),
                ElementsAre("çevrimiçi", "çevrimiçi", "çevrimdışı", "çevrimdışı"));
    QList<BuildCachedNetworkImage *> avatars
            = screen->findChildren<BuildCachedNetworkImage *>("userAvatar");
    ASSERT_EQ(avatars.size(), 4);
    // The picture is loaded by a request of its own, so it can arrive after the list is already
    // shown.
    ASSERT_TRUE(waitFor(
            [&] { return avatars.first()->state() == BuildCachedNetworkImage::State::shown; }));
    // The second person was sent without an avatar, so there is nothing to load.
    EXPECT_EQ(avatars.at(1)->state(), BuildCachedNetworkImage::State::empty);
    QTest::qWait(600); // the picture fades in
    saveScreenshot(fixture->root, "chat_user_list");

    ASSERT_EQ(erp.countOf(ChatUsersMixin::path), 1);
    const FakeErpRequest request = erp.requestsTo(ChatUsersMixin::path).front();
    EXPECT_EQ(request.method, "POST");
    // The token is the whole body; a further field would fail here.
    EXPECT_EQ(request.fieldNames(), QStringList{"bearer"});
    EXPECT_EQ(request.field("bearer"), "tok-depo-51");

    // Every opening asks again: nothing is cached.
    nav()->pop();
    openUsers();
    EXPECT_TRUE(waitForRequests(ChatUsersMixin::path, 2));
}

TEST_F(ChatUsersTest, ARefusedListStaysEmptyWithoutAWord)
{
    // The refused answer still carries a usable line, so an empty list shows that "isok" decides
    // and not the absence of lines.
    erp.enqueue(ChatUsersMixin::path,
                FakeErpAnswer::envelope({{"isok", false}, {"lines", {{{"reference", 1}}}}}));
    ChatUsers *screen = openUsers();
    // The request count is part of the condition so that a list shown before the request went out
    // does not end the wait.
    ASSERT_TRUE(waitFor([&] { return showsList(screen) && erp.countOf(ChatUsersMixin::path); }));
    settle();
    EXPECT_TRUE(screen->mixin()->users().isEmpty());
    EXPECT_TRUE(visibleTexts(screen, "userTitle").isEmpty());
    EXPECT_TRUE(snacks.isEmpty());
}

TEST_F(ChatUsersTest, ACancelShowsTheFailureUntilTheAnswerArrives)
{
    chat.setUsers({{{"reference", 2}, {"userName", "mehmet"}}});
    // Held back for 5000 on the fake clock, which keeps the screen loading until the advance
    // below, however long the steps between take.
    erp.enqueue(ChatUsersMixin::path,
                FakeErpAnswer::envelope({{"lines", {{{"reference", 2}, {"userName", "mehmet"}}}}})
                        .after(5000));
    ChatUsers *screen = openUsers();
    ASSERT_TRUE(waitForRequests(ChatUsersMixin::path, 1));
    EXPECT_TRUE(showsLoading(screen));
    auto *cancel = screen->findChild<QAbstractButton *>("progressCancel");
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    EXPECT_THAT(visibleTexts(screen, "canceledText"), ElementsAre("Bir şeyler ters gitti"));

    // The cancel changed what is shown but did not give up the request: its late answer still
    // replaces the failure with the list.
    clock.advance(5000);
    ASSERT_TRUE(waitFor([&] { return showsList(screen); }));
    settle();
    EXPECT_THAT(visibleTexts(screen, "userTitle"), ElementsAre("mehmet"));
}

TEST_F(ChatUsersTest, PullingPastTheTopOrF5LoadsAgainFromAnEmptyList)
{
    chat.setUsers({{{"reference", 2}, {"userName", "mehmet"}}});
    ChatUsers *screen = openUsers();
    ASSERT_TRUE(waitFor([&] { return screen->mixin()->users().size() == 1; }));

    // A short drag is a scroll, not a reload.
    pull(screen, 20);
    settle();
    EXPECT_EQ(erp.countOf(ChatUsersMixin::path), 1);

    // Answers the next request ahead of the people set above, so "zeynep" in place of "mehmet"
    // proves that the list came from the reload. The delay leaves time to see the emptied list.
    erp.enqueue(ChatUsersMixin::path,
                FakeErpAnswer::envelope({{"lines", {{{"reference", 5}, {"userName", "zeynep"}}}}})
                        .after(3000));
    pull(screen, 300);
    ASSERT_TRUE(waitForRequests(ChatUsersMixin::path, 2));
    // The old people are gone as soon as the reload is under way, not when its answer arrives.
    EXPECT_TRUE(screen->mixin()->users().isEmpty());
    EXPECT_TRUE(showsLoading(screen));
    clock.advance(3000);
    ASSERT_TRUE(waitFor([&] { return screen->mixin()->users().size() == 1; }));
    settle();
    EXPECT_THAT(visibleTexts(screen, "userTitle"), ElementsAre("zeynep"));

    // F5 where the focus is: the list takes it when shown.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(waitForRequests(ChatUsersMixin::path, 3));
}

TEST_F(ChatUsersTest, ATapMakesThePersonThePartnerAndOpensTheConversation)
{
    chat.setUsers(
            {{{"reference", 1}, {"userName", "ayse"}}, {{"reference", 2}, {"userName", "mehmet"}}});
    // Gives the screen that the tap opens a conversation to read for partner 2.
    chat.setConversation(2, {{"name", "Mehmet"}, {"surname", "Kaya"}}, {});
    ChatUsers *screen = openUsers();
    ASSERT_TRUE(waitFor([&] { return visibleTexts(screen, "userTitle").size() == 2; }));
    settle();
    // The wait for two titles above makes index 1 valid here.
    QWidget *second = screen->findChildren<QWidget *>("userCard").at(1);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(40, 20));
    ASSERT_TRUE(waitFor([&] { return nav()->topRoute()->name() == "/Chat"; }));
    // The person is handed over through the application's chatPartnerRef and the route carries no
    // argument; the read of partner 2 below shows that the screen picked it up.
    EXPECT_EQ(app().chatPartnerRef, 2);
    EXPECT_FALSE(nav()->topRoute()->settings().arguments.isValid());
    ASSERT_TRUE(waitForRequests(FakeErpChat::readPath(2), 1));
}

} // namespace
