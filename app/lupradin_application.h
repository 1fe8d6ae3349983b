#pragma once

#include "shared/application/kavrento_application.h"
#include "shared/base/my_function_result.h"

#include <QPointer>

#include <functional>
#include <optional>

class LupradinWsSocketClient;

// The application object of this system: the base's services plus the session state of the
// status reports, the scanner's flags, chat and the pending smart-barcode result.
class LupradinApplication : public KavrentoApplication
{
    Q_OBJECT

public:
    explicit LupradinApplication(QNetworkAccessManager *manager = nullptr,
                                 std::shared_ptr<MyProtectedStore> protectedStore = nullptr,
                                 QString settingsFile = QString());
    ~LupradinApplication() override;

    // The registered object when it is a LupradinApplication; otherwise a new one, which
    // registers itself in place of the other.
    static LupradinApplication &getLupradinApp();

    QCoro::Task<> initDefaultPrefs() override;
    bool isRawKeyboardEnabled() const;
    MyAppTheme getTheme() const override;
    std::unique_ptr<MyPageRoute> applicationDefaultRoute(const MyRouteSettings &settings) override;

    // Makes the screen of a route: the program's route table, which knows every feature, hands
    // itself in before the first application object is made.
    using RouteScreens = std::function<QWidget *(const MyRouteSettings &settings)>;
    static void setRouteScreens(RouteScreens screens);

    // Status reporting: the same status text at most once a second.
    static void setCurrentStatus(const QString &status,
                                 int objReference = 0,
                                 const QString &subPage = QString());
    static void setCurrentAppStatus(const QString &status,
                                    int objReference,
                                    const QString &subPage);
    QCoro::Task<> setAppStatus(QString status, int objReference, QString subPage);
    // Sends "ping" and "update_status" while the session socket is connected.
    QCoro::Task<> sendCurrentStatusViaWebSocket();

    // The session socket; while there is none, an idle client that never connects.
    static LupradinWsSocketClient *getWebSocket();
    // Points the one session client at the address (made on first use) and connects it.
    QCoro::Task<> initNewSocket(QString address) override;
    bool isChatOpen() const { return currentRoute == QLatin1String("/Chat"); }

    // Registers the scanner's main handler while scanning is enabled.
    void initDefaultRawKeyboardListener();
    // Asks "SmartSearch" what a scanned JSON object is; OK only with an answer that has a "tip".
    QCoro::Task<MyFunctionResult> smartBarcodeReadResult(QString token);
    // The main handler: true when the token was taken.
    static QCoro::Task<bool> mainScanHandler(QPointer<LupradinApplication> app, QString token);

    // Seconds between the session socket's reconnect checks.
    static constexpr int kSessionReconnectSeconds = 100;

    QString currentStatus;
    QString subPage;
    int objectReference = 0;
    QString scriptName;
    bool rawKeboardListener = false;
    bool autoNavigateForProducts = false;
    // Finds the state of the open conversation screen.
    QPointer<QWidget> chatDetailsKey;
    int chatPartnerRef = 0;
    // The last smart barcode's answer, waiting for the flow it opened.
    std::optional<MyFunctionResult> pendingSmartResult;

protected:
    void onRootBuild() override;
};
