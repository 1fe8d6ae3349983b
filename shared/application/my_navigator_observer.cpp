/*
 * Trims the application's route history when a named page closes, and logs the history after each
 * pop.
 */
#include "shared/application/my_navigator_observer.h"

#include "shared/application/application_root.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/util_for_app.h"

void MyNavigatorObserver::didPop(const MyPageRoute *route, const MyPageRoute *)
{
    auto &app = KavrentoApplication::getApp();
    // At least two entries are required so that last() below still has one to read after
    // takeLast(). With history [a, b, c], a pop leaves [a, b], previousRoute c and currentRoute b.
    // An empty name on top leaves currentRoute unchanged.
    if (app.routeHistory.size() > 1 && route && route->hasName()) {
        app.previousRoute = app.routeHistory.takeLast();
        KavrentoApplication::console(QStringLiteral("Bir sayfa kapatıldı: ") + route->name());
        if (!app.routeHistory.last().isEmpty())
            app.currentRoute = app.routeHistory.last();
    }
    KavrentoApplication::console(QStringLiteral("[") + app.routeHistory.join(QStringLiteral(", "))
                                 + QStringLiteral("]"));
}
