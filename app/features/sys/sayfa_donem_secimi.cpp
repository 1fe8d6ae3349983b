/*
 * Shows a page with one button leading to the warehouse page, and requests the period list from
 * its constructor, logging the raw answer when it arrives.
 */
#include "app/features/sys/sayfa_donem_secimi.h"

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

SayfaDonemSecimi::SayfaDonemSecimi(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SayfaDonemSecimi"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The button's callback holds a guarded pointer, so a call after the page is gone does
    // nothing.
    QPointer<SayfaDonemSecimi> self(this);
    QWidget *button = WidgetUtilForButtons::button(this, QStringLiteral("Ambar Seç"), [self] {
        if (self)
            KavrentoApplication::toPage(self, QStringLiteral("/Settings/SelectWarehouse"));
    });
    layout->addWidget(
            WidgetUtilForPage::simpleScaffold({button}, QStringLiteral("SayfaDonemSecimi")));
    // Detached because a constructor cannot await; the page is usable while the request is still
    // under way.
    AppErrorHandler::detach(readList(), QStringLiteral("ListeleDonem"));
}

QCoro::Task<> SayfaDonemSecimi::readList()
{
    QPointer<SayfaDonemSecimi> self(this);
    KavrentoAppServices *services = sessionServices();
    const MyApiResult answer
            = co_await services->apiClient.getApiResult(QStringLiteral("ListeleDonem"));
    // Only the local answer is used after the wait, no member of the page. Unlike the warehouse
    // page, this one does not refresh the login data.
    sessionLog(QStringLiteral("JSON - DONEM : ") + answer.getRawString());
}
