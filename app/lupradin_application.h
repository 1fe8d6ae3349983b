#pragma once

#include "shared/application/kavrento_application.h"

#include <QPointer>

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

    // Status reporting.
    static void setCurrentStatus(const QString &status,
                                 int objReference = 0,
                                 const QString &subPage = QString());
    QCoro::Task<> setAppStatus(QString status, int objReference, QString subPage);
    bool isChatOpen() const { return currentRoute == QLatin1String("/Chat"); }

    QString currentStatus;
    QString subPage;
    int objectReference = 0;
    QString scriptName;
    bool rawKeboardListener = false;
    bool autoNavigateForProducts = false;
    // Finds the state of the open conversation screen.
    QPointer<QWidget> chatDetailsKey;
    int chatPartnerRef = 0;

protected:
    void onRootBuild() override;
};
