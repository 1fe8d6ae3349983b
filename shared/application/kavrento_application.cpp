/*
 * Runs the application's shared state: which object is registered, which widget counts as the
 * current context, and how routes are opened. Static calls go through getApp(), while the others
 * work on the object itself. Navigation takes a context, finds its navigator and pushes or
 * replaces a page by name; building that page then makes it the next context. The root is made on
 * first demand and calls back through onRootBuild() at each build. QPointers guard what may be
 * destroyed meanwhile, such as pages, the root, or this object during a suspended coroutine.
 */
#include "shared/application/kavrento_application.h"

#include "shared/application/application_root.h"
#include "shared/base/util_for_app.h"

#include "shared/base/my_date.h"

Q_LOGGING_CATEGORY(lcShell, "lupradin.shell")

namespace {
KavrentoApplication *g_app = nullptr;
}

KavrentoApplication::KavrentoApplication(QNetworkAccessManager *manager,
                                         std::shared_ptr<MyProtectedStore> protectedStore,
                                         QString settingsFile)
    : KavrentoAppServices(manager, std::move(protectedStore), std::move(settingsFile))
{}

KavrentoApplication::~KavrentoApplication()
{
    // Another object may have registered since, and its registration must survive this one.
    if (g_app == this)
        g_app = nullptr;
    // Deleted in the body, while the cubit, the listener and the other members the root uses still
    // exist. If the root is already gone, the QPointer is null and the delete does nothing.
    delete m_root.data();
}

void KavrentoApplication::registerAsApp()
{
    // The last object registered wins; the one before it is neither deleted nor told.
    g_app = this;
}

KavrentoApplication &KavrentoApplication::getApp()
{
    if (!g_app) {
        // Lives for the process, like the object the entry point makes.
        auto *app = new KavrentoApplication;
        app->registerAsApp();
    }
    return *g_app;
}

bool KavrentoApplication::hasApp()
{
    return g_app != nullptr;
}

bool KavrentoApplication::isMounted(const QWidget *widget) const
{
    if (!widget)
        return false;
    if (widget == m_root.data())
        return true;
    return navigatorKey && navigatorKey->holds(widget);
}

QWidget *KavrentoApplication::getCurrentContext() const
{
    // A living widget is not enough: a page can exist and no longer be held by the navigator, so
    // isMounted() is asked too.
    if (lastPageContext && isMounted(lastPageContext))
        return lastPageContext;
    if (navigatorKey)
        return navigatorKey;
    return nullptr;
}

void KavrentoApplication::initPageSizeInfo(QWidget *context)
{
    if (!context)
        return;
    // The size of the whole window is taken, not that of the context widget.
    const QSize size = context->window()->size();
    pageWidth = size.width();
    pageHeight = size.height();
}

void KavrentoApplication::log(const QString &text,
                              const QString &logType,
                              std::optional<SimpleColors> color) const
{
    const QString now
            = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    UtilForApp::log(now + QStringLiteral(" => ") + text, {.color = color, .logType = logType});
}

void KavrentoApplication::console(const QString &text)
{
    UtilForApp::log(text, {.category = &lcShell()});
}

QCoro::Task<> KavrentoApplication::initDefaultPrefs()
{
    // The object may be destroyed while a read is suspended, so the pointer is checked after each
    // co_await before a member is touched.
    QPointer<KavrentoApplication> self(this);
    const bool autoSubmit
            = co_await localData.getValueAsBool(QStringLiteral("textFieldAutoSubmit"));
    if (!self)
        co_return;
    textFieldAutoSubmit = autoSubmit;
    const bool keyboardHide = co_await localData.getValueAsBool(QStringLiteral("otoKeyboardHide"));
    if (!self)
        co_return;
    otoKeyboardHide = keyboardHide;
}

namespace {

MyApiCallOptions defApiOptions(JsonMap postData,
                               std::function<void()> onStart,
                               std::shared_ptr<MyApiResult> targetResult,
                               bool sendOnce)
{
    MyApiCallOptions options;
    options.postData = std::move(postData);
    options.onStart = std::move(onStart);
    options.targetResult = std::move(targetResult);
    options.useCache = false;
    options.sendOnce = sendOnce;
    return options;
}

} // namespace

// The parameters are taken by value, so they live in the coroutine frame and stay valid after the
// caller's own values are gone.
QCoro::Task<MyApiResult> KavrentoApplication::getDefApiResult(
        QString path,
        JsonMap postData,
        std::function<void()> onStart,
        std::shared_ptr<MyApiResult> targetResult)
{
    MyApiCallOptions options = defApiOptions(
            std::move(postData), std::move(onStart), std::move(targetResult), false);
    co_return co_await getApp().apiClient.getApiResult(std::move(path), std::move(options));
}

QCoro::Task<MyApiResult> KavrentoApplication::getDefApiResultOnce(
        QString path,
        JsonMap postData,
        std::function<void()> onStart,
        std::shared_ptr<MyApiResult> targetResult)
{
    // Only the last argument, sendOnce, differs from getDefApiResult().
    MyApiCallOptions options
            = defApiOptions(std::move(postData), std::move(onStart), std::move(targetResult), true);
    co_return co_await getApp().apiClient.getApiResult(std::move(path), std::move(options));
}

MyAppTheme KavrentoApplication::getTheme() const
{
    return MyAppTheme{};
}

std::unique_ptr<MyPageRoute> KavrentoApplication::applicationDefaultRoute(const MyRouteSettings &)
{
    return nullptr;
}

void KavrentoApplication::onRootBuild()
{
    // The listener is constructed inactive, so it is activated before it is built for the root.
    keyboardListener.activate();
    keyboardListener.buildFor(m_root);
}

QWidget *KavrentoApplication::createApplicationWithBlockProvider()
{
    if (!m_root) {
        m_root = new ApplicationRoot(this);
        // m_root must be set before this call, because build() reaches onRootBuild(), which hands
        // m_root to the listener. A second call of this method returns the same root without
        // building it again.
        m_root->build();
    }
    return m_root;
}

std::unique_ptr<MyPageRoute> KavrentoApplication::createRouteFor(QWidget *screen,
                                                                 const MyRouteSettings &settings)
{
    // The screen may be deleted before the route is built; the builder then returns null and
    // leaves lastPageContext alone.
    QPointer<QWidget> guard(screen);
    return std::make_unique<MyPageRoute>(settings, [this, guard](QWidget *context) -> QWidget * {
        return guard ? buildPageForRoute(context, guard) : nullptr;
    });
}

QWidget *KavrentoApplication::buildPageForRoute(QWidget *context, QWidget *screen)
{
    lastPageContext = screen;
    initPageSizeInfo(context);
    return screen;
}

void KavrentoApplication::toPageNamed(const QString &name)
{
    auto &app = getApp();
    // Asking for the route already shown does nothing. toPage() has no such check and replaces the
    // page even by one of the same name.
    if (app.currentRoute == name)
        return;
    app.redirectToPage(nullptr, name, true);
}

void KavrentoApplication::toPage(QWidget *context, const QString &name)
{
    getApp().redirectToPage(context, name, false);
}

void KavrentoApplication::redirectToPageNamed(QWidget *context)
{
    redirectToPage(context, QStringLiteral("/AuthView"), true);
}

void KavrentoApplication::redirectToPage(QWidget *context, const QString &name, bool isPushedNamed)
{
    log(QStringLiteral("redirectToPage => ") + name);
    QWidget *ctx = context ? context : getCurrentContext();
    // Without a navigator the method ends here, before a scanner handler is disabled that nothing
    // would enable again.
    MyNavigator *navigator = ctx ? MyNavigator::of(ctx) : nullptr;
    if (!navigator)
        return;
    if (isPushedNamed) {
        // The covered page's scanner handler rests until its page shows again.
        keyboardListener.disableHandler(currentRoute);
        // The callback can outlive this object. It reads currentRoute when it runs, not the value
        // held at the time of the push.
        QPointer<KavrentoApplication> self(this);
        navigator->pushNamed(name, {}, [self](const QVariant &) {
            if (self)
                self->keyboardListener.enableHandler(self->currentRoute);
        });
    } else {
        navigator->pushReplacementNamed(name);
    }
}
