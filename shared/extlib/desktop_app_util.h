#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

// The desktop start-up of the window and of the process-wide HTTP settings.
class DesktopAppUtil
{
public:
    static constexpr int windowWidth = 450;
    static constexpr int windowHeight = 700;
    static QString windowTitle() { return QStringLiteral("Kavrento Lupradin Uygulaması"); }

    // Installs the HTTP settings, then makes sure the toolkit is there.
    static QCoro::Task<> initFirst();
    // Window 450 x 700 with its title through the window channel, shown and focused; the cache
    // folder logged; downloaded and cached pictures emptied. Gives true.
    static QCoro::Task<bool> ensureDesktopAppWindowSizeToBe();

    // Replaces the emptying of the store of downloaded pictures (WidgetUtilForImages::clearAllCache
    // when none is set).
    static void setDownloadedPicturesClearer(std::function<void()> clear);
};
