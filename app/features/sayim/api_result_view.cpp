/*
 * Builds a new widget whose content follows the result's loadingState and moves the option
 * callbacks into its buttons. Any state other than the four handled here gives an empty widget.
 */
#include "app/features/sayim/api_result_view.h"

#include "shared/api/my_api_result.h"
#include "shared/ui/controls/widget_util_for_buttons.h"

#include <QVBoxLayout>

QWidget *ApiResultView::build(QWidget *context, const MyApiResult &result, Options options)
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("apiResultView"));
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    const QString &state = result.loadingState;
    if (state.isEmpty() || state == QLatin1String("canceled")) {
        column->addWidget(WidgetUtilForButtons::reloadButton(std::move(options.onReload)));
    } else if (state == QLatin1String("loading")) {
        column->addWidget(WidgetUtilForButtons::loading(context, std::move(options.onCancel), 50));
    } else if (state == QLatin1String("loaded")) {
        // Runs during build, not later, so the page's content lands in the column above the reload
        // button. Without the callback the button stands alone.
        if (options.addLoaded)
            options.addLoaded(column);
        column->addWidget(WidgetUtilForButtons::reloadButton(std::move(options.onReload),
                                                             options.reloadTopMargin));
    }
    return view;
}
