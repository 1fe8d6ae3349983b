#pragma once

#include "app/features/sys/app_preferences_state.h"
#include "shared/base/cubit.h"

#include <QString>

#include <qcoro/qcorotask.h>

// The application's version as the platform gives it.
struct AppVersionInfo
{
    QString version = QStringLiteral("Bilinmiyor");
    QString buildNumber;
};

// The settings screen's state holder: the local switches, each stored as "true" or "false",
// and the session's period and warehouse from "UserInfo".
class AppPreferencesCubit : public Cubit<AppPreferencesState>
{
    Q_OBJECT

public:
    // Starts getCurrentUserData and initDefaultValues at once.
    explicit AppPreferencesCubit(QObject *parent = nullptr);

    QCoro::Task<> getCurrentUserData();
    QCoro::Task<> initDefaultValues();
    // From the platform's package information; "Bilinmiyor" while it does not answer.
    static QCoro::Task<AppVersionInfo> initAppVersionInfo();

    QCoro::Task<> setUzakYazici(bool value);
    QCoro::Task<> setYerelBluetoothYazici(bool value);
    QCoro::Task<> setHideKeyboardAutomatically(bool value);
    QCoro::Task<> setTextFieldAutoSubmit(bool value);
    QCoro::Task<> setListenKeyboard(bool value);
    QCoro::Task<> setFillFormsAutomatically(bool value);
    QCoro::Task<> setNavigateBetweenProducts(bool value);
    QCoro::Task<> setTheme();

private:
    // A state that equals the current one is not published.
    void publish(AppPreferencesState next);
    QCoro::Task<> store(QString key, bool value, std::function<void(AppPreferencesState &)> apply);
};
