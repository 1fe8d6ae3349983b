#include "app/lupradin_application.h"

#include "app/core/lupradin_theme.h"
#include "shared/base/app_error_handler.h"

#include <QNetworkAccessManager>

namespace {

LupradinApplication::RouteScreens &routeScreens()
{
    static LupradinApplication::RouteScreens screens;
    return screens;
}

} // namespace

LupradinApplication::LupradinApplication(QNetworkAccessManager *manager,
                                         std::shared_ptr<MyProtectedStore> protectedStore,
                                         QString settingsFile)
    : KavrentoApplication(manager, std::move(protectedStore), std::move(settingsFile))
{
    if (!manager) {
        // The process's one network manager, for as long as the application object lives.
        apiClient.setNetworkAccessManager(new QNetworkAccessManager(this));
    }
    registerAsApp();
    AppErrorHandler::detach(initDefaultPrefs(), QStringLiteral("initDefaultPrefs"));
}

LupradinApplication::~LupradinApplication() = default;

LupradinApplication &LupradinApplication::getLupradinApp()
{
    if (hasApp()) {
        if (auto *app = qobject_cast<LupradinApplication *>(&getApp()))
            return *app;
    }
    // Lives for the process in place of the other object.
    return *new LupradinApplication;
}

QCoro::Task<> LupradinApplication::initDefaultPrefs()
{
    QPointer<LupradinApplication> self(this);
    const bool scanner = co_await localData.getValueAsBool(QStringLiteral("rawKeboardListener"));
    if (!self)
        co_return;
    rawKeboardListener = scanner;
    // The switch holds at once: the home menu, built before it was ticked, scans now too.
    if (scanner)
        initDefaultRawKeyboardListener();
    const bool autoNavigate
            = co_await localData.getValueAsBool(QStringLiteral("autoNavigateForProducts"));
    if (!self)
        co_return;
    autoNavigateForProducts = autoNavigate;
    // Read, as the printers' settings are, but not kept.
    co_await localData.getValueAsBool(QStringLiteral("yerelBluetoothYazici"));
    if (!self)
        co_return;
    co_await localData.getValueAsBool(QStringLiteral("uzakYazici"));
    if (!self)
        co_return;
    AppErrorHandler::detach(KavrentoApplication::initDefaultPrefs(),
                            QStringLiteral("initDefaultPrefs"));
}

bool LupradinApplication::isRawKeyboardEnabled() const
{
    return keyboardListener.isActive() && rawKeboardListener;
}

MyAppTheme LupradinApplication::getTheme() const
{
    return LupradinTheme::forTemplate(applicationCubit.getThemeTemplate());
}

void LupradinApplication::onRootBuild()
{
    KavrentoApplication::onRootBuild();
}

std::unique_ptr<MyPageRoute> LupradinApplication::applicationDefaultRoute(
        const MyRouteSettings &settings)
{
    const QString name = settings.nameOrEmpty();
    currentRoute = name;
    routeHistory.append(name);
    QWidget *screen = routeScreens() ? routeScreens()(settings) : nullptr;
    return createRouteFor(screen, settings);
}

void LupradinApplication::setRouteScreens(RouteScreens screens)
{
    routeScreens() = std::move(screens);
}
