#pragma once

// Plain C++ (no Windows header): the Linux build checks these against its own channel names.

#include <array>
#include <string_view>

// The registry names of the native plug-ins, in the order they are registered. Printing, URLs
// and window control share their names with the Linux host's plug-ins.
inline constexpr std::array<std::string_view, 10> kNativePluginNames = {
        "audio_player",
        "file_selector",
        "web_view",
        "geolocation",
        "permission_handler",
        "printing",
        "screen_info",
        "url_launcher",
        "inline_web_view",
        "window_manager",
};
