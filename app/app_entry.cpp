#include "app/app_entry.h"

#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"

#include "engine/engine.h"
#include "engine/view_controller.h"

#include <QLocale>
#include <QWidget>

void runLupradinApp()
{
    auto *engine = engine::Engine::current();
    if (!engine || !engine->view())
        return;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    auto *app = new LupradinApplication;
    AppErrorHandler::install();
    engine->view()->setRootWidget(app->createApplicationWithBlockProvider());
}
