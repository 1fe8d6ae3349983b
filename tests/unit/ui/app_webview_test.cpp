/*
 * Shows web pages in the app's web view widget, most of them served by a small HTTP server inside
 * the test itself. The web engine is loaded at run time through LateModule, so the tests handle
 * the view as a plain widget and reach it by class name, property names and a signal given as
 * text. Pages load asynchronously, which is why results are waited for with a time limit. The
 * Chromium flags are checked without a widget, and the last test passes in a module that cannot
 * load.
 */
#include "shared/ui/web_view/app_webview.h"

#include "shared/base/late_module.h"

#include <QDialog>
#include <QHttpServer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// Chromium inside Qt WebEngine frees some of its objects with a sized delete of another type;
// that is its own allocator's business, not ours.
extern "C" const char *__asan_default_options()
{
    // AddressSanitizer calls this function by its C name while it starts, so the option applies
    // without an environment variable. Only this one check is turned off.
    return "new_delete_type_mismatch=0";
}
#endif

TEST(AppWebview, SandboxIsSwitchedOffOnlyForRoot)
{
    EXPECT_EQ(AppWebview::chromiumFlags("", false), QByteArray(""));
    EXPECT_EQ(AppWebview::chromiumFlags("--foo", false), QByteArray("--foo"));
    EXPECT_EQ(AppWebview::chromiumFlags("", true), QByteArray("--no-sandbox"));
    // The flag is added after the existing ones with one space between; the last case shows that
    // it is not added twice.
    EXPECT_EQ(AppWebview::chromiumFlags("--foo", true), QByteArray("--foo --no-sandbox"));
    EXPECT_EQ(AppWebview::chromiumFlags("--no-sandbox", true), QByteArray("--no-sandbox"));
}

TEST(AppWebview, LoadsAnHttpPageAndHidesTheProgressBar)
{
    QHttpServer server;
    server.route("/", [] {
        return QHttpServerResponse(
                "text/html",
                "<html><head><title>Giris</title></head><body><h1>Giriş</h1></body></html>");
    });
    // Port 0 lets the system pick a free port, so parallel runs do not collide. A result of 0
    // means that listening failed.
    const auto port = server.listen(QHostAddress::LocalHost, 0);
    ASSERT_GT(port, 0);
    AppWebview web(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    web.resize(450, 700);
    web.show();
    // The web engine came with its module: this program does not link it.
    ASSERT_NE(web.view(), nullptr) << qPrintable(LateModule::webView().errorString());
    EXPECT_TRUE(web.view()->inherits("QWebEngineView"));
    QSignalSpy finished(web.view(), SIGNAL(loadFinished(bool)));
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return !finished.isEmpty(); }, 20000));
    // loadFinished carries the success flag, so a failed load also ends the wait but is caught
    // here.
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_EQ(web.view()->property("title").toString(), QStringLiteral("Giris"));
    EXPECT_FALSE(web.progressBar()->isVisible());
}

TEST(AppWebview, OtherSchemesAreNotLoaded)
{
    AppWebview web(QStringLiteral("file:///etc/hostname"));
    web.show();
    QTest::qWait(50);
    // The view itself is created; only the address is held back, so its url stays empty.
    ASSERT_NE(web.view(), nullptr);
    EXPECT_TRUE(web.view()->property("url").toUrl().isEmpty());
}

// The page asks for the permission as it loads and writes the answer into its title, which is how
// the test reads the result: bekliyor becomes granted after Allow and denied after Deny.
TEST(AppWebview, PermissionDialogAnswersWithItsButtons)
{
    QHttpServer server;
    server.route("/", [] {
        return QHttpServerResponse(
                "text/html",
                "<html><head><title>bekliyor</title></head><body><script>"
                "Notification.requestPermission().then(function(p){document.title=p;});"
                "</script></body></html>");
    });
    const auto port = server.listen(QHostAddress::LocalHost, 0);
    ASSERT_GT(port, 0);
    for (const QString &button : {QStringLiteral("Allow"), QStringLiteral("Deny")}) {
        AppWebview web(QStringLiteral("http://127.0.0.1:%1/").arg(port));
        web.resize(450, 700);
        web.show();
        QDialog *dialog = nullptr;
        // The assignment inside the condition is intended: it keeps the dialog that ended the
        // wait.
        ASSERT_TRUE(QTest::qWaitFor(
                [&] { return (dialog = web.findChild<QDialog *>("webviewPermission")); }, 20000));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("WebView permission requested"));
        EXPECT_EQ(dialog->findChild<QLabel *>()->text(),
                  QStringLiteral("WebView has requested permission 'Notifications'"));
        for (auto *b : dialog->findChildren<QPushButton *>())
            if (b->text() == button)
                b->click();
        const QString expected
                = button == u"Allow" ? QStringLiteral("granted") : QStringLiteral("denied");
        const auto title = [&web] {
            return web.view()->property("title").toString();
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return title() == expected; }, 10000))
                << title().toStdString();
    }
}

TEST(AppWebview, AModuleThatDoesNotLoadIsSaidInTurkish)
{
    LateModule missing(QStringLiteral("yok_boyle_bir_bilesen"));
    // The last argument takes the place of the usual web module. The module is declared before the
    // widget, so it outlives it.
    AppWebview web(QStringLiteral("http://127.0.0.1:1/"), false, nullptr, missing);
    web.resize(450, 700);
    web.show();
    QTest::qWait(20);
    EXPECT_EQ(web.view(), nullptr);
    ASSERT_NE(web.failureLabel(), nullptr);
    EXPECT_EQ(web.failureLabel()->text(),
              QStringLiteral("Web sayfası gösterilemiyor: web görünümü bileşeni yüklenemedi."));
    EXPECT_TRUE(web.failureLabel()->isVisible());
    // The user sees the Turkish sentence, while the technical cause stays available here.
    EXPECT_FALSE(missing.errorString().isEmpty());
}
