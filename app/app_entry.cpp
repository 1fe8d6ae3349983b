#include "app/app_entry.h"

#include "app/features/notifications/notification_helper.h"
#include "app/features/sys/splash_view.h"
#include "app/lupradin_application.h"
#include "app/lupradin_composition.h"
#include "shared/api/my_http_client.h"
#include "shared/base/app_error_handler.h"
#include "shared/extlib/desktop_app_util.h"
#include "shared/ui/save/temel_fis_save_container.h"

#include "engine/engine.h"
#include "engine/view_controller.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

namespace {

QCoro::Task<> setUpWindow()
{
    co_await DesktopAppUtil::ensureDesktopAppWindowSizeToBe();
}

} // namespace

QCoro::Task<> startLupradinApp()
{
    // 1. The toolkit is bound: the engine made the Qt application before loading us.
    auto *engine = engine::Engine::current();
    if (!engine || !engine->view())
        co_return;
    QPointer<engine::View> view = engine->view();
    // The first screen's picture decodes while the rest starts.
    SplashView::startReadingPicture();
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The toolkit's own texts of its standard controls in Turkish (English stays the fallback).
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Turkish),
                         QStringLiteral("qtbase"),
                         QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    // 2. The process-wide HTTP settings, not waited for.
    AppErrorHandler::detach(DesktopAppUtil::initFirst(), QStringLiteral("initFirst"));
    // 3. The host shows no splash picture of its own, so there is none to keep or remove (6).
    // 4. The application object registers itself and starts reading its preference flags.
    // The one long-lived network manager of the process.
    auto *manager = new QNetworkAccessManager(QCoreApplication::instance());
    // Its kept connections close on its own thread; closing an encrypted one looks up the
    // application, which is gone by the time the manager dies with it. Close them while the
    // engine's view goes, before the application.
    QObject::connect(
            view, &QObject::destroyed, manager, &QNetworkAccessManager::clearConnectionCache);
    MyHttpOptions http = MyHttpClient::defaultOptions();
    http.manager = manager;
    MyHttpClient::setDefaultOptions(http);
    composeLupradin();
    QPointer<LupradinApplication> app = new LupradinApplication(manager);
    TemelFisSaveContainer::setDefaultApiClient(&app->apiClient);
    // 5. Window 450 x 700 with its title, picture caches emptied; not waited for.
    AppErrorHandler::detach(setUpWindow(), QStringLiteral("window set-up"));
    // 7.
    co_await NotificationHelper::initializeNotifications();
    if (!app)
        co_return;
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
