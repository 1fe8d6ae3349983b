// The Windows host registers its plug-ins under the channel names the application calls.
#include "engine/plugins/native_plugins.h"
#include "host/windows/native_plugin_names.h"
#include "shared/ui/feedback/ask_permission.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Compares whole names with regard to case, so a channel that differs in one letter counts as not
// registered.
bool isWindowsPlugin(const QString &name)
{
    return std::any_of(
            kNativePluginNames.begin(), kNativePluginNames.end(), [&](std::string_view plugin) {
                // A string view need not end in a zero character, so its length has to be passed
                // along.
                return QString::fromLatin1(plugin.data(), qsizetype(plugin.size())) == name;
            });
}

// Renaming a shared channel on one side only makes this fail.
TEST(WindowsPluginNames, SharedRolesKeepTheLinuxChannelNames)
{
    EXPECT_TRUE(isWindowsPlugin(engine::channels::printing));
    EXPECT_TRUE(isWindowsPlugin(engine::channels::urlLauncher));
    EXPECT_TRUE(isWindowsPlugin(engine::channels::windowManager));
    EXPECT_TRUE(isWindowsPlugin(AskPermission::channel));
    // Served on Linux only.
    EXPECT_FALSE(isWindowsPlugin(engine::channels::notifications));
    EXPECT_FALSE(isWindowsPlugin(engine::channels::packageInfo));
}

} // namespace
