#include "shared/extlib/desktop_app_util.h"

#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/util_for_app.h"
#include "shared/extlib/my_http_overrides.h"
#include "shared/ui/pictures/widget_util_for_images.h"

#include <QApplication>
#include <QJsonObject>
#include <QPixmapCache>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcDesktop, "lupradin.extlib.desktop")

namespace {

std::function<void()> &downloadedPicturesClearer()
{
    static std::function<void()> clear;
    return clear;
}

QCoro::Task<> callWindow(QString method, QJsonObject arguments)
{
    const engine::MethodResponse reply = co_await engine::Messenger::instance()->call(
            engine::channels::windowManager, method, arguments);
    if (!reply.isSuccess())
        UtilForApp::log(QStringLiteral("window_manager.") + method + QStringLiteral(" failed: ")
                                + reply.errorCode,
                        {.category = &lcDesktop()});
}

} // namespace

QCoro::Task<> DesktopAppUtil::initFirst()
{
    MyHttpOverrides::install();
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        UtilForApp::log(QStringLiteral("initFirst: no widget application yet"),
                        {.category = &lcDesktop()});
    co_return;
}

QCoro::Task<bool> DesktopAppUtil::ensureDesktopAppWindowSizeToBe()
{
    KavrentoApplication::getApp();
    QJsonObject size;
    size.insert(QStringLiteral("width"), windowWidth);
    size.insert(QStringLiteral("height"), windowHeight);
    QJsonObject title;
    title.insert(QStringLiteral("title"), windowTitle());
    const QString setSize = QStringLiteral("setSize");
    const QString setTitle = QStringLiteral("setTitle");
    const QString show = QStringLiteral("show");
    const QString focus = QStringLiteral("focus");
    co_await callWindow(setSize, size);
    co_await callWindow(setTitle, title);
    co_await callWindow(show, QJsonObject());
    co_await callWindow(focus, QJsonObject());

    const QString cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    UtilForApp::log(QStringLiteral("cache folder: ") + cacheFolder, {.category = &lcDesktop()});
    // Downloaded pictures never survive a restart.
    if (downloadedPicturesClearer())
        downloadedPicturesClearer()();
    else
        WidgetUtilForImages::clearAllCache();
    QPixmapCache::clear();
    co_return true;
}

void DesktopAppUtil::setDownloadedPicturesClearer(std::function<void()> clear)
{
    downloadedPicturesClearer() = std::move(clear);
}
