// Start-up of the real application library in this process, under the offscreen platform.
#include "engine/engine.h"
#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"
#include "engine/view_controller.h"

#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList labelTexts(QWidget *widget)
{
    QStringList texts;
    for (auto *label : widget->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

} // namespace

TEST(AppStartup, RunsTheRootScreenWithTheWindowSetUpAndOpensTheServerChoice)
{
    // An empty store: a configuration folder of our own.
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    static QStringList captured;
    auto previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { captured << text; });

    engine::EngineProject project
            = engine::EngineProject::fromDataFolder(QStringLiteral(LUPRADIN_BUILD_DIR "/data"));
    QObject channelOwner;
    QList<engine::MethodCall> windowCalls;
    // The window channel is served before the application runs, as the host does.
    engine::ViewController controller(1280, 720, project);
    ASSERT_NE(controller.engine(), nullptr) << qPrintable(controller.errorString());
    controller.engine()->messenger()->setMethodCallHandler(
            engine::channels::windowManager,
            &channelOwner,
            [&windowCalls](const engine::MethodCall &call, engine::MethodResult result) {
                windowCalls << call;
                result(engine::MethodResponse::success());
            });

    engine::View *view = controller.view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->rootWidget() != nullptr; }, 5000));
    QWidget *root = view->rootWidget();
    EXPECT_EQ(root->objectName(), "lupradinRoot");
    auto *navigator = root->findChild<QStackedWidget *>("rootNavigator");
    ASSERT_NE(navigator, nullptr);
    ASSERT_NE(navigator->currentWidget(), nullptr);

    // The window is set up through the engine's window channel.
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (const auto &call : windowCalls)
                    if (call.method == "setTitle")
                        return true;
                return false;
            },
            5000));
    QJsonObject size;
    QString title;
    for (const auto &call : windowCalls) {
        if (call.method == "setSize")
            size = call.arguments.toObject();
        if (call.method == "setTitle")
            title = call.arguments.toObject().value("title").toString();
    }
    EXPECT_EQ(size.value("width").toInt(), 450);
    EXPECT_EQ(size.value("height").toInt(), 700);
    EXPECT_EQ(title, "Kavrento Lupradin Uygulaması");

    // The toolkit's standard controls speak Turkish.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "İptal");

    // The error handler was installed before the root ran.
    qWarning("KeyDownEvent ... !_pressedKeys.containsKey(event.physicalKey)");
    qWarning("after start-up");
    qInstallMessageHandler(previous);
    EXPECT_FALSE(captured.join('\n').contains("_pressedKeys"));
    EXPECT_TRUE(captured.contains("after start-up"));

    // The splash reads the empty store and replaces itself by the server choice.
    view->resize(450, 700);
    view->show();
    ASSERT_TRUE(QTest::qWaitFor(
            [&] { return labelTexts(navigator->currentWidget()).contains("Sunucu Seçimi"); }, 5000))
            << labelTexts(navigator->currentWidget()).join(" | ").toStdString();
    EXPECT_EQ(navigator->count(), 1);
    QDir().mkpath(QStringLiteral(LUPRADIN_BUILD_DIR "/screens"));
    view->grab().save(QStringLiteral(LUPRADIN_BUILD_DIR "/screens/app_startup.png"));
}
