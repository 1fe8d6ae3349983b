#include "engine/messenger.h"
#include "engine/plugin_registry.h"
#include "engine/plugins/native_plugins.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPrinterInfo>

namespace engine {

QJsonArray printerListAnswer(const QList<PrinterEntry> &printers)
{
    QJsonArray list;
    for (const PrinterEntry &printer : printers) {
        list.append(QJsonObject{
                {QStringLiteral("url"), printer.name},
                {QStringLiteral("name"), printer.description},
                {QStringLiteral("isDefault"), printer.isDefault},
        });
    }
    return list;
}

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
                    QList<PrinterEntry> printers;
                    for (const QPrinterInfo &info : QPrinterInfo::availablePrinters())
                        printers.append({info.printerName(), info.description(), info.isDefault()});
                    result(MethodResponse::success(printerListAnswer(printers)));
                } else {
                    result(MethodResponse::notImplemented());
                }
            });
}

} // namespace engine
