/*
 * Assembles a CustomPage from the caller's builders and the flow's present state. The builders run
 * during this call and the busy state is read once, so the page returned shows the flow as it was
 * at that moment. The two ways back are wired apart: the arrow runs the flow's onGoBack(), while
 * the page's back question gets callonOkey.
 */
#include "app/features/common/view/std_lojistik_fis_edit_util.h"

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/view/custom_page_util.h"
#include "shared/base/app_error_handler.h"
#include "shared/extensions/rezise_widget_measurement.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/custom_page.h"

#include <QPointer>
#include <QToolButton>

CustomPage *StdLojistikFisEditUtil::buildSimplePage(QWidget *context,
                                                    CubitForLojistikFisiEdit *holder,
                                                    const ContentBuilder &content,
                                                    const ActionListBuilder &actions,
                                                    const TitleBuilder &title,
                                                    std::function<void()> callonOkey)
{
    QToolButton *arrow = KitIcons::iconButton(
            QStringLiteral("arrow_back"), Qt::white, 26, 40, QStringLiteral("Geri"));
    arrow->setObjectName(QStringLiteral("flowBackButton"));
    QPointer<CubitForLojistikFisiEdit> guard(holder);
    QPointer<QWidget> screen(context);
    // The arrow is also the connection's context, so the connection ends with it. The holder may
    // go earlier, hence the guard.
    QObject::connect(arrow, &QToolButton::clicked, arrow, [guard, screen] {
        if (guard)
            AppErrorHandler::detach(guard->onGoBack(screen), QStringLiteral("flow back"));
    });
    CustomPageOptions options;
    // Each builder may be an empty function, and calling an empty std::function throws, so each is
    // tested first.
    options.titleWidget = title ? title(context, holder) : nullptr;
    options.showAppBar = true;
    options.toolbarHeight = ReziseWidgetMeasurement::getCustomHeight(context, 0.1, 100, 50);
    options.leading = arrow;
    options.leadingWidth = 40;
    options.titleSpacing = 0;
    if (actions)
        options.actions = actions(context, holder);
    options.body = content ? content(context, holder) : nullptr;
    // A null holder counts as not busy, but the builders still receive it as it is.
    options.showBusyOverlay = holder && holder->isPageLoading();
    options.busyOverBodyOnly = true;
    options.bottomNavBar = CustomPageUtil::getBottomNavBarFromLojistikFisCubit(context, holder);
    options.canPopWithoutAsking = false;
    options.backDialog = CustomPageUtil::customAlertForBack(context, std::move(callonOkey));
    options.unfocusOnTap = true;
    auto *page = new CustomPage(std::move(options));
    page->setObjectName(QStringLiteral("flowPage"));
    return page;
}
