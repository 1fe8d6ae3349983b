#pragma once

#include "shared/ui/page/my_navigator.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

// One row of the route table: the names that open it, the status reported before the screen
// is built ("" for none) and the screen's factory. A row whose factory is empty has no screen
// yet and opens the route-error page; a screen's issue fills its row's factory.
struct LupradinRouteRow
{
    QStringList names;
    QString status;
    std::function<QWidget *(const MyRouteSettings &settings)> screen;
};

class LupradinRouteTable
{
public:
    using ScreenFactory = std::function<QWidget *(const MyRouteSettings &settings)>;

    static const std::vector<LupradinRouteRow> &rows();
    // Puts a factory in the row of that name (false for a name without a row); an empty
    // factory takes the row back to the route-error page.
    static bool setScreenFor(const QString &name, ScreenFactory factory);
    // The row of that exact name (letter case counts); none for an unknown name.
    static const LupradinRouteRow *find(const QString &name);
    // The screen of a route, its row's status reported first; the route-error page for a name
    // without a screen.
    static QWidget *screenFor(const MyRouteSettings &settings);
    // The page for a name without a screen.
    static QWidget *routeErrorPage(const QString &name);
    // The argument of "/Chat": the route argument when it is a text, else "".
    static QString textArgument(const MyRouteSettings &settings);
};
