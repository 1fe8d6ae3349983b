#pragma once

#include "engine/engine_export.h"

#include <QJsonArray>
#include <QList>
#include <QString>

class QWidget;

namespace engine {

class PluginRegistry;

namespace channels {
inline const QString windowManager = QStringLiteral("window_manager");
inline const QString urlLauncher = QStringLiteral("url_launcher");
inline const QString notifications = QStringLiteral("notifications");
// Served by the application: the plug-in reports tapped notifications here.
inline const QString notificationResponses = QStringLiteral("notification_responses");
inline const QString printing = QStringLiteral("printing");
inline const QString packageInfo = QStringLiteral("package_info");
} // namespace channels

// The host registers every native plug-in once; `window` is its top-level window.
ENGINE_EXPORT void registerNativePlugins(PluginRegistry *registry, QWidget *window);

void registerWindowManagerPlugin(PluginRegistry *registry, QWidget *window);
void registerUrlLauncherPlugin(PluginRegistry *registry);
void registerNotificationsPlugin(PluginRegistry *registry);
void registerPrintingPlugin(PluginRegistry *registry);
void registerPackageInfoPlugin(PluginRegistry *registry);

// One printer of the system, as the printing channel lists it.
struct PrinterEntry
{
    QString name; // the system's name: the printer's address
    QString description;
    bool isDefault = false;
};
// The answer of "listPrinters": per printer its "url", "name" (the caption) and "isDefault".
QJsonArray printerListAnswer(const QList<PrinterEntry> &printers);

} // namespace engine
