/*
 * Gives each test a running application whose requests go to a fake ERP server, and the means to
 * open a chat screen and read what it shows. The constructor starts the server, builds the
 * application and points its API client at the server's address; a test then opens screens through
 * the application's navigator. Snack bar messages and URL launches are collected in lists on the
 * side, to be compared after the action. Waits run the event loop in real time, while answers
 * delayed on the fake clock need a test to advance it.
 */
#pragma once

// What the chat screen tests share: the application signed in against the fake ERP server
// with its chat, the top cards shown, the URL opener's calls, and small screen helpers.
#include "app/features/chat/chat_details.h"
#include "app/features/chat/chat_details_state.h"
#include "app/features/chat/chat_users.h"
#include "app/features/chat/chat_users_mixin.h"
#include "app/lupradin_application.h"
#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/page/custom_page.h"
#include "tests/support/app_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_erp_chat.h"
#include "tests/support/fake_erp_server.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonObject>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

class ChatTestBase : public ::testing::Test
{
protected:
    static constexpr qint64 me = 51;

    ChatTestBase()
    {
        // The server comes first because its address is read below. ASSERT macros return from the
        // function and cannot be used in a constructor, so a failed start is recorded and
        // construction goes on.
        EXPECT_TRUE(erp.start());
        fixture.emplace();
        app().apiClient.setApiUrl(erp.baseUrl());
        app().apiClient.setAuthToken(QStringLiteral("tok-depo-51"));
        app().loginData.userRef = me;
        fixture->root->show();
        // The event source is shared by the process; `context` as receiver ends the connection
        // with this test, so later messages do not reach its list.
        QObject::connect(WidgetUtilForSnackBar::events(),
                         &SnackBarEvents::messageShown,
                         &context,
                         [this](const QString &text, MessageTypes type, int) {
                             snacks.append({text, type});
                         });
        engine::Messenger::instance()->setMethodCallHandler(
                engine::channels::urlLauncher,
                &context,
                [this](const engine::MethodCall &call, engine::MethodResult result) {
                    // A call without a "url" string adds an empty entry, so the length of
                    // `launched` still counts the calls.
                    launched.append(call.arguments.toObject().value("url").toString());
                    result(engine::MethodResponse::success(true));
                });
    }
    ~ChatTestBase() override
    {
        // The messenger outlives the test and the handler captures `this`, so it has to go before
        // the members do.
        engine::Messenger::instance()->removeMethodCallHandler(engine::channels::urlLauncher);
        // The application goes while the server and the clock it was tested with still exist.
        fixture.reset();
        clock.advance(300'000);
    }

    LupradinApplication &app() { return *fixture->app; }
    MyNavigator *nav() { return fixture->navigator(); }
    QWidget *top() { return nav()->topPage(); }

    // Runs the event loop until `done` holds, without the sleeps of QTest::qWaitFor: a large
    // upload goes through many turns of the loop.
    static bool waitFor(const std::function<bool()> &done, int ms = 5000)
    {
        if (done())
            return true;
        // Measures real time, so the limit holds whatever a test does to the fake clock.
        QElapsedTimer elapsed;
        elapsed.start();
        QEventLoop loop;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            // A nested loop can leave objects given to deleteLater() waiting for an outer loop, so
            // their deletion is forced on each tick.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (done() || elapsed.elapsed() > ms)
                loop.quit();
        });
        tick.start();
        loop.exec();
        // Asked once more, so the result is the state on return and not the reason the loop ended.
        return done();
    }
    bool waitForRequests(const QString &endpoint, int count)
    {
        // More requests than `count` also pass; a test that needs an exact number compares
        // countOf() itself.
        return waitFor([&] { return erp.countOf(endpoint) >= count; });
    }

    ChatUsers *openUsers()
    {
        EXPECT_TRUE(nav()->pushNamed(QStringLiteral("/Chat/AnaSayfa")));
        auto *screen = qobject_cast<ChatUsers *>(top());
        EXPECT_NE(screen, nullptr);
        // Returns without waiting for the list, so a test can still catch the loading state. Null
        // if another page is on top.
        return screen;
    }
    // The conversation with `partner`, after its first page.
    ChatDetails *openConversation(qint64 partner, const QVariant &argument = {})
    {
        // Set before the push, so the partner is in place when the route builds its screen;
        // `argument` does not carry it.
        app().chatPartnerRef = int(partner);
        EXPECT_TRUE(nav()->pushNamed(QStringLiteral("/Chat"), argument));
        auto *screen = qobject_cast<ChatDetails *>(top());
        EXPECT_NE(screen, nullptr);
        if (screen) {
            EXPECT_TRUE(waitFor([screen] { return screen->state()->isLoaded(); }));
        }
        settle();
        return screen;
    }
    // Lets layouts and the rebuilt tiles come to rest.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QTest::qWait(10);
    }

    static QStringList visibleTexts(QWidget *widget, const QString &name)
    {
        QStringList texts;
        for (QLabel *label : widget->findChildren<QLabel *>(name)) {
            // Leaves out labels on hidden pages. The order is that of the widget tree, not of
            // positions on the screen.
            if (label->isVisibleTo(widget->window()))
                texts << label->text();
        }
        return texts;
    }
    static bool busy(ChatDetails *screen)
    {
        return screen->page()->busyLayer() && screen->page()->busyLayer()->isVisible();
    }
    // The message tiles from the top of the conversation down, by kind.
    static QStringList tileKinds(ChatDetails *screen)
    {
        static const QStringList kinds{"GonderilenMesajBalonu",
                                       "GelenMesajBalonu",
                                       "ImageMessageTile",
                                       "DownloadFileContainer"};
        QWidget *content = screen->conversation()->widget();
        QList<QWidget *> tiles;
        for (QWidget *widget : content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (kinds.contains(widget->objectName()) && widget->isVisibleTo(content))
                tiles << widget;
        }
        // Child order need not follow the layout, so the tiles are ordered by their position. They
        // share one parent, which makes y() comparable.
        std::sort(
                tiles.begin(), tiles.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
        QStringList names;
        for (QWidget *tile : tiles)
            names << tile->objectName();
        return names;
    }
    // The texts of the text bubbles from top to bottom.
    static QStringList bubbleTexts(ChatDetails *screen)
    {
        QList<QLabel *> labels
                = screen->conversation()->widget()->findChildren<QLabel *>("bubbleText");
        // The labels sit in different parents, so their positions are compared in window
        // coordinates. Hidden labels are not left out here.
        std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) {
            return a->mapTo(a->window(), QPoint()).y() < b->mapTo(b->window(), QPoint()).y();
        });
        QStringList texts;
        for (QLabel *label : labels)
            texts << label->text();
        return texts;
    }
    QStringList snackTexts() const
    {
        QStringList texts;
        for (const auto &[text, type] : snacks)
            texts << text;
        return texts;
    }

    // Each test's clock starts past the last one's: the top cards' spacing is process-wide.
    static qint64 nextStart()
    {
        static qint64 start = 1'800'000'000'000;
        // Raised before it is returned: the first test gets 1'801'000'000'000, the second
        // 1'802'000'000'000. The 300'000 added at teardown stays far inside that gap.
        start += 1'000'000'000;
        return start;
    }

    FakeClock clock{nextStart()};
    FakeErpServer erp;
    FakeErpChat chat{erp};
    // Optional so that the constructor can build it after the server has started and the
    // destructor can end it ahead of the other members.
    std::optional<AppFixture<>> fixture;
    QObject context;
    QList<std::pair<QString, MessageTypes>> snacks;
    QStringList launched;
};
