// The host's notification, printing and package plug-ins answer on their channels.
#include "engine/messenger.h"
#include "engine/plugin_registry.h"
#include "engine/plugins/native_plugins.h"
#include "tests/support/run_task.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPrinterInfo>

#include <gtest/gtest.h>

namespace {

using engine::MethodResponse;

TEST(PlatformPlugins, NotificationsPrintersAndVersion)
{
    engine::Messenger messenger;
    engine::PluginRegistry registry(&messenger, nullptr);
    engine::registerNotificationsPlugin(&registry);
    engine::registerPrintingPlugin(&registry);
    engine::registerPackageInfoPlugin(&registry);
    const auto call = [&messenger](const char *channel, const char *method, QJsonValue args = {}) {
        return runTask(messenger.call(
                               QString::fromLatin1(channel), QString::fromLatin1(method), args))
                .value_or(MethodResponse::error("timeout"));
    };

    // The offscreen platform has no notification area: nothing is shown, and that is no error.
    const MethodResponse init = call("notifications", "initialize");
    ASSERT_TRUE(init.isSuccess());
    EXPECT_FALSE(init.value.toObject().value("available").toBool());
    const MethodResponse shown
            = call("notifications", "show", QJsonObject{{"id", 1}, {"payload", "/Chat"}});
    ASSERT_TRUE(shown.isSuccess());
    EXPECT_FALSE(shown.value.toBool());

    EXPECT_TRUE(
            call("printing", "capabilities").value.toObject().value("canListPrinters").toBool());
    const MethodResponse printers = call("printing", "listPrinters");
    ASSERT_TRUE(printers.isSuccess());
    EXPECT_EQ(printers.value.toArray().size(), QPrinterInfo::availablePrinters().size());

    const QJsonObject version = call("package_info", "getAll").value.toObject();
    EXPECT_FALSE(version.value("version").toString().isEmpty());
    EXPECT_FALSE(version.value("buildNumber").toString().isEmpty());
    EXPECT_EQ(call("printing", "print").kind, MethodResponse::Kind::NotImplemented);
}

} // namespace
