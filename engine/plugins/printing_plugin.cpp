#include "engine/messenger.h"
#include "engine/plugin_registry.h"
#include "engine/plugins/native_plugins.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPrinterInfo>

namespace engine {

void registerPrintingPlugin(PluginRegistry *registry)
{
    auto *registrar = registry->registrarForPlugin(channels::printing);
    registrar->messenger()->setMethodCallHandler(
            channels::printing,
            registrar->messenger(),
            [](const MethodCall &call, MethodResult result) {
                if (call.method == QLatin1String("capabilities")) {
                    result(MethodResponse::success(
                            QJsonObject{{QStringLiteral("canListPrinters"), true}}));
                } else if (call.method == QLatin1String("listPrinters")) {
                    // The printer's system name is its address and caption.
                    QJsonArray printers;
                    for (const QPrinterInfo &info : QPrinterInfo::availablePrinters()) {
                        printers.append(QJsonObject{
                                {QStringLiteral("url"), info.printerName()},
                                {QStringLiteral("name"), info.description()},
                                {QStringLiteral("isDefault"), info.isDefault()},
                        });
                    }
                    result(MethodResponse::success(printers));
                } else {
                    result(MethodResponse::notImplemented());
                }
            });
}

} // namespace engine
