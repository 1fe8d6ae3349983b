/*
 * Carries the settings switches between the local store and the published state. Loading and a
 * user's change take the same path: a setter hands its key and a small state change to store(),
 * which writes the text, applies the change to a copy of the current state, publishes it and
 * starts initDefaultPrefs(). The period and warehouse arrive on their own from "UserInfo". These
 * tasks overlap, so each copies the state after its wait; a copy taken before it could overwrite
 * another task's change.
 */
#include "app/features/sys/app_preferences_cubit.h"

#include "app/lupradin_application.h"
#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"
#include "shared/base/app_error_handler.h"

#include <QJsonObject>
#include <QPointer>

namespace {

QString truthText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// QCoro tasks start at once, so both run here up to their first real wait and finish later, in
// either order.
AppPreferencesCubit::AppPreferencesCubit(QObject *parent)
    : Cubit<AppPreferencesState>(AppPreferencesState{}, parent)
{
    AppErrorHandler::detach(getCurrentUserData(), QStringLiteral("getCurrentUserData"));
    AppErrorHandler::detach(initDefaultValues(), QStringLiteral("initDefaultValues"));
}

// While the switches load, seven values pass through here; dropping those that change nothing
// spares the listeners a redraw for each.
void AppPreferencesCubit::publish(AppPreferencesState next)
{
    if (next == state())
        return;
    emitState(std::move(next));
}

QCoro::Task<> AppPreferencesCubit::getCurrentUserData()
{
    QPointer<AppPreferencesCubit> self(this);
    const MyApiResult answer
            = co_await KavrentoApplication::getDefApiResult(QStringLiteral("UserInfo"));
    // A failed answer leaves the period and warehouse as they were.
    if (!self || !answer.succeeded())
        co_return;
    AppPreferencesState next = state();
    next.currentPeriod = Period::fromMap(answer.getAttributeAsMap("period"));
    next.currentAmbar = Ambar::fromMap(answer.getAttributeAsMap("warehouse"));
    publish(std::move(next));
}

// Reads the stored switches one after another and passes each to its setter, which writes the same
// value back and puts it into the state. For example, a stored "true" under "uzakYazici" ends as
// setUzakYazici(true). The setters are detached, so reading the next key does not wait for their
// writes.
QCoro::Task<> AppPreferencesCubit::initDefaultValues()
{
    QPointer<AppPreferencesCubit> self(this);
    using Setter = QCoro::Task<> (AppPreferencesCubit::*)(bool);
    // Each key stands here and again in its setter. The two must stay equal, letter for letter, or
    // a stored switch would no longer be found at the next start.
    const std::pair<const char *, Setter> keys[] = {
            {"uzakYazici", &AppPreferencesCubit::setUzakYazici},
            {"yerelBluetoothYazici", &AppPreferencesCubit::setYerelBluetoothYazici},
            {"otoKeyboardHide", &AppPreferencesCubit::setHideKeyboardAutomatically},
            {"textFieldAutoSubmit", &AppPreferencesCubit::setTextFieldAutoSubmit},
            {"rawKeboardListener", &AppPreferencesCubit::setListenKeyboard},
            {"fillAutomatic", &AppPreferencesCubit::setFillFormsAutomatically},
            {"autoNavigateForProducts", &AppPreferencesCubit::setNavigateBetweenProducts},
    };
    for (const auto &[key, setter] : keys) {
        const bool value = co_await KavrentoApplication::getApp().localData.getValueAsBool(
                QString::fromLatin1(key));
        // The setters are members, so the loop ends once the object is gone.
        if (!self)
            break;
        AppErrorHandler::detach((this->*setter)(value), QString::fromLatin1(key));
    }
}

QCoro::Task<AppVersionInfo> AppPreferencesCubit::initAppVersionInfo()
{
    const QString method = QStringLiteral("getAll");
    const engine::MethodResponse answer
            = co_await engine::Messenger::instance()->call(engine::channels::packageInfo, method);
    AppVersionInfo info;
    // An empty version keeps the default text, while a missing build number becomes empty: a
    // record with only the version "2.1.0" gives "2.1.0" and no build number.
    if (answer.isSuccess()) {
        const QJsonObject record = answer.value.toObject();
        const QString version = record.value(QLatin1String("version")).toString();
        if (!version.isEmpty())
            info.version = version;
        info.buildNumber = record.value(QLatin1String("buildNumber")).toString();
    }
    co_return info;
}

// The common path of the switch setters. The parameters are taken by value because a coroutine
// keeps its own copies across its waits, whereas a referenced argument could be gone before the
// write ends.
QCoro::Task<> AppPreferencesCubit::store(QString key,
                                         bool value,
                                         std::function<void(AppPreferencesState &)> apply)
{
    QPointer<AppPreferencesCubit> self(this);
    const QString text = truthText(value);
    co_await KavrentoApplication::getApp().localData.setValue(key, text);
    // The value is stored by now even if the object is gone; only the steps after it are skipped.
    if (!self)
        co_return;
    AppPreferencesState next = state();
    next.status = PageStatus::initial;
    apply(next);
    publish(std::move(next));
    // Starts after the write, and also when publish() found nothing new.
    AppErrorHandler::detach(KavrentoApplication::getApp().initDefaultPrefs(),
                            QStringLiteral("initDefaultPrefs"));
}

QCoro::Task<> AppPreferencesCubit::setUzakYazici(bool value)
{
    // Named first: g++ 12 destroys a lambda handed straight to a coroutine call twice.
    const QString key = QStringLiteral("uzakYazici");
    // Captures the value by copy and changes one field, so store() can apply it to whatever state
    // is current after the write.
    std::function<void(AppPreferencesState &)> apply = [value](AppPreferencesState &s) {
        s.isUzakYazici = value;
    };
    co_await store(key, value, apply);
}

QCoro::Task<> AppPreferencesCubit::setYerelBluetoothYazici(bool value)
{
    // Named first: g++ 12 destroys a lambda handed straight to a coroutine call twice.
    const QString key = QStringLiteral("yerelBluetoothYazici");
    std::function<void(AppPreferencesState &)> apply = [value](AppPreferencesState &s) {
        s.isYerelBluetoothYazici = value;
    };
    co_await store(key, value, apply);
}

// The stored key is "otoKeyboardHide", while the state calls the same switch hideKeyboard.
QCoro::Task<> AppPreferencesCubit::setHideKeyboardAutomatically(bool value)
{
    // Named first: g++ 12 destroys a lambda handed straight to a coroutine call twice.
    const QString key = QStringLiteral("otoKeyboardHide");
    std::function<void(AppPreferencesState &)> apply = [value](AppPreferencesState &s) {
        s.hideKeyboard = value;
    };
    co_await store(key, value, apply);
}

QCoro::Task<> AppPreferencesCubit::setTextFieldAutoSubmit(bool value)
{
    // Named first: g++ 12 destroys a lambda handed straight to a coroutine call twice.
    const QString key = QStringLiteral("textFieldAutoSubmit");
    std::function<void(AppPreferencesState &)> apply = [value](AppPreferencesState &s) {
        s.textFieldAutoSubmit = value;
    };
    co_await store(key, value, apply);
}

// The key is spelled "rawKeboardListener" and has to stay so for values already stored to be
// found.
QCoro::Task<> AppPreferencesCubit::setListenKeyboard(bool value)
{
    // Named first: g++ 12 destroys a lambda handed straight to a coroutine call twice.
    const QString key = QStringLiteral("rawKeboardListener");
    std::function<void(AppPreferencesState &)> apply = [value](AppPreferencesState &s) {
        s.listenKeyboard = value;
    };
    co_await store(key, value, apply);
}

// Stored as "fillAutomatic" and published as sendFormsOtomatically.
QCoro::Task<> AppPreferencesCubit::setFillFormsAutomatically(bool value)
{
    // Named first: g++ 12 destroys a lambda handed straight to a coroutine call twice.
    const QString key = QStringLiteral("fillAutomatic");
    std::function<void(AppPreferencesState &)> apply = [value](AppPreferencesState &s) {
        s.sendFormsOtomatically = value;
    };
    co_await store(key, value, apply);
}

QCoro::Task<> AppPreferencesCubit::setNavigateBetweenProducts(bool value)
{
    // Named first: g++ 12 destroys a lambda handed straight to a coroutine call twice.
    const QString key = QStringLiteral("autoNavigateForProducts");
    std::function<void(AppPreferencesState &)> apply = [value](AppPreferencesState &s) {
        s.autoNavigateForProducts = value;
    };
    co_await store(key, value, apply);
}

// Turns the theme in force into the other one: in dark mode "std" is stored, otherwise "dark". The
// theme belongs to the application cubit, so nothing is published from here and listeners of this
// state holder get no signal.
QCoro::Task<> AppPreferencesCubit::setTheme()
{
    ApplicationCubit &theme = KavrentoApplication::getApp().applicationCubit;
    const QString next = theme.isDarkMode() ? QStringLiteral("std") : QStringLiteral("dark");
    co_await KavrentoApplication::getApp().localData.setValue(QStringLiteral("theme"), next);
    KavrentoApplication::getApp().applicationCubit.toggleTheme();
}
