// The conversation against the fake ERP server: the first page and its partner, paging to older
// messages with the place kept, the message kinds, and the empty conversation.
#include "app/features/chat/full_screen_image.h"
#include "app/features/chat/image_message_tile.h"
#include "shared/ui/pictures/build_cached_network_image.h"
#include "tests/e2e/chat_test_base.h"
#include "tests/support/log_capture.h"
#include "tests/support/run_task.h"
#include "tests/support/screenshot.h"
#include "tests/support/tap.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QScroller>
#include <QWheelEvent>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Drives a ChatDetails screen with scripted pages: a test hands setConversation the pages, opens
// the screen through openConversation and works it with the scroll bar, keyboard or mouse. Results
// are read from two sides, the widgets and state of the screen and the requests that the fake
// server recorded. Loading and scrolling finish in the event loop, so the tests wait with waitFor,
// waitForRequests or settle between an action and the checks that depend on it. Pages are scripted
// newest first, while bubbles are compared from the top down, oldest first.
class ChatConversationTest : public ChatTestBase
{
protected:
    static QByteArray pngBytes(QColor color, QSize size = {240, 160})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    // Registers the bytes under files/ on the fake server and returns the absolute address for the
    // same path. The two must be built from the same name, or the screen would ask for a path with
    // no scripted answer.
    QString serve(const QString &name, const QByteArray &bytes)
    {
        erp.script(QStringLiteral("files/") + name, FakeErpAnswer::raw(200, bytes, "image/png"));
        return erp.baseUrl() + QStringLiteral("files/") + name;
    }
    // Lists the page field of each read request in the order of arrival, so a repeated page stays
    // visible: a failed page 2 and its retry give 2, 2. Requests dropped by clearRequests are not
    // in it.
    static QStringList pagesAskedFor(const FakeErpServer &server, qint64 partner)
    {
        QStringList pages;
        for (const FakeErpRequest &request : server.requestsTo(FakeErpChat::readPath(partner)))
            pages << request.field("page");
        return pages;
    }
    static void toTop(ChatDetails *screen)
    {
        QScrollBar *bar = screen->conversation()->verticalScrollBar();
        // QScrollBar signals a new value only when it differs from the old one. Stepping away from
        // the top first makes the following setValue(0) a real change even if the bar already
        // stands at 0, provided the conversation is taller than its view.
        bar->setValue(bar->minimum() + 10);
        bar->setValue(0);
    }
    static QScrollBar *bar(ChatDetails *screen)
    {
        return screen->conversation()->verticalScrollBar();
    }
};

TEST_F(ChatConversationTest, TheFirstPageNamesThePartnerAndShowsTheNewestAtTheBottom)
{
    struct Case
    {
        boost::json::object attributes;
        const char *header;
    };
    const std::string avatar = serve("avatar.png", pngBytes(QColor(0xFFEF6C00))).toStdString();
    // The header joins name and surname with a space. Empty strings for both fall back to the user
    // name, but a missing surname does not: that case keeps the given name with its trailing
    // space.
    const Case cases[] = {
            {{{"name", "Mehmet"}, {"surname", "Kaya"}, {"userName", "mehmet"}, {"avatar", avatar}},
             "Mehmet Kaya"},
            {{{"name", ""}, {"surname", ""}, {"userName", "mehmet"}}, "mehmet"},
            {{{"name", "Mehmet"}, {"userName", "mehmet"}}, "Mehmet "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.header);
        // Each case opens partner 2 again, so the earlier requests are dropped for the count of
        // exactly one read below.
        erp.clearRequests();
        // texts(30, 15, 2) gives 15 messages counting down from reference 30 to 16, sent by user
        // 2.
        chat.setConversation(2, c.attributes, {FakeErpChat::texts(30, 15, 2)});
        ChatDetails *screen = openConversation(2);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(erp.countOf(FakeErpChat::readPath(2)), 1);
        const FakeErpRequest request = erp.requestsTo(FakeErpChat::readPath(2)).front();
        EXPECT_EQ(request.fieldNames(), (QStringList{"limit", "order", "page", "bearer"}));
        EXPECT_EQ(request.field("limit"), "15");
        EXPECT_EQ(request.field("order"), "desc");
        EXPECT_EQ(request.field("page"), "1");
        EXPECT_THAT(visibleTexts(screen, "partnerName"), ElementsAre(c.header));
        EXPECT_EQ(screen->findChild<QWidget *>("partnerAvatar") != nullptr,
                  c.attributes.contains("avatar"));
        EXPECT_EQ(screen->state()->pageCounter, 1);
        const QStringList texts = bubbleTexts(screen);
        ASSERT_EQ(texts.size(), 15);
        EXPECT_EQ(texts.first(), "Mesaj 16");
        EXPECT_EQ(texts.last(), "Mesaj 30");
        // The view may reach the bottom only after the layout, hence the wait. The next check is
        // needed with it, since an unscrollable view has 0 == 0 and would pass here.
        ASSERT_TRUE(waitFor([&] { return bar(screen)->value() == bar(screen)->maximum(); }));
        EXPECT_GT(bar(screen)->maximum(), 0);
        EXPECT_EQ(app().chatDetailsKey, screen);
        nav()->pop();
    }
}

TEST_F(ChatConversationTest, TheRouteArgumentNamesThePartnerWhenItIsANumber)
{
    for (const qint64 partner : {2, 7})
        chat.setConversation(partner, {{"userName", "x"}}, {});
    struct Case
    {
        QVariant argument;
        qint64 partner;
    };
    // Partner 2 is the one passed to openConversation. No argument and the non-numeric "abc" leave
    // it standing, while "7" replaces it.
    const Case cases[] = {{QVariant(), 2}, {QStringLiteral("abc"), 2}, {QStringLiteral("7"), 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.argument.toString().toStdString());
        ChatDetails *screen = openConversation(2, c.argument);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->state()->partnerRef, c.partner);
        nav()->pop();
    }
    EXPECT_EQ(erp.countOf(FakeErpChat::readPath(2)), 2);
    EXPECT_EQ(erp.countOf(FakeErpChat::readPath(7)), 1);
}

TEST_F(ChatConversationTest, TheTopReadsOlderPagesUntilAShortThirdPageAndKeepsThePlace)
{
    // Message 16 stands in pages 1 and 2: new messages moved the pages on.
    boost::json::array second = FakeErpChat::texts(16, 7, 2);
    // The pages hold 30 to 16, 16 to 10 and 9 to 7. That is 15 + 7 + 3 = 25 lines for 24 different
    // messages.
    chat.setConversation(2,
                         {{"userName", "mehmet"}},
                         {FakeErpChat::texts(30, 15, me), second, FakeErpChat::texts(9, 3, 2)});
    ChatDetails *screen = openConversation(2);
    ASSERT_NE(screen, nullptr);
    // The opening scroll to the bottom has to be over before toTop, or it could move the bar down
    // again afterwards.
    ASSERT_TRUE(waitFor([&] { return bar(screen)->value() == bar(screen)->maximum(); }));

    toTop(screen);
    // The request is awaited before the flag: isLoadingMore is also false before the loading
    // starts, so the flag alone could pass too early.
    ASSERT_TRUE(waitForRequests(FakeErpChat::readPath(2), 2));
    ASSERT_TRUE(waitFor([&] { return !screen->state()->isLoadingMore; }));
    settle();
    QStringList expected;
    for (int reference = 10; reference <= 30; ++reference)
        expected << QStringLiteral("Mesaj %1").arg(reference);
    EXPECT_THAT(bubbleTexts(screen), ElementsAreArray(expected)) << "once each, oldest on top";
    // What was at the top is still in view: the older messages went in above it.
    QLabel *formerTop = nullptr;
    for (QLabel *label : screen->findChildren<QLabel *>("bubbleText")) {
        if (label->text() == "Mesaj 16")
            formerTop = label;
    }
    ASSERT_NE(formerTop, nullptr);
    // Six messages, 10 to 15, went in above this one. Measured against the viewport, it has to
    // stay close to the top edge; with the bar left at 0 it would stand lower by the height of
    // those six.
    const int y = formerTop->mapTo(screen->conversation()->viewport(), QPoint()).y();
    EXPECT_GE(y, -5);
    EXPECT_LT(y, 60);
    EXPECT_GT(bar(screen)->value(), 0);
    EXPECT_FALSE(screen->state()->isExhausted) << "a short second page does not end the paging";

    toTop(screen);
    ASSERT_TRUE(waitForRequests(FakeErpChat::readPath(2), 3));
    ASSERT_TRUE(waitFor([&] { return screen->state()->isExhausted; }));
    EXPECT_EQ(bubbleTexts(screen).size(), 24);
    toTop(screen);
    settle();
    EXPECT_EQ(pagesAskedFor(erp, 2), (QStringList{"1", "2", "3"}));

    // A send reads page 1 again; the paging stays ended.
    screen->textField()->setText("Merhaba");
    QTest::keyClick(screen->textField(), Qt::Key_Return);
    ASSERT_TRUE(waitForRequests(FakeErpChat::readPath(2), 4));
    ASSERT_TRUE(waitFor([&] { return !busy(screen); }));
    // The counter goes back to the page just read, but isExhausted survives the reload, so the
    // scroll to the top below adds no fifth request.
    EXPECT_EQ(screen->state()->pageCounter, 1);
    EXPECT_TRUE(screen->state()->isExhausted);
    toTop(screen);
    settle();
    EXPECT_EQ(pagesAskedFor(erp, 2), (QStringList{"1", "2", "3", "1"}));
}

// A reload that fails (a send's, the socket's) leaves the partner named in the title bar.
TEST_F(ChatConversationTest, AFailedReloadKeepsThePartnersNameAndPicture)
{
    const std::string avatar = serve("avatar.png", pngBytes(QColor(0xFFEF6C00))).toStdString();
    chat.setConversation(2,
                         {{"name", "Mehmet"}, {"surname", "Kaya"}, {"avatar", avatar}},
                         {FakeErpChat::texts(30, 15, 2)});
    ChatDetails *screen = openConversation(2);
    ASSERT_NE(screen, nullptr);
    ASSERT_THAT(visibleTexts(screen, "partnerName"), ElementsAre("Mehmet Kaya"));

    // A queued answer is used once and ahead of the scripted pages, so just the next read fails.
    erp.enqueue(FakeErpChat::readPath(2), FakeErpAnswer::failure(500, "Sunucu meşgul"));
    ASSERT_TRUE(runTask(screen->state()->getTheMessages()));
    ASSERT_EQ(erp.countOf(FakeErpChat::readPath(2)), 2);
    settle();
    EXPECT_THAT(visibleTexts(screen, "partnerName"), ElementsAre("Mehmet Kaya"));
    EXPECT_NE(screen->findChild<QWidget *>("partnerAvatar"), nullptr);
    EXPECT_EQ(bubbleTexts(screen).size(), 15);
    saveScreenshot(fixture->root, "chat_after_failed_reload");
}

TEST_F(ChatConversationTest, AFailedOlderPageIsAskedForAgainAndASendResetsTheCounter)
{
    chat.setConversation(2,
                         {{"userName", "mehmet"}},
                         {FakeErpChat::texts(30, 15, 2), FakeErpChat::texts(15, 15, 2)});
    ChatDetails *screen = openConversation(2);
    ASSERT_NE(screen, nullptr);
    erp.enqueue(FakeErpChat::readPath(2), FakeErpAnswer::failure(500, "Sunucu meşgul"));
    toTop(screen);
    ASSERT_TRUE(waitForRequests(FakeErpChat::readPath(2), 2));
    ASSERT_TRUE(waitFor([&] { return !screen->state()->isLoadingMore; }));
    // A failed page is not counted. With the counter still at 1, the next visit to the top asks
    // for page 2 again.
    EXPECT_EQ(screen->state()->pageCounter, 1);
    EXPECT_EQ(bubbleTexts(screen).size(), 15);
    toTop(screen);
    ASSERT_TRUE(waitFor([&] { return screen->state()->pageCounter == 2; }));
    EXPECT_EQ(bubbleTexts(screen).size(), 30);

    screen->textField()->setText("Merhaba");
    QTest::keyClick(screen->textField(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return !busy(screen) && screen->state()->pageCounter == 1; }));
    toTop(screen);
    ASSERT_TRUE(waitForRequests(FakeErpChat::readPath(2), 5));
    // Opening, failed page, its retry, the reload after the send, and page 2 once more because the
    // counter went back to 1.
    EXPECT_EQ(pagesAskedFor(erp, 2), (QStringList{"1", "2", "2", "1", "2"}));
}

TEST_F(ChatConversationTest, AConversationShorterThanItsViewReachesItsStartByPullOrWheel)
{
    // Tall enough for 15 messages to fit. The bar then has no range and cannot report that the top
    // was reached, which leaves the pull and the wheel.
    fixture->root->resize(450, 1600);
    chat.setConversation(2,
                         {{"userName", "mehmet"}},
                         {FakeErpChat::texts(60, 15, 2),
                          FakeErpChat::texts(45, 15, 2),
                          FakeErpChat::texts(30, 15, 2)});
    ChatDetails *screen = openConversation(2);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(bar(screen)->maximum(), 0) << "the whole page fits";

    QScroller *scroller = QScroller::scroller(screen->conversation()->viewport());
    const QPointF start(200, 100);
    // The scroller works with the times handed to it and not with the real clock. The press is at
    // 1000 ms, the eight moves at 1016 to 1128 and the release at 1144, for a pull of 8 * 25 = 200
    // pixels downwards.
    qint64 t = 1000;
    scroller->handleInput(QScroller::InputPress, start, t);
    for (int step = 1; step <= 8; ++step) {
        scroller->handleInput(QScroller::InputMove, start + QPointF(0, 25.0 * step), t += 16);
        QTest::qWait(20);
    }
    scroller->handleInput(QScroller::InputRelease, start + QPointF(0, 200), t + 16);
    scroller->stop();
    ASSERT_TRUE(waitFor([&] { return screen->state()->pageCounter == 2; }));
    settle();

    // At the start still, the wheel turned up asks for the next older page.
    QWidget *viewport = screen->conversation()->viewport();
    const QPointF at = viewport->rect().center();
    // An angle delta of 120 is one notch of a common wheel, and a positive y means turned away
    // from the user, which scrolls up.
    QWheelEvent wheel(at,
                      viewport->mapToGlobal(at),
                      QPoint(),
                      QPoint(0, 120),
                      Qt::NoButton,
                      Qt::NoModifier,
                      Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(viewport, &wheel);
    ASSERT_TRUE(waitFor([&] { return screen->state()->pageCounter == 3; }));
    EXPECT_EQ(pagesAskedFor(erp, 2), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(bubbleTexts(screen).size(), 45);
}

TEST_F(ChatConversationTest, EachKindOfMessageHasItsTileAndABrokenOneShowsNothing)
{
    const QString picture = serve("a.png", pngBytes(QColor(0xFF2E7D32)));
    const QString document = erp.baseUrl() + "files/rapor.pdf";
    // This message has both a text and a picture. It is expected as a text bubble, so the single
    // ImageMessageTile below belongs to message 14.
    boost::json::object textWithPicture = FakeErpChat::text(10, me, "Fotoğrafı gönderdim");
    textWithPicture["dosya_url"] = picture.toStdString();
    textWithPicture["dosya_ref"] = 4;
    textWithPicture["dosya_adi"] = "a.png";
    chat.setConversation(
            2,
            {{"name", "Mehmet"}, {"surname", "Kaya"}},
            {{
                    FakeErpChat::file(16, 2, "rapor.pdf", 9, document),
                    FakeErpChat::file(15, me, "", 0, ""),
                    FakeErpChat::file(14, 2, "a.png", 8, picture),
                    FakeErpChat::file(13, me, "sevk.xlsx", 0, document),
                    FakeErpChat::text(
                            12,
                            2,
                            "Günaydın, bugünkü sevkiyat hazır mı? Araç saat onda kapıda olacak."),
                    FakeErpChat::file(
                            11, me, "sevk_irsaliyesi_2024-03-05_merkez_depo.pdf", 7, document),
                    textWithPicture,
            }});
    // Has to exist before the screen is opened, because the broken messages are logged while it
    // loads.
    LogCapture log;
    ChatDetails *screen = openConversation(2);
    ASSERT_NE(screen, nullptr);
    // From the top down these are messages 10, 11, 12, 14 and 16; 13 and 15 leave no tile.
    EXPECT_THAT(tileKinds(screen),
                ElementsAre("GonderilenMesajBalonu",
                            "DownloadFileContainer",
                            "GelenMesajBalonu",
                            "ImageMessageTile",
                            "DownloadFileContainer"));
    EXPECT_THAT(bubbleTexts(screen),
                ElementsAre("Fotoğrafı gönderdim",
                            "Günaydın, bugünkü sevkiyat hazır mı? Araç saat onda kapıda olacak."));
    // 13 (a file name without a reference) and 15 (nothing at all) show nothing.
    const QStringList broken = log.lines().filter("Ters Giden Bir Şeyler var");
    ASSERT_EQ(broken.size(), 2);
    EXPECT_TRUE(broken.at(0).contains("reference: 13") || broken.at(1).contains("reference: 13"));

    // Mine at the right, the partner's at the left, from the top down.
    QWidget *content = screen->conversation()->widget();
    QList<QWidget *> faces;
    for (const char *name : {"bubbleText", "downloadBox", "cachedNetworkImage"})
        faces += content->findChildren<QWidget *>(name);
    // The faces were collected by widget name, kind after kind. Sorting by the y position in the
    // shared content widget restores the order on screen, which the table of sides below relies
    // on.
    std::sort(faces.begin(), faces.end(), [content](QWidget *a, QWidget *b) {
        return a->mapTo(content, QPoint()).y() < b->mapTo(content, QPoint()).y();
    });
    ASSERT_EQ(faces.size(), 5);
    const bool mine[] = {true, true, false, false, false};
    for (int i = 0; i < 5; ++i) {
        const QRect box(faces[i]->mapTo(content, QPoint()), faces[i]->size());
        // The 40 pixels leave room for margins. Each side has two checks, so a box stretched over
        // the full width fails whichever side it belongs to.
        if (mine[i]) {
            EXPECT_GT(box.right(), content->width() - 40) << i;
            EXPECT_GT(box.left(), content->width() / 4) << i;
        } else {
            EXPECT_LT(box.left(), 40) << i;
            EXPECT_LT(box.right(), content->width() - 40) << i;
        }
    }
    auto *image = content->findChild<ImageMessageTile *>();
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(waitFor(
            [&] { return image->picture()->state() == BuildCachedNetworkImage::State::shown; }));
    QTest::qWait(600); // the picture fades in
    QList<QLabel *> names = content->findChildren<QLabel *>("fileName");
    ASSERT_EQ(names.size(), 2);
    for (QLabel *name : names) {
        // Within its box, on at most two lines.
        EXPECT_LE(name->mapTo(content, name->rect().topRight()).x(), content->width());
        EXPECT_LE(name->height(), name->fontMetrics().lineSpacing() * 2 + 6);
    }
    saveScreenshot(fixture->root, "chat_conversation");

    // A tap opens the picture full screen; the wheel zooms it.
    QTest::mouseClick(image->picture(), Qt::LeftButton, {}, QPoint(30, 30));
    auto *full = qobject_cast<FullScreenImage *>(top());
    ASSERT_NE(full, nullptr);
    ASSERT_TRUE(full->view()->hasPicture());
    settle();
    saveScreenshot(fixture->root, "chat_full_screen_picture");
    QWidget *viewport = full->view()->viewport();
    const QPointF at = viewport->rect().center();
    QWheelEvent wheel(at,
                      viewport->mapToGlobal(at),
                      QPoint(),
                      QPoint(0, 240),
                      Qt::NoButton,
                      Qt::NoModifier,
                      Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(viewport, &wheel);
    EXPECT_GT(full->view()->zoom(), 1.2);
    nav()->pop();
    EXPECT_EQ(top(), screen);
}

TEST_F(ChatConversationTest, AnEmptyConversationInvitesToWriteOnlyAfterASend)
{
    chat.setConversation(2, {{"userName", "mehmet"}}, {});
    chat.setSendAnswer(2, FakeErpAnswer::envelope());
    ChatDetails *screen = openConversation(2);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(visibleTexts(screen, "emptyText").isEmpty());
    EXPECT_TRUE(screen->conversation()->isVisibleTo(screen));
    EXPECT_TRUE(tileKinds(screen).isEmpty());

    tapWidget(screen->findChild<QWidget *>("sendButton"), "sendButton");
    ASSERT_TRUE(waitForRequests(FakeErpChat::sendPath(2), 1));
    // The empty field is not held back: the request goes out with an empty mesaj, and this is what
    // brings up the prompt.
    EXPECT_EQ(erp.requestsTo(FakeErpChat::sendPath(2)).front().field("mesaj"), "");
    ASSERT_TRUE(waitFor([&] { return !visibleTexts(screen, "emptyText").isEmpty(); }));
    EXPECT_THAT(visibleTexts(screen, "emptyText"), ElementsAre("Henüz bir mesajınız bulunmuyor"));
    settle();
    saveScreenshot(fixture->root, "chat_empty_prompt");
    EXPECT_THAT(visibleTexts(screen, "buttonCaption"), ElementsAre("Hemen Başla"));
    QAbstractButton *startButton = nullptr;
    for (QAbstractButton *button : screen->findChildren<QAbstractButton *>()) {
        if (button->property("role") == "startButton")
            startButton = button;
    }
    ASSERT_NE(startButton, nullptr);
    // A widget has keyboard focus only in the active window, so without this hasFocus could stay
    // false.
    fixture->root->activateWindow();
    startButton->click();
    EXPECT_TRUE(waitFor([&] { return screen->textField()->hasFocus(); }, 1000));
}

} // namespace
