/*
 * Holds one navigator in a full-size layout and puts the theme on it at each root state change.
 * The constructor links the navigator and itself into the application object and connects to the
 * cubit, but does not build; build() must be called once to show the first page. Each build sets
 * the theme first, then runs the application's hook, and signals last, so listeners find the new
 * theme in place.
 */
#include "shared/application/application_root.h"

#include "shared/application/kavrento_application.h"
#include "shared/application/my_app_style.h"
#include "shared/application/my_navigator_observer.h"
#include "shared/base/app_error_handler.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/page/my_navigator.h"

#include <QLocale>
#include <QVBoxLayout>

ApplicationRoot::ApplicationRoot(KavrentoApplication *app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
    , m_navigator(new MyNavigator(this))
    , m_observer(new MyNavigatorObserver)
{
    setObjectName(QStringLiteral("lupradinRoot"));
    setWindowTitle(QStringLiteral("Kavrento"));
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A page taller than the window scrolls or is cut; it never makes the window grow.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_navigator);
    // The QPointer turns null when the application object goes, and a route request then gets
    // null.
    m_navigator->setRouteGenerator(
            [app = QPointer<KavrentoApplication>(app)](const MyRouteSettings &settings) {
                return app ? app->applicationDefaultRoute(settings) : nullptr;
            });
    m_navigator->addObserver(m_observer);
    app->navigatorKey = m_navigator;
    app->keyboardListener.setNavigator(m_navigator);
    app->lastPageContext = this;
    connect(&app->applicationCubit, &CubitBase::changed, this, [this] {
        AppErrorHandler::guard(QStringLiteral("root build"), [this] { build(); });
    });
}

ApplicationRoot::~ApplicationRoot()
{
    // The observer is made without a parent, so it is detached and deleted here while the
    // navigator, a child widget, still lives.
    m_navigator->removeObserver(m_observer);
    delete m_observer;
}

void ApplicationRoot::build()
{
    ++m_builds;
    m_app->lastPageContext = this;
    const MyAppTheme theme = m_app->getTheme();
    ThemeData themeData = ThemeData::current();
    themeData.colorScheme = theme.colorScheme;
    ThemeData::setCurrent(std::move(themeData));
    MyAppStyle::applyTheme(theme);
    // No style sheet here: a sheet stops palette changes reaching the pages it polished.
    setPalette(theme.palette());
    setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    m_app->onRootBuild();
    // Only an empty navigator gets the start route, so a theme change does not reset navigation.
    if (m_navigator->depth() == 0)
        m_navigator->pushNamed(QStringLiteral("/"));
    Q_EMIT m_app->rootRebuilt();
}
