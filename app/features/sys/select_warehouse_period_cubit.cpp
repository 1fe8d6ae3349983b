/*
 * Loads the periods, then the warehouses of the chosen period, saves the pair and renews the login
 * data. A step copies the current state, changes a few fields and publishes the copy, so listeners
 * see whole states. Status is loading while a call runs, goes back to initial with either data or
 * a failure, and reaches successGo only after saving and renewal both worked. The coroutines can
 * outlive this object, so they hold a QPointer to it and test that after waiting before they touch
 * members.
 */
#include "app/features/sys/select_warehouse_period_cubit.h"

#include "app/features/sys/session_log.h"
#include "shared/application/kavrento_app_services.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/login/bussiness_logic_for_login.h"

#include <QPointer>

#include <qcoro/qcorosignal.h>

namespace {

// Ends a pause when its time is up or when its state holder goes, whichever comes first, so
// that no call stays suspended for a screen that is gone.
class CubitPause : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    // Emitted by the timer or by the state holder's destruction; the first one wakes the waiting
    // coroutine.
    void over();
};

// The "lines" list at the top level of the answer; none when the answer has no such list.
const JsonList *linesOf(const MyApiResult &answer)
{
    if (!answer.httpResult)
        return nullptr;
    // The pointer reaches into the answer, so the caller keeps the answer alive while reading.
    const JsonValue *lines = answer.httpResult->jsonData.if_contains("lines");
    return lines && lines->is_array() ? &lines->get_array() : nullptr;
}

// All or nothing: one line that is no object or cannot be read makes the whole list unreadable,
// while an empty list is a valid, empty result.
template<typename T>
std::optional<QList<T>> readLines(const JsonList &lines)
{
    QList<T> list;
    for (const JsonValue &line : lines) {
        if (!line.is_object())
            return std::nullopt;
        std::optional<T> item = T::fromMap(line.get_object());
        if (!item)
            return std::nullopt;
        list.append(*item);
    }
    return list;
}

MyApiCallOptions plainCall(JsonMap postData = {})
{
    MyApiCallOptions options;
    options.postData = std::move(postData);
    options.useCache = false;
    return options;
}

} // namespace

// The services are used through a plain pointer, so they must be non-null and outlive the calls;
// the callback may be empty.
SelectWarehousePeriodCubit::SelectWarehousePeriodCubit(KavrentoAppServices *services,
                                                       std::function<void()> onLoginDataChanged,
                                                       SelectWarehousePeriodState initial,
                                                       QObject *parent)
    : Cubit(std::move(initial), parent)
    , m_services(services)
    , m_onLoginDataChanged(std::move(onLoginDataChanged))
{}

QCoro::Task<bool> SelectWarehousePeriodCubit::pause(qint64 ms)
{
    QPointer<SelectWarehousePeriodCubit> self(this);
    auto token = std::make_unique<CubitPause>();
    CubitPause *raw = token.get();
    MyClock::after(ms, raw, [raw] { Q_EMIT raw->over(); });
    // QObject clears its QPointers before it emits destroyed, so `self` is already null when this
    // wakes the coroutine.
    connect(this, &QObject::destroyed, raw, [raw] { Q_EMIT raw->over(); });
    co_await qCoro(raw, &CubitPause::over);
    const bool alive = !self.isNull();
    co_return alive;
}

// Drops a state equal to the current one. Failures compare by pointer, so a new failure with the
// same words still gets through.
void SelectWarehousePeriodCubit::publish(SelectWarehousePeriodState next)
{
    if (next == state())
        return;
    emitState(std::move(next));
}

void SelectWarehousePeriodCubit::publishFailure(MyFunctionResult failure)
{
    SelectWarehousePeriodState next = state();
    next.status = PageStatus::initial;
    next.failure = std::make_shared<const MyFunctionResult>(std::move(failure));
    publish(std::move(next));
}

void SelectWarehousePeriodCubit::publishFailure(const MyApiResult &answer, const QString &what)
{
    MyFunctionResult failure;
    if (answer.httpResult)
        failure.merge(*answer.httpResult);
    // The server's words first, then what it means here (the screen's top card shows that).
    failure.addError(what);
    // Needed in its own right: this also runs for an answer that succeeded but whose list could
    // not be read.
    failure.setAsNotOk();
    sessionLog(QStringLiteral("Dönem/ambar seçimi: ") + what, true);
    publishFailure(std::move(failure));
}

QCoro::Task<> SelectWarehousePeriodCubit::getPeriods()
{
    QPointer<SelectWarehousePeriodCubit> self(this);
    SelectWarehousePeriodState next = state();
    next.status = PageStatus::loading;
    next.failure.reset();
    publish(std::move(next));
    const bool waited = co_await pause(loadDelayMs);
    if (!waited || !self)
        co_return;
    const MyApiResult answer = co_await m_services->apiClient.getApiResult(
            QStringLiteral("ListeleDonem"), plainCall());
    if (!self)
        co_return;
    const JsonList *lines = answer.succeeded() ? linesOf(answer) : nullptr;
    std::optional<QList<Period>> periods;
    if (lines)
        periods = readLines<Period>(*lines);
    if (!periods) {
        publishFailure(answer, QStringLiteral("Dönem listesi okunamadı."));
        co_return;
    }
    // Read again, because the state may have changed during the waits, for instance by a tab tap.
    next = state();
    next.status = PageStatus::initial;
    next.periods = std::move(*periods);
    publish(std::move(next));
}

void SelectWarehousePeriodCubit::selectPeriod(std::optional<qint64> reference)
{
    SelectWarehousePeriodState next = state();
    next.status = PageStatus::loading;
    next.periodId = reference;
    next.failure.reset();
    publish(std::move(next));
    if (!state().periodId) {
        // Nothing would be loaded: the busy state must not stay.
        MyFunctionResult failure;
        failure.addError(QStringLiteral("Bu dönemin referansı yok; başka bir dönem seçiniz."));
        publishFailure(std::move(failure));
        return;
    }
    AppErrorHandler::detach(getWareHouse(*state().periodId), QStringLiteral("ListeleAmbar"));
}

// On success moves on to the warehouse tab; on failure leaves the tab and the old warehouse list
// as they are.
QCoro::Task<> SelectWarehousePeriodCubit::getWareHouse(qint64 periodReference)
{
    QPointer<SelectWarehousePeriodCubit> self(this);
    SelectWarehousePeriodState next = state();
    next.status = PageStatus::loading;
    publish(std::move(next));
    JsonMap fields;
    fields["donem"] = periodReference;
    const MyApiResult answer = co_await m_services->apiClient.getApiResult(
            QStringLiteral("ListeleAmbar"), plainCall(std::move(fields)));
    if (!self)
        co_return;
    const JsonList *lines = answer.succeeded() ? linesOf(answer) : nullptr;
    std::optional<QList<WareHouse>> houses;
    if (lines)
        houses = readLines<WareHouse>(*lines);
    if (!houses) {
        publishFailure(answer, QStringLiteral("Ambar listesi okunamadı."));
        co_return;
    }
    const bool waited = co_await pause(loadDelayMs);
    if (!waited || !self)
        co_return;
    next = state();
    next.status = PageStatus::initial;
    next.wareHouses = std::move(*houses);
    next.currentIndex = 1;
    publish(std::move(next));
}

// The reference goes into the state first because updatePreferences() reads both numbers from
// there.
QCoro::Task<> SelectWarehousePeriodCubit::selectWareHouse(qint64 reference)
{
    QPointer<SelectWarehousePeriodCubit> self(this);
    SelectWarehousePeriodState next = state();
    next.status = PageStatus::loading;
    next.warehouseId = reference;
    next.failure.reset();
    publish(std::move(next));
    co_await updatePreferences();
    // For example, the server accepts the save but refreshLoginData() gives false:
    // updatePreferences() then publishes nothing, and this ends the busy state.
    if (self && state().status == PageStatus::loading) {
        // Neither saved nor refused with a message of its own: the login data was not renewed.
        MyFunctionResult failure;
        failure.addError(QStringLiteral("Oturum bilgileri yenilenemedi. Lütfen tekrar deneyiniz."));
        publishFailure(std::move(failure));
    }
}

QCoro::Task<bool> SelectWarehousePeriodCubit::updatePreferences()
{
    QPointer<SelectWarehousePeriodCubit> self(this);
    const qint64 period = state().periodId.value_or(0);
    const qint64 warehouse = state().warehouseId.value_or(0);
    // A local copy, since the renewal below goes on even if this object is deleted during the
    // save.
    KavrentoAppServices *services = m_services;
    JsonMap fields;
    fields["donem"] = period;
    fields["ambar"] = warehouse;
    const MyApiResult answer = co_await services->apiClient.getApiResult(
            QStringLiteral("TercihGuncelle"), plainCall(std::move(fields)));
    if (!answer.succeeded()) {
        if (self)
            publishFailure(answer, QStringLiteral("Dönem ve ambar tercihi kaydedilemedi."));
        co_return false;
    }
    const bool refreshed = co_await BussinessLogicForLogin::refreshLoginData(services);
    if (!self)
        co_return refreshed;
    // Runs before the success is published, whether or not the renewal worked; the callback may
    // delete this object, hence the second test of `self`.
    if (m_onLoginDataChanged)
        m_onLoginDataChanged();
    if (refreshed && self) {
        SelectWarehousePeriodState next = state();
        next.status = PageStatus::successGo;
        publish(std::move(next));
    }
    co_return refreshed;
}

QCoro::Task<> SelectWarehousePeriodCubit::onTapFunction(int index)
{
    if (index == 1 && !state().periodId) {
        SelectWarehousePeriodState next = state();
        next.status = PageStatus::failed;
        // A short pulse: listeners see failed and show their hint, then initial follows. Were
        // failed left standing, a second tap would give an equal state and publish() would drop
        // it.
        publish(next);
        next.status = PageStatus::initial;
        publish(std::move(next));
        co_return;
    }
    SelectWarehousePeriodState next = state();
    next.currentIndex = index;
    publish(std::move(next));
    co_return;
}

void SelectWarehousePeriodCubit::retry()
{
    if (state().status == PageStatus::loading)
        return;
    // With periods loaded and period 7 chosen this reloads the warehouses of 7, also after a
    // refused save; otherwise it starts over with the periods.
    if (state().periods.isEmpty() || !state().periodId) {
        AppErrorHandler::detach(getPeriods(), QStringLiteral("ListeleDonem"));
        return;
    }
    selectPeriod(state().periodId);
}

#include "select_warehouse_period_cubit.moc"
