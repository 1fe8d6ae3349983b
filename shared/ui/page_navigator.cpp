#include "shared/ui/page_navigator.h"

#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

PageNavigator *g_navigator = nullptr;

} // namespace

PageNavigator &PageNavigator::instance()
{
    static SinglePageNavigator single;
    return g_navigator ? *g_navigator : single;
}

void PageNavigator::setInstance(PageNavigator *navigator)
{
    g_navigator = navigator;
}

bool SinglePageNavigator::canPop(const QWidget *) const
{
    return false;
}

void SinglePageNavigator::pop(QWidget *page)
{
    if (page)
        page->close();
}

bool SinglePageNavigator::isMounted(const QWidget *context) const
{
    return context != nullptr;
}

QWidget *SinglePageNavigator::overlayHost(QWidget *context) const
{
    return context ? context->window() : nullptr;
}

void SinglePageNavigator::closeApplication()
{
    // The host's window plug-in closes the window and with it the application; without a host
    // (a bare Qt application) the event loop is asked to end.
    auto *messenger = engine::Messenger::instance();
    messenger->invokeMethod(engine::channels::windowManager,
                            QStringLiteral("close"),
                            {},
                            QCoreApplication::instance(),
                            [](const engine::MethodResponse &reply) {
                                if (!reply.isSuccess())
                                    QCoreApplication::quit();
                            });
}
