// Sending in the conversation against the fake ERP server: texts under the busy overlay, files
// from the disk with their checks, camera pictures and their names, the download button's
// addresses, a conversation closed while its page is held, the scanner after the chat, and the
// session socket's chat messages.
#include "shared/base/app_error_handler.h"
#include "shared/extlib/widget_util_for_image_or_video.h"
#include "tests/e2e/chat_test_base.h"
#include "tests/support/fake_erp_web_socket.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// Sends texts, files and camera pictures from an open conversation and compares both the screen
// (busy overlay, field, top cards) and the send requests on the fake server. Held answers and
// queued cards run on the fake clock, so a test advances it by hand to release them.
// ChatSendingTest scripts the conversation with partner 2 that the tests start from, and
// ChatSocketTest adds a socket server on top of it. pictureAt is the coroutine behind the scripted
// camera; it takes its path by value, because a coroutine may run on after the caller's string is
// gone.
QCoro::Task<MyImageFile> pictureAt(QString path)
{
    co_return MyImageFile(path);
}

class ChatSendingTest : public ChatTestBase
{
protected:
    // The three messages, 20 to 18, are the starting point that the socket test counts from. A
    // constructor cannot use ASSERT macros, hence EXPECT.
    ChatSendingTest()
    {
        EXPECT_TRUE(files.isValid());
        chat.setConversation(
                2, {{"name", "Mehmet"}, {"surname", "Kaya"}}, {FakeErpChat::texts(20, 3, 2)});
    }
    // The camera source is static and would outlive the test, so it is emptied for the next one.
    ~ChatSendingTest() override { WidgetUtilForImageOrVideo::setCameraSource({}); }

    // Writes the size in chunks of 1 MiB, cutting the last one. For 10'485'761 bytes that is ten
    // full chunks and then a single byte; a size of 0 leaves an empty file.
    QString fileOf(const QString &name, qint64 size)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray chunk(1 << 20, 'k');
        for (qint64 left = size; left > 0; left -= chunk.size())
            file.write(chunk.constData(), std::min<qint64>(left, chunk.size()));
        return path;
    }
    // Chooses `path` in the file chooser that the attach button opened; "" cancels it.
    static void choose(const QString &path)
    {
        QFileDialog *dialog = nullptr;
        // The dialog appears only after the tap, so the top-level windows are polled for it. A
        // failed ASSERT here ends just this helper, and the calling test goes on.
        ASSERT_TRUE(waitFor([&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == "myFilePicker" && widget->isVisible())
                    dialog = qobject_cast<QFileDialog *>(widget);
            }
            return dialog != nullptr;
        }));
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(QFileInfo(path).absolutePath());
        dialog->selectFile(path);
        // QFileDialog declares accept as protected, so the slot is called by name.
        QMetaObject::invokeMethod(dialog, "accept");
    }
    static void tapButton(ChatDetails *screen, const char *name)
    {
        auto *button = screen->findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    // The top cards shown so far, moving the clock on while more are waiting.
    bool waitForSnack(const QString &text)
    {
        // Cards are shown one after another on the fake clock. Each poll moves it by 500 ms, but
        // only while timers are pending, so the clock stands still once nothing waits.
        return waitFor([&] {
            if (clock.pendingTimers() > 0)
                clock.advance(500);
            return snackTexts().contains(text);
        });
    }
    int sends() const { return erp.countOf(FakeErpChat::sendPath(2)); }

    QTemporaryDir files;
};

TEST_F(ChatSendingTest, ATextGoesUnderTheBusyOverlayAndTheFieldEmpties)
{
    ChatDetails *screen = openConversation(2);
    ASSERT_NE(screen, nullptr);
    // The answer is held for 2000 ms of the fake clock, which keeps the overlay up for the checks
    // until the clock is advanced below.
    erp.enqueue(FakeErpChat::sendPath(2), FakeErpAnswer::envelope().after(2000));
    screen->textField()->setFocus();
    QTest::keyClicks(screen->textField(), "Merhaba");
    QTest::keyClick(screen->textField(), Qt::Key_Return);
    ASSERT_TRUE(waitForRequests(FakeErpChat::sendPath(2), 1));
    EXPECT_TRUE(busy(screen));
    EXPECT_THAT(visibleTexts(screen->page()->busyLayer(), "busyText"),
                ElementsAre("Lütfen Bekleyiniz"));
    saveScreenshot(fixture->root, "chat_busy_overlay");
    const FakeErpRequest request = erp.requestsTo(FakeErpChat::sendPath(2)).front();
    EXPECT_EQ(request.fieldNames(), (QStringList{"mesaj", "bearer"}));
    EXPECT_EQ(request.field("mesaj"), "Merhaba");

    clock.advance(2000);
    ASSERT_TRUE(waitFor([&] { return !busy(screen); }));
    EXPECT_EQ(erp.countOf(FakeErpChat::readPath(2)), 2) << "page 1 again after the send";
    EXPECT_EQ(erp.requestsTo(FakeErpChat::readPath(2)).back().field("page"), "1");
    EXPECT_EQ(screen->textField()->text(), "");
    EXPECT_TRUE(snacks.isEmpty());
}

TEST_F(ChatSendingTest, ARefusedTextStaysInTheFieldWithTheServersWord)
{
    struct Case
    {
        const char *name;
        FakeErpAnswer answer;
        const char *shown;
    };
    // The server's own message is shown as it stands. Without an envelope the card names the HTTP
    // status, and an envelope with isok false but no message gives the general text.
    const Case cases[] = {
            {"isok false", FakeErpAnswer::failure(400, "Alıcı bulunamadı"), "Alıcı bulunamadı"},
            {"no envelope",
             FakeErpAnswer::raw(502, "Bad Gateway"),
             "Sunucu HTTP 502 durum koduyla cevap verdi."},
            {"isok false, no message",
             FakeErpAnswer::envelope({{"isok", false}}),
             "Mesaj Gönderilemedi"},
    };
    ChatDetails *screen = openConversation(2);
    ASSERT_NE(screen, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int reads = erp.countOf(FakeErpChat::readPath(2));
        chat.setSendAnswer(2, c.answer);
        screen->textField()->setText("Merhaba");
        QTest::keyClick(screen->textField(), Qt::Key_Return);
        ASSERT_TRUE(waitForSnack(QString::fromUtf8(c.shown))) << qPrintable(snackTexts().join('|'));
        EXPECT_EQ(snacks.last().second, MessageTypes::error);
        EXPECT_FALSE(busy(screen));
        EXPECT_EQ(screen->textField()->text(), "Merhaba");
        EXPECT_EQ(erp.countOf(FakeErpChat::readPath(2)), reads + 1) << "reloaded all the same";
    }
}

TEST_F(ChatSendingTest, AFileFromTheDiskIsCheckedThenSent)
{
    struct Case
    {
        const char *name;
        qint64 size;
        const char *snack; // "" when it is sent
    };
    // The limit is 10 * 1024 * 1024 = 10'485'760 bytes and includes that size; one byte more is
    // refused. The 10-byte .exe fails on its type and the empty file on having no content.
    const Case cases[] = {
            {"rapor.pdf", 10'485'760, ""},
            {"buyuk.pdf", 10'485'761, "10 MB'dan yüksek bir veriyi gönderemezsiniz"},
            {"kurulum.exe", 10, "Bu dosya türü desteklenmemektedir!"},
            {"bos.txt", 0, "Mesaj Gönderilemedi"},
    };
    ChatDetails *screen = openConversation(2);
    ASSERT_NE(screen, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = fileOf(QString::fromUtf8(c.name), c.size);
        const int before = sends();
        snacks.clear();
        tapButton(screen, "attachButton");
        // The overlay is up from the tap on, before a file is chosen, so each way out of the
        // chooser has to take it down.
        EXPECT_TRUE(busy(screen));
        choose(path);
        if (*c.snack) {
            ASSERT_TRUE(waitForSnack(QString::fromUtf8(c.snack)));
            EXPECT_EQ(snacks.last().second, MessageTypes::info);
            EXPECT_FALSE(busy(screen));
            ASSERT_TRUE(settleRequests());
            EXPECT_EQ(sends(), before);
            continue;
        }
        ASSERT_TRUE(waitForRequests(FakeErpChat::sendPath(2), before + 1));
        const FakeErpRequest request = erp.requestsTo(FakeErpChat::sendPath(2)).back();
        EXPECT_EQ(request.fieldNames(), (QStringList{"dosya_icerigi", "dosya_adi", "bearer"}));
        EXPECT_EQ(request.field("dosya_adi"), "rapor.pdf");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compared inside EXPECT_TRUE, so a failure does not print both strings. Base64 turns
        // every 3 bytes into 4 characters, which makes about 14 million of them here.
        EXPECT_TRUE(request.field("dosya_icerigi")
                    == QString::fromLatin1(file.readAll().toBase64()));
        ASSERT_TRUE(waitFor([&] { return !busy(screen); }));
        EXPECT_TRUE(snacks.isEmpty());
    }

    // Nothing chosen ends the overlay without a request.
    const int before = sends();
    tapButton(screen, "attachButton");
    choose(QString());
    ASSERT_TRUE(waitFor([&] { return !busy(screen); }));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(sends(), before);

    // A refused file shows the server's message.
    chat.setSendAnswer(2, FakeErpAnswer::failure(413, "Dosya kaydedilemedi"));
    tapButton(screen, "attachButton");
    choose(fileOf("liste.xlsx", 5));
    ASSERT_TRUE(waitForSnack("Dosya kaydedilemedi"));
    // A refusal by the server is an error card, while the checks before sending give info cards.
    EXPECT_EQ(snacks.last().second, MessageTypes::error);
    EXPECT_FALSE(busy(screen));
}

TEST_F(ChatSendingTest, ACameraPictureIsNamedByTheLocalTime)
{
    const QString path = files.filePath("kamera.png");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(path, "PNG"));
    // Built as local time and read back as local time, so the expected 090703 does not depend on
    // the time zone of the machine.
    clock.setNow(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)).toMSecsSinceEpoch());
    WidgetUtilForImageOrVideo::setCameraSource([path] { return pictureAt(path); });

    ChatDetails *screen = openConversation(2);
    ASSERT_NE(screen, nullptr);
    tapButton(screen, "cameraButton");
    ASSERT_TRUE(waitForRequests(FakeErpChat::sendPath(2), 1));
    const FakeErpRequest request = erp.requestsTo(FakeErpChat::sendPath(2)).front();
    EXPECT_EQ(request.field("dosya_adi"), "20240305_090703.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(request.field("dosya_icerigi"), QString::fromLatin1(file.readAll().toBase64()));
    ASSERT_TRUE(waitFor([&] { return !busy(screen); }));

    // No picture taken: the overlay ends and nothing goes out.
    WidgetUtilForImageOrVideo::setCameraSource([] { return pictureAt(QString()); });
    // The camera source is still set here and hands back an empty path, which counts as no picture
    // taken; the case below has no source at all.
    tapButton(screen, "cameraButton");
    ASSERT_TRUE(waitFor([&] { return !busy(screen); }));
    ASSERT_TRUE(settleRequests());
    settle();
    EXPECT_EQ(sends(), 1);
    EXPECT_FALSE(snackTexts().contains("Kamera bulunamadı."));

    // No camera at all: the user is told so (on a clock past the cards of earlier tests).
    clock.setNow(nextStart());
    WidgetUtilForImageOrVideo::setCameraSource({});
    tapButton(screen, "cameraButton");
    ASSERT_TRUE(waitForSnack("Kamera bulunamadı."));
    EXPECT_FALSE(busy(screen));
    EXPECT_EQ(sends(), 1);
}

TEST_F(ChatSendingTest, CameraNamesNeverCarryASeparator)
{
    const QDateTime at(QDate(2024, 11, 25), QTime(23, 59, 9));
    // The suffix is the part after the slash, without a leading "x-": image/x-jpg gives .jpg. An
    // empty type gives no suffix and no dot.
    const struct
    {
        const char *mime;
        const char *name;
    } cases[] = {
            {"image/jpeg", "20241125_235909.jpeg"},
            {"image/x-jpg", "20241125_235909.jpg"},
            {"image/png", "20241125_235909.png"},
            {"image/webp", "20241125_235909.webp"},
            {"", "20241125_235909"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChatDetailsState::cameraFileName(at, QString::fromUtf8(c.mime)), c.name)
                << c.mime;
    EXPECT_EQ(ChatDetailsState::getMimeType("/tmp/IMG_1.JPG"), "image/jpeg");
}

TEST_F(ChatSendingTest, TheDownloadButtonOpensOnlyTheErpServersOwnFiles)
{
    const QString own = QStringLiteral("http://127.0.0.1:%1/f.pdf").arg(erp.port());
    const QStringList foreign{
            "http://192.0.2.1/f.pdf", "file:///etc/passwd", "mailto:x@example.org"};
    boost::json::array lines;
    qint64 reference = 40;
    // Four messages with references 40 down to 37. They have to differ, since the conversation
    // shows each reference once.
    for (const QString &url : QStringList{own} + foreign)
        lines.push_back(FakeErpChat::file(reference--, 2, "f.pdf", 3, url));
    chat.setConversation(2, {{"userName", "mehmet"}}, {lines});
    ChatDetails *screen = openConversation(2);
    ASSERT_NE(screen, nullptr);
    QList<QAbstractButton *> buttons = screen->findChildren<QAbstractButton *>("downloadButton");
    ASSERT_EQ(buttons.size(), 4);
    for (QAbstractButton *button : buttons)
        button->click();
    // A launch may come after the click returns, so time passes before the list is compared; the
    // whole list is checked, so one extra launch fails.
    settle();
    QTest::qWait(50);
    EXPECT_EQ(launched, QStringList{own});
}

TEST_F(ChatSendingTest, AConversationClosedWhileItsPageIsHeldIgnoresTheLateAnswer)
{
    erp.enqueue(FakeErpChat::readPath(2),
                FakeErpAnswer::envelope({{"lines", FakeErpChat::texts(5, 2, 2)}}).after(3000));
    app().chatPartnerRef = 2;
    ASSERT_TRUE(nav()->pushNamed("/Chat"));
    // The read has to be on its way before the screen closes, or there would be no late answer to
    // ignore.
    ASSERT_TRUE(waitForRequests(FakeErpChat::readPath(2), 1));
    nav()->pop();
    // The pointer turns null once the screen is destroyed. Only then is the held answer released,
    // so it arrives with no screen left to take it.
    ASSERT_TRUE(waitFor([&] { return app().chatDetailsKey.isNull(); }));
    const int depth = nav()->depth();
    clock.advance(3000);
    QTest::qWait(100);
    EXPECT_EQ(nav()->depth(), depth);
    EXPECT_TRUE(app().chatDetailsKey.isNull());
}

TEST_F(ChatSendingTest, ScansReachTheMenusAgainAfterTheChat)
{
    chat.setUsers({{{"reference", 2}, {"userName", "mehmet"}}});
    // The scanner listener has to be running first; otherwise the pause seen in the chat would
    // prove nothing.
    app().rawKeboardListener = true;
    app().initDefaultRawKeyboardListener();
    ASSERT_FALSE(app().keyboardListener.isPaused());
    ChatUsers *users = openUsers();
    ASSERT_TRUE(waitFor([&] { return users->mixin()->users().size() == 1; }));
    settle();
    QTest::mouseClick(users->findChild<QWidget *>("userCard"), Qt::LeftButton, {}, QPoint(40, 20));
    ASSERT_TRUE(waitFor([&] { return qobject_cast<ChatDetails *>(top()) != nullptr; }));
    EXPECT_TRUE(app().keyboardListener.isPaused());
    nav()->pop();
    nav()->pop();
    ASSERT_TRUE(waitFor([&] { return nav()->depth() == 1; }));
    QTest::qWait(20);
    EXPECT_FALSE(app().keyboardListener.isPaused());

    // A smart barcode typed by the scanner on the menu reaches the server.
    const QString token = QStringLiteral(R"({"t":"fis","ref":881})");
    QWidget *menu = top();
    // A scanner acts like a keyboard: the characters arrive one by one and Return ends the code.
    for (const QChar c : token)
        QTest::keyClick(menu, c.toLatin1());
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(waitForRequests("SmartSearch", 1));
}

class ChatSocketTest : public ChatSendingTest
{
protected:
    ChatSocketTest()
    {
        EXPECT_TRUE(socket.start());
        // The handler answers each call on the notifications channel with success, so the
        // application gets a reply without a real platform side.
        engine::Messenger::instance()->setMethodCallHandler(
                engine::channels::notifications,
                &context,
                [](const engine::MethodCall &, engine::MethodResult result) {
                    result(engine::MethodResponse::success(true));
                });
    }
    ~ChatSocketTest() override
    {
        // The Messenger is shared by the whole process, and the handler was registered with this
        // fixture's context, so it has to go with the fixture.
        engine::Messenger::instance()->removeMethodCallHandler(engine::channels::notifications);
    }
    FakeErpWebSocket socket;
};

TEST_F(ChatSocketTest, AChatMessageReloadsTheOpenConversationOrOpensItsSender)
{
    // Starts the connection without waiting for it, so the next line waits until the server sees
    // it; a message pushed earlier would have no receiver.
    AppErrorHandler::detach(app().initNewSocket(socket.url().toString()));
    ASSERT_TRUE(waitFor([&] { return socket.openConnections() == 1; }));
    ChatDetails *screen = openConversation(2);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(bubbleTexts(screen).size(), 3);

    // The server now holds a newer message from 2.
    chat.setConversation(
            2, {{"name", "Mehmet"}, {"surname", "Kaya"}}, {FakeErpChat::texts(21, 4, 2)});
    // The push only triggers a read of page 1, and the new bubble comes from that read, so the
    // longer page had to be scripted first.
    socket.pushJson({{"action", "chat_msg"},
                     {"src_ref", 2},
                     {"src_user", "mehmet"},
                     {"mesaj", "Mesaj 21"}});
    ASSERT_TRUE(waitForRequests(FakeErpChat::readPath(2), 2));
    ASSERT_TRUE(waitFor([&] { return bubbleTexts(screen).size() == 4; }));
    settle();
    EXPECT_EQ(bubbleTexts(screen).last(), "Mesaj 21");
    EXPECT_EQ(erp.requestsTo(FakeErpChat::readPath(2)).back().field("page"), "1");

    // On another screen a message from 12 opens the conversation with 12.
    nav()->pop();
    chat.setConversation(12, {{"userName", "zeynep"}}, {FakeErpChat::texts(7, 1, 12)});
    socket.pushJson(
            {{"action", "chat_msg"}, {"src_ref", 12}, {"src_user", "zeynep"}, {"mesaj", "Selam"}});
    // The conversation with 2 was closed above, so a ChatDetails on top can only be the newly
    // opened one.
    ASSERT_TRUE(waitFor([&] { return qobject_cast<ChatDetails *>(top()) != nullptr; }));
    auto *opened = qobject_cast<ChatDetails *>(top());
    EXPECT_EQ(opened->state()->partnerRef, 12);
    EXPECT_TRUE(waitForRequests(FakeErpChat::readPath(12), 1));
}

} // namespace
