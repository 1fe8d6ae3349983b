// Start-up of the real application library in this process, under the offscreen platform.
#include "engine/engine.h"
#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"
#include "engine/view_controller.h"

#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QStackedWidget>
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

TEST(AppStartup, RunsTheRootScreenWithTheWindowSetUp)
{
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

    view->resize(450, 700);
    QDir().mkpath(QStringLiteral(LUPRADIN_BUILD_DIR "/screens"));
    view->grab().save(QStringLiteral(LUPRADIN_BUILD_DIR "/screens/app_startup.png"));
    EXPECT_TRUE(labelTexts(navigator->currentWidget()).contains("SAYFA BULUNAMADI"));
}
