// The web view inside the real program: the application made by the engine, app.so loaded
// through it, and the web view's library loaded after both. This program links neither the
// application nor Qt WebEngine itself, so nothing of the web engine is there before the
// application object, as in the program.
#include "engine/engine.h"
#include "engine/view_controller.h"
#include "tests/support/test_home.h"

#include <QApplication>
#include <QFile>
#include <QHttpServer>
#include <QLibrary>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// Chromium inside Qt WebEngine frees some of its objects with a sized delete of another type.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif

namespace {

QStringList &warnings()
{
    static QStringList list;
    return list;
}

QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings() << message;
    previousHandler()(type, context, message);
}

using OpenWebView = QWidget *(*)(const char *, QWidget *);

bool isMapped(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

TEST(WebViewInProgram, OpensAPageWithoutWarnings)
{
    engine::ViewController controller(
            450,
            700,
            engine::EngineProject::fromDataFolder(QStringLiteral(LUPRADIN_BUILD_DIR "/data")));
    ASSERT_NE(controller.engine(), nullptr) << qPrintable(controller.errorString());
    controller.view()->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.view()->rootWidget() != nullptr; }, 5000));

    // Start-up maps neither the web engine nor the sound libraries.
    EXPECT_FALSE(isMapped("libQt6WebEngineCore"));
    EXPECT_FALSE(isMapped("libQt6Multimedia"));

    QHttpServer server;
    server.route("/", [] {
        return QHttpServerResponse("text/html",
                                   "<html><head><title>Ziyaret</title></head><body>Merhaba</body>"
                                   "</html>");
    });
    const auto port = server.listen(QHostAddress::LocalHost, 0);
    ASSERT_GT(port, 0);

    QLibrary probe(QStringLiteral(LUPRADIN_BUILD_DIR "/web_view_probe"));
    ASSERT_TRUE(probe.load()) << qPrintable(probe.errorString());
    auto open = reinterpret_cast<OpenWebView>(probe.resolve("lupradin_probe_open_web_view"));
    ASSERT_NE(open, nullptr);
    const QByteArray url = QStringLiteral("http://127.0.0.1:%1/").arg(port).toUtf8();
    std::unique_ptr<QWidget> web(open(url.constData(), nullptr));
    QObject *view = nullptr;
    for (QObject *child : web->children()) {
        if (child->inherits("QWebEngineView"))
            view = child;
    }
    ASSERT_NE(view, nullptr);
    QSignalSpy finished(view, SIGNAL(loadFinished(bool)));
    web->resize(450, 350);
    web->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 30000));
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_EQ(view->property("title").toString(), QStringLiteral("Ziyaret"));
    EXPECT_TRUE(isMapped("libQt6WebEngineCore"));
    web.reset();
}

int main(int argc, char **argv)
{
    TestHome home;
    if (!home.isValid())
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler() = qInstallMessageHandler(recordWarnings);
    int result = 0;
    {
        std::unique_ptr<QApplication> app(engine::Engine::createApplication(argc, argv));
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    // What the offscreen platform without a GPU says is not ours; these are.
    const QStringList ours = warnings().filter(
            QRegularExpression(QStringLiteral("AA_ShareOpenGLContexts|^QObject::connect")));
    if (!ours.isEmpty()) {
        std::fprintf(stderr, "warnings on standard error:\n%s\n", qPrintable(ours.join('\n')));
        return 1;
    }
    return result;
}
