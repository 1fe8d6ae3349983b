#include "app/app_entry.h"

#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"

#include "engine/engine.h"
#include "engine/view_controller.h"

#include <QLocale>
#include <QPointer>
#include <QWidget>

QCoro::Task<> startLupradinApp()
{
    // 1. The toolkit is bound: the engine made the Qt application before loading us.
    auto *engine = engine::Engine::current();
    if (!engine || !engine->view())
        co_return;
    QPointer<engine::View> view = engine->view();
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // 3. The host shows no splash picture of its own, so there is none to keep or remove (6).
    // 4. The application object registers itself and starts reading its preference flags.
    auto *app = new LupradinApplication;
    // 8. From here on every error nobody caught goes to the console only.
    AppErrorHandler::install();
    // 9. The root screen.
    if (view)
        view->setRootWidget(app->createApplicationWithBlockProvider());
}

void runLupradinApp()
{
    AppErrorHandler::detach(startLupradinApp(), QStringLiteral("start-up"));
}
