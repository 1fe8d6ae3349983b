// The chat in the real application (app.so through the engine, offscreen) against the fake ERP
// server: from the home menu's "chat" tile to the user list and into a conversation.
#include "engine/engine.h"
#include "engine/view_controller.h"
#include "tests/support/fake_erp_chat.h"
#include "tests/support/fake_erp_session.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// Runs the application through engine::ViewController and works it from outside, by finding
// widgets by object name, typing and clicking. SetUp points the settings folders into a temporary
// directory and starts the server; the test then scripts the session and the chat before it
// creates the controller. Each change of screen is awaited through the object name of the
// navigator's current widget, and the widgets of a screen are looked up after that.
class ChatRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // Qt reads these variables for its standard folders on Linux, so they have to be set
        // before the application starts. Each test begins with an empty home and leaves the user's
        // own settings alone.
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        ASSERT_TRUE(server.start());
    }

    // Looked up anew on each call and null until the application has built its navigator. top and
    // topName pass that on as null and an empty name, which lets waitForTop poll from the start.
    QStackedWidget *navigator() const
    {
        QWidget *root = view ? view->rootWidget() : nullptr;
        return root ? root->findChild<QStackedWidget *>("rootNavigator") : nullptr;
    }
    QWidget *top() const { return navigator() ? navigator()->currentWidget() : nullptr; }
    QString topName() const { return top() ? top()->objectName() : QString(); }
    bool waitForTop(const QString &name, int ms = 8000)
    {
        return QTest::qWaitFor([&] { return topName() == name; }, ms);
    }
    // Needs a current screen: top() is used without a null check, so callers wait for the screen
    // first.
    QStringList texts(const QString &labelName) const
    {
        QStringList list;
        for (QLabel *label : top()->findChildren<QLabel *>(labelName)) {
            if (label->isVisibleTo(top()))
                list << label->text();
        }
        return list;
    }
    // A part of a label's text is enough, so a short code finds its row inside a longer caption.
    // Null means no visible row yet, which is what the waits poll for.
    QWidget *rowWithText(const QString &rowName, const QString &text) const
    {
        for (QWidget *row : top()->findChildren<QWidget *>(rowName)) {
            if (!row->isVisibleTo(top()))
                continue;
            for (QLabel *label : row->findChildren<QLabel *>()) {
                if (label->text().contains(text))
                    return row;
            }
        }
        return nullptr;
    }
    void typeAndEnter(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QTemporaryDir home;
    FakeErpServer server;
    FakeErpSession session{server};
    FakeErpChat chat{server};
    // Members are destroyed in reverse order, so the controller goes while the server and the
    // temporary home still exist. view is a QPointer and turns null when the view is deleted,
    // which navigator() checks.
    std::unique_ptr<engine::ViewController> controller;
    QPointer<engine::View> view;
};

TEST_F(ChatRoadTest, TheChatTileOpensTheUserListAndATapTheConversation)
{
    // The code given here is the one the test later looks for in the tile's itemCode.
    session.setPermissions(
            {{{"code", "chat"}, {"cap", "Sohbet"}, {"color", "#6A1B9A"}, {"level", 1}}});
    chat.setUsers({{{"reference", 2}, {"nameSurname", "Mehmet Kaya"}, {"isOnline", 1}}});
    chat.setConversation(2,
                         {{"name", "Mehmet"}, {"surname", "Kaya"}},
                         {{FakeErpChat::text(9, 2, "Sevkiyat hazır"),
                           FakeErpChat::text(8, FakeErpSession::userRef, "Tamam")}});

    controller = std::make_unique<engine::ViewController>(
            450,
            700,
            engine::EngineProject::fromDataFolder(QStringLiteral(LUPRADIN_BUILD_DIR "/data")));
    ASSERT_NE(controller->engine(), nullptr) << qPrintable(controller->errorString());
    view = controller->view();
    view->resize(450, 700);
    view->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return navigator() != nullptr; }, 5000));

    // Server choice, sign-in, period and warehouse lead to the home menu.
    ASSERT_TRUE(waitForTop("ApiUrlScreen"));
    QWidget *reader = top()->findChild<QWidget *>("addressField");
    ASSERT_NE(reader, nullptr);
    typeAndEnter(reader->findChild<QLineEdit *>(), server.baseUrl());
    QWidget *row = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (row = rowWithText("serverRow", server.baseUrl())) != nullptr; }, 8000));
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 40, 12));
    ASSERT_TRUE(waitForTop("AuthView"));
    top()->findChild<QLineEdit *>("userName")->setText(FakeErpSession::userName);
    typeAndEnter(top()->findChild<QLineEdit *>("password"), FakeErpSession::password);
    ASSERT_TRUE(waitForTop("SelectWareHousePeriodView"));
    for (const char *choice : {"2024-01-01", "mrk-02"}) {
        // Declared inside the loop, so the second wait cannot pass with the row of the first
        // choice.
        QWidget *found = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    found = rowWithText("choiceRow", QString::fromUtf8(choice));
                    return found != nullptr;
                },
                8000))
                << choice;
        QTest::mouseClick(found, Qt::LeftButton, {}, QPoint(found->width() - 40, 12));
    }
    ASSERT_TRUE(waitForTop("HomePageScreen")) << qPrintable(topName());

    QWidget *tile = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget *t : top()->findChildren<QWidget *>("menuTile")) {
                    if (t->property("itemCode") == "chat")
                        tile = t;
                }
                return tile != nullptr;
            },
            3000));
    QTest::qWait(1200); // the tiles slide in
    // Sign-in has made its own requests. Dropping them here makes the counts and front() below
    // refer to what the tile and the user card cause.
    server.clearRequests();
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, tile->height() / 2));
    ASSERT_TRUE(waitForTop("ChatUsers"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts("userTitle").size() == 1; }, 5000));
    EXPECT_THAT(texts("userTitle"), ElementsAre("Mehmet Kaya"));
    EXPECT_THAT(texts("userState"), ElementsAre("çevrimiçi"));
    ASSERT_EQ(server.countOf("Chat/KullaniciListesi"), 1);
    EXPECT_EQ(server.requestsTo("Chat/KullaniciListesi").front().fieldNames(),
              QStringList{"bearer"});

    QWidget *card = top()->findChild<QWidget *>("userCard");
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(40, 20));
    ASSERT_TRUE(waitForTop("ChatDetails"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts("bubbleText").size() == 2; }, 5000));
    EXPECT_THAT(texts("partnerName"), ElementsAre("Mehmet Kaya"));
    const FakeErpRequest read = server.requestsTo(FakeErpChat::readPath(2)).front();
    EXPECT_EQ(read.fieldNames(), (QStringList{"limit", "order", "page", "bearer"}));
    // The token handed out at sign-in has to reach the chat requests as well.
    EXPECT_EQ(read.field("bearer"), FakeErpSession::token);
}

} // namespace
