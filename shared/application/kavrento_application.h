#pragma once

#include "shared/application/application_cubit.h"
#include "shared/application/application_root.h"
#include "shared/application/kavrento_app_services.h"
#include "shared/application/my_app_theme.h"
#include "shared/base/my_web_socket_client.h"
#include "shared/base/simple_colors.h"
#include "shared/ui/page/my_navigator.h"
#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"

#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcShell)

class MyNavigatorObserver;

// The process-wide application object: the holder of the session's services (local store, API
// client, login data, rights) and of the root state, the scanner listener and the navigation
// state. One is registered at a time; `getApp()` finds it.
class KavrentoApplication
    : public QObject
    , public KavrentoAppServices
{
    Q_OBJECT

public:
    // Tests hand in their network manager, protected store and settings file.
    explicit KavrentoApplication(QNetworkAccessManager *manager = nullptr,
                                 std::shared_ptr<MyProtectedStore> protectedStore = nullptr,
                                 QString settingsFile = QString());
    ~KavrentoApplication() override;

    // The registered object; a base object is made and registered when there is none.
    static KavrentoApplication &getApp();
    static bool hasApp();
    static QWidget *currentContext() { return getApp().getCurrentContext(); }

    // The last page or root built while it is still on screen, else the root navigator.
    QWidget *getCurrentContext() const;
    // Whether the widget still belongs to a screen in the tree.
    bool isMounted(const QWidget *widget) const;
    void refresh() { applicationCubit.refresh(); }
    void initPageSizeInfo(QWidget *context);
    void log(const QString &text,
             const QString &logType = QString(),
             std::optional<SimpleColors> color = std::nullopt) const;
    // The developer console of the shell.
    static void console(const QString &text);

    virtual QCoro::Task<> initDefaultPrefs();
    // The plain API call of all screens: no other base address, no cache.
    static QCoro::Task<MyApiResult> getDefApiResult(QString path,
                                                    JsonMap postData = {},
                                                    std::function<void()> onStart = {},
                                                    std::shared_ptr<MyApiResult> targetResult
                                                    = nullptr);
    // The same call for a post that changes data on the server: it goes out once, and a lost
    // answer is reported instead of being asked for again.
    static QCoro::Task<MyApiResult> getDefApiResultOnce(QString path,
                                                        JsonMap postData,
                                                        std::function<void()> onStart = {},
                                                        std::shared_ptr<MyApiResult> targetResult
                                                        = nullptr);

    // Root screen, routes and pages.
    virtual MyAppTheme getTheme() const;
    // The route generator of the root navigator; the base has no route table.
    virtual std::unique_ptr<MyPageRoute> applicationDefaultRoute(const MyRouteSettings &settings);
    // The root element: made once; rebuilt for every state of applicationCubit.
    QWidget *createApplicationWithBlockProvider();
    ApplicationRoot *root() const { return m_root; }
    std::unique_ptr<MyPageRoute> createRouteFor(QWidget *screen, const MyRouteSettings &settings);
    QWidget *buildPageForRoute(QWidget *context, QWidget *screen);

    // Navigation by route name.
    static void toPageNamed(const QString &name);
    static void toPage(QWidget *context, const QString &name);
    void redirectToPage(QWidget *context, const QString &name, bool isPushedNamed = false);
    void redirectToPageNamed(QWidget *context);
    MyNavigator *navigator() const { return navigatorKey; }

    ApplicationCubit applicationCubit;
    // The session web socket, once an address is known.
    QPointer<MyWebSocketClient> webSocket;
    qreal pageWidth = 0;
    qreal pageHeight = 0;
    QString currentRoute;
    QStringList routeHistory;
    QString previousRoute;
    // Constructed inactive; the root's every build activates it.
    RawKeyboardListenerForApp keyboardListener;
    QPointer<QWidget> lastPageContext;
    // Finds the root navigator once the root is built.
    QPointer<MyNavigator> navigatorKey;
    bool textFieldAutoSubmit = false;
    bool otoKeyboardHide = false;

Q_SIGNALS:
    // The root was rebuilt (theme change or refresh()): screens that show session state
    // redraw from it.
    void rootRebuilt();

protected:
    // Makes this object the one `getApp()` gives.
    void registerAsApp();
    // Called by the root for every build, after the theme is applied.
    virtual void onRootBuild();

private:
    friend class ApplicationRoot;
    QPointer<ApplicationRoot> m_root;
};
