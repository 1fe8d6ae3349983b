/*
 * Answers a page's questions about the stack it lies in by climbing its parent widgets to the
 * nearest MyNavigator, so a page needs no pointer to its navigator. Callers go through
 * `PageNavigator::instance()`, which picks the installed navigator or a built-in one at each call.
 * A page with no navigator above it is treated as a window of its own.
 */
#include "shared/ui/page/page_navigator.h"

#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"
#include "shared/application/kavrento_application.h"
#include "shared/ui/page/my_navigator.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// Not owned: whoever installs a navigator keeps it alive until another one or nullptr is set.
PageNavigator *g_navigator = nullptr;

// The navigator whose stack holds `widget`; none for a widget outside every navigator.
MyNavigator *navigatorOf(const QWidget *widget)
{
    // The climb starts at the parent, so a navigator passed in itself yields the one around it,
    // and with nested navigators the innermost wins.
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *navigator = qobject_cast<MyNavigator *>(w))
            return navigator;
    }
    return nullptr;
}

} // namespace

PageNavigator &PageNavigator::instance()
{
    static AppPageNavigator standard;
    return g_navigator ? *g_navigator : standard;
}

void PageNavigator::setInstance(PageNavigator *navigator)
{
    g_navigator = navigator;
}

bool AppPageNavigator::canPop(const QWidget *page) const
{
    MyNavigator *navigator = navigatorOf(page);
    if (!navigator)
        return false;
    // Starts at 1 because the route at 0 has nothing below it: with a depth of 3, a widget in
    // route 0 gives false and one in route 1 or 2 gives true.
    for (int i = 1; i < navigator->depth(); ++i) {
        const QWidget *p = navigator->routeAt(i)->page();
        if (p && (p == page || p->isAncestorOf(page)))
            return true;
    }
    return false;
}

void AppPageNavigator::pop(QWidget *page)
{
    MyNavigator *navigator = navigatorOf(page);
    if (!navigator) {
        if (page)
            page->close();
        return;
    }
    QWidget *top = navigator->topPage();
    // Only the top page, or a widget inside it, may pop. A late request from a page already
    // covered by another is ignored instead of removing the page above it.
    if (top && (top == page || top->isAncestorOf(page)))
        navigator->pop();
}

bool AppPageNavigator::isMounted(const QWidget *context) const
{
    if (!context)
        return false;
    MyNavigator *navigator = navigatorOf(context);
    return !navigator || navigator->holds(context);
}

QWidget *AppPageNavigator::overlayHost(QWidget *context) const
{
    // With an application object, its root navigator's window; none while it has no navigator.
    if (KavrentoApplication::hasApp()) {
        MyNavigator *root = KavrentoApplication::getApp().navigator();
        return root ? root->window() : nullptr;
    }
    return context ? context->window() : nullptr;
}

void AppPageNavigator::closeApplication()
{
    // The host's window plug-in closes the window and with it the application; without a host
    // the event loop is asked to end.
    engine::Messenger::instance()->invokeMethod(engine::channels::windowManager,
                                                QStringLiteral("close"),
                                                {},
                                                QCoreApplication::instance(),
                                                [](const engine::MethodResponse &reply) {
                                                    if (!reply.isSuccess())
                                                        QCoreApplication::quit();
                                                });
}
