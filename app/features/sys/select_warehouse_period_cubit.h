#pragma once

#include "app/features/sys/select_warehouse_period_state.h"
#include "shared/api/my_api_result.h"
#include "shared/base/cubit.h"

#include <qcoro/qcorotask.h>

#include <functional>

class KavrentoAppServices;

// The state holder of the period and warehouse choice.
class SelectWarehousePeriodCubit : public Cubit<SelectWarehousePeriodState>
{
    Q_OBJECT

public:
    // `onLoginDataChanged` lets the screens rebuild after the saved choice (the root refresh).
    SelectWarehousePeriodCubit(KavrentoAppServices *services,
                               std::function<void()> onLoginDataChanged = {},
                               SelectWarehousePeriodState initial = {},
                               QObject *parent = nullptr);

    QCoro::Task<> getPeriods();
    void selectPeriod(std::optional<qint64> reference);
    QCoro::Task<> getWareHouse(qint64 periodReference);
    QCoro::Task<> selectWareHouse(qint64 reference);
    QCoro::Task<bool> updatePreferences();
    QCoro::Task<> onTapFunction(int index);

    // Asks again for what the last failure left unloaded: the periods, or the warehouses of
    // the chosen period.
    void retry();

    static constexpr qint64 loadDelayMs = 500;
    static inline const QString needPeriodText
            = QStringLiteral("Ambar seçimi için dönem seçili olmalıdır");

private:
    // False when this state holder went away during the pause.
    QCoro::Task<bool> pause(qint64 ms);
    void publish(SelectWarehousePeriodState next);
    // Leaves the busy state with the failure on the state.
    void publishFailure(const MyApiResult &answer, const QString &what);
    void publishFailure(MyFunctionResult failure);

    KavrentoAppServices *m_services;
    std::function<void()> m_onLoginDataChanged;
};
