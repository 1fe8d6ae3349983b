/*
 * Shows a page with one button leading to the period page, and starts a request for the warehouse
 * list from its constructor. When the answer arrives it is logged, and the login data is refreshed
 * if the page still exists.
 */
#include "app/features/sys/sayfa_ambar_secimi.h"

#include "app/features/sys/session_log.h"
#include "app/features/sys/session_services.h"
#include "shared/application/kavrento_app_services.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/login/bussiness_logic_for_login.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/page/widget_util_for_page.h"

#include <QPointer>
#include <QVBoxLayout>

SayfaAmbarSecimi::SayfaAmbarSecimi(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SayfaAmbarSecimi"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QPointer<SayfaAmbarSecimi> self(this);
    QWidget *button = WidgetUtilForButtons::button(this, QStringLiteral("Dönem Seç"), [self] {
        if (self)
            KavrentoApplication::toPage(self, QStringLiteral("/Settings/SelectPeriod"));
    });
    layout->addWidget(
            WidgetUtilForPage::simpleScaffold({button}, QStringLiteral("SayfaAmbarSecimi")));
    // A constructor cannot await, so the task is detached and runs on after the page is built; the
    // text names it to the error handler.
    AppErrorHandler::detach(readList(), QStringLiteral("ListeleAmbar"));
}

QCoro::Task<> SayfaAmbarSecimi::readList()
{
    QPointer<SayfaAmbarSecimi> self(this);
    KavrentoAppServices *services = sessionServices();
    const MyApiResult answer
            = co_await services->apiClient.getApiResult(QStringLiteral("ListeleAmbar"));
    sessionLog(QStringLiteral("JSON - ListeleAmbar : ") + answer.getRawString());
    // The log line above is written even if the page has been closed meanwhile; the refresh is not
    // started then.
    if (self)
        co_await BussinessLogicForLogin::refreshLoginData(services);
}
