#pragma once

#include <QObject>
#include <QPointer>
#include <QStackedWidget>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Name and argument of a route. A route without a name (a page pushed directly, a dialog page)
// has no name at all, which is not the same as the name "".
struct MyRouteSettings
{
    std::optional<QString> name;
    // A map of texts (QVariantMap) or one text; invalid when the route has none.
    QVariant arguments;

    QString nameOrEmpty() const { return name.value_or(QString()); }
};

// One entry of the navigator's stack: its settings and the builder of its page. The page is
// built when the route is installed; the route owns it until it leaves the stack.
class MyPageRoute
{
public:
    using Builder = std::function<QWidget *(QWidget *context)>;
    using Finished = std::function<void(const QVariant &result)>;

    MyPageRoute(MyRouteSettings settings, Builder builder);
    ~MyPageRoute();
    MyPageRoute(const MyPageRoute &) = delete;
    MyPageRoute &operator=(const MyPageRoute &) = delete;

    const MyRouteSettings &settings() const { return m_settings; }
    QString name() const { return m_settings.nameOrEmpty(); }
    bool hasName() const { return m_settings.name.has_value(); }
    QWidget *page() const { return m_page; }
    quint64 id() const { return m_id; }

private:
    friend class MyNavigator;
    MyRouteSettings m_settings;
    Builder m_builder;
    QPointer<QWidget> m_page;
    quint64 m_id = 0;
    std::vector<Finished> m_onFinished;
};

// Sees every change of a navigator's stack, after it happened.
class MyRouteObserver
{
public:
    virtual ~MyRouteObserver() = default;
    virtual void didPush(const MyPageRoute *route, const MyPageRoute *previousRoute);
    virtual void didPop(const MyPageRoute *route, const MyPageRoute *previousRoute);
    virtual void didReplace(const MyPageRoute *newRoute, const MyPageRoute *oldRoute);
    virtual void didRemove(const MyPageRoute *route, const MyPageRoute *previousRoute);
};

// The page stack of the application: named routes come from the route generator, pages are
// shown one at a time. A route's "finished" callbacks run when it is popped (with the pop's
// result), replaced (with the replacement's result) or removed (with no result), so nobody
// waits forever for a page that is gone.
class MyNavigator : public QStackedWidget
{
    Q_OBJECT

public:
    using RouteGenerator = std::function<std::unique_ptr<MyPageRoute>(const MyRouteSettings &)>;
    using RoutePredicate = std::function<bool(const MyPageRoute &)>;

    explicit MyNavigator(QWidget *parent = nullptr);
    ~MyNavigator() override;

    // The navigator that holds `context` (a page or a widget on it); for a widget above the
    // navigator, the navigator below it; otherwise none.
    static MyNavigator *of(QWidget *context);

    void setRouteGenerator(RouteGenerator generator) { m_generator = std::move(generator); }
    // The observers are not owned; remove one before it goes.
    void addObserver(MyRouteObserver *observer);
    void removeObserver(MyRouteObserver *observer);

    // Generates the named route and pushes it; false when no page could be built.
    bool pushNamed(const QString &name,
                   const QVariant &arguments = {},
                   MyPageRoute::Finished onFinished = {});
    // Pushes a page without a route name (it never enters the route history).
    bool pushPage(QWidget *page, MyPageRoute::Finished onFinished = {});
    // Pushes the route and waits until it leaves the stack; gives the pop's result.
    QCoro::Task<QVariant> pushNamedForResult(QString name, QVariant arguments = {});
    // The top route is removed and the named route takes its place.
    bool pushReplacementNamed(const QString &name,
                              const QVariant &arguments = {},
                              const QVariant &result = {});
    // Pushes the named route, then removes the routes below it down to the first one that
    // `keep` accepts; with a predicate that never holds, the new route is the only one.
    bool pushNamedAndRemoveUntil(const QString &name,
                                 RoutePredicate keep,
                                 const QVariant &arguments = {});
    // Pops the top route; the root route is never popped.
    bool pop(const QVariant &result = {});
    bool canPop() const { return m_routes.size() > 1; }
    // Pops until `keep` accepts the top route (or only the root is left).
    void popUntil(RoutePredicate keep);
    // Removes routes below the top down to the first that `keep` accepts.
    void removeUntil(RoutePredicate keep);

    int depth() const { return int(m_routes.size()); }
    const MyPageRoute *topRoute() const;
    const MyPageRoute *routeAt(int index) const;
    QWidget *topPage() const;
    QStringList routeNames() const;
    // True when `widget` is one of the pages in the stack or lies on one.
    bool holds(const QWidget *widget) const;
    const MyPageRoute *routeOf(const QWidget *widget) const;

Q_SIGNALS:
    // The page below a pushed route is covered; shown again after a pop.
    void pageCovered(QWidget *page);
    void pageUncovered(QWidget *page);
    void topRouteChanged();

private:
    std::unique_ptr<MyPageRoute> generate(const QString &name, const QVariant &arguments);
    bool install(MyPageRoute &route);
    bool pushRoute(std::unique_ptr<MyPageRoute> route, MyPageRoute::Finished onFinished);
    void showTop(QWidget *previouslyShown);
    std::unique_ptr<MyPageRoute> takeAt(int index);
    static void finish(std::unique_ptr<MyPageRoute> route, const QVariant &result);
    template<typename Fn>
    void notify(Fn fn);

    RouteGenerator m_generator;
    std::vector<std::unique_ptr<MyPageRoute>> m_routes;
    std::vector<MyRouteObserver *> m_observers;
    quint64 m_nextId = 1;
};
