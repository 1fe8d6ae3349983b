/*
 * Wires the choice screen to its state holder, which asks for the periods while the screen is
 * still being built. Qt parentage ties both to this widget.
 */
#include "app/features/sys/select_ware_house_period_view.h"

#include "app/features/sys/select_warehouse_period_cubit.h"
#include "app/features/sys/select_warehouse_period_screen.h"
#include "app/features/sys/session_services.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"

#include <QVBoxLayout>

SelectWareHousePeriodView::SelectWareHousePeriodView(QWidget *parent)
    : QWidget(parent)
    , m_cubit(new SelectWarehousePeriodCubit(
              sessionServices(), [] { KavrentoApplication::getApp().refresh(); }, {}, this))
{
    setObjectName(QStringLiteral("SelectWareHousePeriodView"));
    // Runs up to its first wait here, so the screen below already starts with the busy state.
    AppErrorHandler::detach(m_cubit->getPeriods(), QStringLiteral("ListeleDonem"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_screen = new SelectWarehousePeriodScreen(m_cubit, this);
    layout->addWidget(m_screen);
}
