/*
 * Keeps a stack of routes and shows the page of the topmost one. A push generates the route,
 * builds its page, and only then changes the stack, so a failure leaves everything as it was. Each
 * change of the top follows one order: the stack is altered, showTop switches the page and emits
 * the signals, the observers are told, and finish drops the old route and runs its callbacks.
 * Observers and callbacks therefore see the new stack. Generators, builders, observers and
 * callbacks are all called through AppErrorHandler::guard.
 */
#include "shared/ui/page/my_navigator.h"

#include "shared/base/app_error_handler.h"
#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"

#include <QTimer>

#include <qcoro/qcorosignal.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <utility>

namespace {

// What a closed page held goes back to the system once it is deleted, not only to the
// allocator, which keeps freed memory in the process for good.
void returnFreedMemorySoon(QObject *page)
{
#ifdef __GLIBC__
    QObject::connect(page, &QObject::destroyed, [] {
        static bool pending = false;
        // Several pages deleted in one turn of the event loop share a single trim: the first sets
        // the flag, the others return.
        if (std::exchange(pending, true))
            return;
        // destroyed is emitted from inside the destructor, when the page's memory is not yet
        // released, so the trim waits for the event loop.
        QTimer::singleShot(0, [] {
            pending = false;
            malloc_trim(0);
        });
    });
#else
    Q_UNUSED(page)
#endif
}

} // namespace

MyPageRoute::MyPageRoute(MyRouteSettings settings, Builder builder)
    : m_settings(std::move(settings))
    , m_builder(std::move(builder))
{}

// The page may be the very one whose handler led here, so it is deleted later and not at once. The
// QPointer is null if the page has already gone.
MyPageRoute::~MyPageRoute()
{
    if (m_page) {
        returnFreedMemorySoon(m_page);
        m_page->deleteLater();
    }
}

// Empty bodies, so an observer overrides only the changes it cares about.
void MyRouteObserver::didPush(const MyPageRoute *, const MyPageRoute *) {}
void MyRouteObserver::didPop(const MyPageRoute *, const MyPageRoute *) {}
void MyRouteObserver::didReplace(const MyPageRoute *, const MyPageRoute *) {}
void MyRouteObserver::didRemove(const MyPageRoute *, const MyPageRoute *) {}

MyNavigator::MyNavigator(QWidget *parent)
    : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("rootNavigator"));
}

MyNavigator::~MyNavigator()
{
    m_observers.clear();
    // Pages go with the navigator; nobody is told, as on the end of the process.
    for (auto &route : m_routes) {
        // Dropping the callbacks first means that none can run against a half-destroyed navigator.
        // Deleting the page clears the QPointer, and the route's destructor then finds nothing to
        // do.
        route->m_onFinished.clear();
        delete route->m_page.data();
    }
    m_routes.clear();
}

// Looks at the widget itself and its parents first, then searches the children of the widget. Null
// gives null.
MyNavigator *MyNavigator::of(QWidget *context)
{
    for (QWidget *w = context; w; w = w->parentWidget()) {
        if (auto *navigator = qobject_cast<MyNavigator *>(w))
            return navigator;
    }
    return context ? context->findChild<MyNavigator *>() : nullptr;
}

// Null and an observer that is already listed are ignored, so each is told once per change.
void MyNavigator::addObserver(MyRouteObserver *observer)
{
    if (observer
        && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void MyNavigator::removeObserver(MyRouteObserver *observer)
{
    std::erase(m_observers, observer);
}

template<typename Fn>
void MyNavigator::notify(Fn fn)
{
    // A copy, so an observer may add or remove observers while it is being told. One removed
    // during the round is still called in it and must live until the round ends.
    const auto observers = m_observers;
    for (auto *observer : observers)
        AppErrorHandler::guard(QStringLiteral("navigator observer"), [&] { fn(observer); });
}

// Returns null without a generator, or when the generator delivers no route; pushRoute and
// pushReplacementNamed treat both as failure.
std::unique_ptr<MyPageRoute> MyNavigator::generate(const QString &name, const QVariant &arguments)
{
    std::unique_ptr<MyPageRoute> route;
    if (!m_generator)
        return route;
    AppErrorHandler::guard(QStringLiteral("route ") + name, [&] {
        route = m_generator(MyRouteSettings{name, arguments});
    });
    return route;
}

bool MyNavigator::install(MyPageRoute &route)
{
    // A route that already has its page is not built or numbered again.
    if (route.m_page)
        return true;
    QWidget *page = nullptr;
    const bool built = AppErrorHandler::guard(QStringLiteral("page of ") + route.name(), [&] {
        page = route.m_builder ? route.m_builder(this) : nullptr;
    });
    if (!built || !page)
        return false;
    route.m_page = page;
    // Numbers are given only to pages that were built and start at 1, so 0 marks a route that was
    // never installed.
    route.m_id = m_nextId++;
    addWidget(page);
    return true;
}

// Call it after m_routes has changed but before the old route is finished, since the previous page
// is still used here. Pushing B over A emits pageCovered(A) and pageUncovered(B); popping B emits
// only pageUncovered(A), because B is no longer held.
void MyNavigator::showTop(QWidget *previouslyShown)
{
    QWidget *top = topPage();
    if (top && currentWidget() != top)
        setCurrentWidget(top);
    if (previouslyShown != top) {
        if (previouslyShown && holds(previouslyShown))
            Q_EMIT pageCovered(previouslyShown);
        if (top)
            Q_EMIT pageUncovered(top);
    }
    Q_EMIT topRouteChanged();
}

void MyNavigator::finish(std::unique_ptr<MyPageRoute> route, const QVariant &result)
{
    // The callbacks are taken out first because the route is destroyed before they run. By then
    // the page is hidden and out of the stacked widget, so a callback may push or pop again.
    auto callbacks = std::exchange(route->m_onFinished, {});
    if (route->m_page) {
        route->m_page->hide();
        if (auto *stack = qobject_cast<QStackedWidget *>(route->m_page->parentWidget()))
            stack->removeWidget(route->m_page);
    }
    route.reset();
    for (auto &callback : callbacks) {
        if (callback)
            AppErrorHandler::guard(QStringLiteral("route finished"), [&] { callback(result); });
    }
}

// The index must lie within 0 and depth() - 1; it is not checked. Moving leaves a null entry,
// which the erase then closes.
std::unique_ptr<MyPageRoute> MyNavigator::takeAt(int index)
{
    auto route = std::move(m_routes[size_t(index)]);
    m_routes.erase(m_routes.begin() + index);
    return route;
}

bool MyNavigator::pushNamed(const QString &name,
                            const QVariant &arguments,
                            MyPageRoute::Finished onFinished)
{
    return pushRoute(generate(name, arguments), std::move(onFinished));
}

bool MyNavigator::pushPage(QWidget *page, MyPageRoute::Finished onFinished)
{
    if (!page)
        return false;
    // A page over a scanning page rests the scanner until it goes, unless it reads scans itself.
    QPointer<RawKeyboardListenerForApp> scanner = RawKeyboardListenerForApp::current();
    // Asked before the push, while topPage() is still the page that will be covered.
    const bool rest = scanner && scanner->hasHandlerOn(topPage());
    if (rest)
        scanner->pauseListener();
    const bool pushed = pushRoute(
            std::make_unique<MyPageRoute>(MyRouteSettings{}, [page](QWidget *) { return page; }),
            [scanner, rest, onFinished = std::move(onFinished)](const QVariant &result) {
                if (rest && scanner)
                    scanner->resumeListener();
                if (onFinished)
                    onFinished(result);
            });
    // After a failed push the finish callback never runs, so the scanner has to be resumed here.
    if (rest && scanner && (!pushed || scanner->hasHandlerOn(page)))
        scanner->resumeListener();
    return pushed;
}

// When this returns false, the stack is untouched and onFinished is dropped without being called.
bool MyNavigator::pushRoute(std::unique_ptr<MyPageRoute> route, MyPageRoute::Finished onFinished)
{
    if (!route || !install(*route))
        return false;
    if (onFinished)
        route->m_onFinished.push_back(std::move(onFinished));
    QWidget *previous = topPage();
    // Stays valid over the push_back: the vector may move its unique_ptrs, but not the routes they
    // point to.
    const MyPageRoute *previousRoute = topRoute();
    m_routes.push_back(std::move(route));
    const MyPageRoute *pushed = m_routes.back().get();
    showTop(previous);
    notify([&](MyRouteObserver *o) { o->didPush(pushed, previousRoute); });
    return true;
}

namespace {

// Carries a route's result to a waiting coroutine.
class RouteResultSignal : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void finished(QVariant result);
};

} // namespace

// Takes its arguments by value because the coroutine can outlive the caller's variables.
QCoro::Task<QVariant> MyNavigator::pushNamedForResult(QString name, QVariant arguments)
{
    auto *carrier = new RouteResultSignal;
    std::unique_ptr<RouteResultSignal> owner(carrier);
    // If the waiting coroutine is destroyed, the carrier goes with it and this pointer turns null.
    // The callback then returns before it touches stored and done, which lived in the same
    // coroutine frame.
    QPointer<RouteResultSignal> guard(carrier);
    QVariant stored;
    bool done = false;
    const bool pushed = pushNamed(name, arguments, [guard, &stored, &done](const QVariant &result) {
        if (!guard)
            return;
        stored = result;
        done = true;
        Q_EMIT guard->finished(result);
    });
    if (!pushed)
        co_return QVariant();
    // The route may already have finished during the push, for example when an observer popped it.
    // The signal would then be over, and waiting for it would never end.
    if (!done)
        co_await qCoro(carrier, &RouteResultSignal::finished);
    co_return stored;
}

bool MyNavigator::pushReplacementNamed(const QString &name,
                                       const QVariant &arguments,
                                       const QVariant &result)
{
    if (m_routes.empty())
        return pushNamed(name, arguments);
    // The new page is built before the old one is touched, so a failure leaves the old page in
    // place. On an empty stack this is a plain push and the result is not used.
    auto route = generate(name, arguments);
    if (!route || !install(*route))
        return false;
    QWidget *previous = topPage();
    auto old = takeAt(depth() - 1);
    m_routes.push_back(std::move(route));
    const MyPageRoute *replacement = m_routes.back().get();
    showTop(previous);
    // Observers get the old route while it still exists; finish destroys it afterwards.
    notify([&](MyRouteObserver *o) { o->didReplace(replacement, old.get()); });
    finish(std::move(old), result);
    return true;
}

bool MyNavigator::pushNamedAndRemoveUntil(const QString &name,
                                          RoutePredicate keep,
                                          const QVariant &arguments)
{
    // Nothing is removed unless the new page is up.
    if (!pushNamed(name, arguments))
        return false;
    removeUntil(std::move(keep));
    return true;
}

// The top route is neither tested nor removed. With A, B, C, D and a predicate that accepts B,
// index 2 (C) is removed, then index 1 (B) stops the loop, leaving A, B, D. An empty predicate
// removes everything below the top. The depth is read again on each pass because callbacks may
// change the stack.
void MyNavigator::removeUntil(RoutePredicate keep)
{
    while (depth() > 1) {
        const int index = depth() - 2;
        if (keep && keep(*m_routes[size_t(index)]))
            break;
        auto removed = takeAt(index);
        const MyPageRoute *below = index > 0 ? m_routes[size_t(index - 1)].get() : nullptr;
        notify([&](MyRouteObserver *o) { o->didRemove(removed.get(), below); });
        finish(std::move(removed), QVariant());
    }
}

bool MyNavigator::pop(const QVariant &result)
{
    if (!canPop())
        return false;
    // Taken before the route leaves the stack, as topPage() gives the page below afterwards.
    QWidget *previous = topPage();
    auto popped = takeAt(depth() - 1);
    showTop(previous);
    const MyPageRoute *now = topRoute();
    notify([&](MyRouteObserver *o) { o->didPop(popped.get(), now); });
    finish(std::move(popped), result);
    return true;
}

// With an empty predicate it pops down to the root. The routes popped here finish with an invalid
// result.
void MyNavigator::popUntil(RoutePredicate keep)
{
    while (canPop() && !(keep && keep(*m_routes.back())))
        pop();
}

const MyPageRoute *MyNavigator::topRoute() const
{
    return m_routes.empty() ? nullptr : m_routes.back().get();
}

const MyPageRoute *MyNavigator::routeAt(int index) const
{
    return index >= 0 && index < depth() ? m_routes[size_t(index)].get() : nullptr;
}

QWidget *MyNavigator::topPage() const
{
    return m_routes.empty() ? nullptr : m_routes.back()->page();
}

// Listed from the root to the top; a route without a name appears as an empty text.
QStringList MyNavigator::routeNames() const
{
    QStringList names;
    for (const auto &route : m_routes)
        names << route->name();
    return names;
}

// Climbs from the widget through its parents until one is the page of a route. The navigator
// itself and anything above it belong to no route, so the climb ends there.
const MyPageRoute *MyNavigator::routeOf(const QWidget *widget) const
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        for (const auto &route : m_routes) {
            if (route->page() == w)
                return route.get();
        }
        if (w == this)
            return nullptr;
    }
    return nullptr;
}

bool MyNavigator::holds(const QWidget *widget) const
{
    return routeOf(widget) != nullptr;
}

#include "my_navigator.moc"
