#include "app/features/gorev_yonetimi/task_alert_dialogs.h"

#include "app/features/gorev_yonetimi/gorev_yonetimi_mixin.h"
#include "shared/ui/page_navigator.h"

QPointer<QWidget> &TaskAlertDialogs::key()
{
    static QPointer<QWidget> page;
    return page;
}

void TaskAlertDialogs::refreshPageRequests()
{
    QWidget *page = key().data();
    if (!page || !PageNavigator::instance().isMounted(page))
        return;
    if (auto *mainPage = dynamic_cast<GorevYonetimiMixin *>(page))
        mainPage->handleInitialRequests();
}
