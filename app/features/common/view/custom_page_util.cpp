#include "app/features/common/view/custom_page_util.h"

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "shared/base/app_error_handler.h"
#include "shared/extensions/rezise_widget_measurement.h"
#include "shared/extensions/theme_data.h"
#include "shared/objects/erp/ambar.h"
#include "shared/ui/controls/build_custom_colored_container.h"
#include "shared/ui/controls/custom_button.h"
#include "shared/ui/feedback/circular_progress.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/page/custom_page_with_state.h"
#include "shared/ui/tap_filter.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *backArrow(std::function<void()> onBack)
{
    QToolButton *arrow = KitIcons::iconButton(
            QStringLiteral("arrow_back"), Qt::white, 26, 40, QStringLiteral("Geri"));
    arrow->setObjectName(QStringLiteral("backButton"));
    QObject::connect(arrow, &QToolButton::clicked, arrow, [onBack] {
        if (onBack)
            onBack();
    });
    return arrow;
}

} // namespace

QList<FlowBottomBar::Entry> CustomPageUtil::bottomEntries(CubitForLojistikFisiEdit &holder)
{
    QList<FlowBottomBar::Entry> entries;
    const QList<SimpleMenuItem> menu = holder.getBottomMenuList();
    if (!menu.isEmpty()) {
        for (const SimpleMenuItem &item : menu)
            entries.push_back({item.caption, item.icon, item.icon.isNull()});
        return entries;
    }
    const SimplePageState &page = holder.pageState();
    for (int i = 0; i < page.pageNames.size(); ++i) {
        FlowBottomBar::Entry entry;
        entry.caption = i < page.captions.size() ? page.captions.at(i) : page.pageNames.at(i);
        if (i < page.icons.size() && !page.icons.at(i).isNull())
            entry.icon = page.icons.at(i);
        else
            entry.warningIcon = true;
        entries.push_back(entry);
    }
    return entries;
}

FlowBottomBar *CustomPageUtil::getBottomNavBarFromLojistikFisCubit(QWidget *context,
                                                                   CubitForLojistikFisiEdit *holder)
{
    if (!holder)
        return nullptr;
    const QList<FlowBottomBar::Entry> entries = bottomEntries(*holder);
    int selected = holder->getMenuIndex();
    if (selected >= entries.size()) {
        if (entries.isEmpty()) {
            holder->showMessage(context, QString::fromUtf8(menuError), MessageTypes::error);
            return nullptr;
        }
        selected = int(entries.size()) - 1;
    }
    if (entries.size() < 2)
        return nullptr;
    QPointer<CubitForLojistikFisiEdit> guard(holder);
    QPointer<QWidget> screen(context);
    return new FlowBottomBar(entries, selected, [guard, screen](int index) {
        if (guard)
            AppErrorHandler::detach(guard->onMenuSelectForIndex(screen, index),
                                    QStringLiteral("bottom menu"));
    });
}

CustomAlertDialog::Params CustomPageUtil::customAlertForBack(QWidget *,
                                                             std::function<void()> callonOkey)
{
    return {.title = QString::fromUtf8(backTitle),
            .message = QString::fromUtf8(backMessage),
            .onCancel = [](CustomAlertDialog *dialog) { dialog->closeWith(); },
            .onOk =
                    [callonOkey](CustomAlertDialog *dialog) {
                        if (callonOkey)
                            callonOkey();
                        dialog->closeWith(false);
                    }};
}

QWidget *CustomPageUtil::loadingPage(QWidget *context,
                                     std::function<void()> onInit,
                                     std::function<void()> onBack)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->addStretch(1);
    auto *text = new QLabel(QStringLiteral("Bilgiler Yükleniyor"));
    text->setObjectName(QStringLiteral("loadingText"));
    text->setAlignment(Qt::AlignCenter);
    TextStyle style = ThemeData::current().textTheme.headlineSmall.value_or(TextStyle{});
    text->setFont(style.toFont(text->font()));
    column->addWidget(text);
    column->addSpacing(16);
    auto *progress = new CircularProgress(ThemeData::current().colorScheme.primary, 40);
    column->addWidget(progress, 0, Qt::AlignHCenter);
    column->addStretch(2);
    auto *page = new CustomPage({.body = body,
                                 .showAppBar = true,
                                 .leading = backArrow(std::move(onBack)),
                                 .titleSpacing = 10});
    page->setObjectName(QStringLiteral("flowLoadingPage"));
    Q_UNUSED(context);
    return new CustomPageWithState(page, std::move(onInit));
}

QWidget *CustomPageUtil::errorPage(std::function<void()> onBack, const QList<QWidget *> &children)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->addStretch(1);
    column->setSpacing(10);
    for (QWidget *child : children)
        column->addWidget(child);
    column->addStretch(1);
    auto *page = new CustomPage({.body = body,
                                 .showAppBar = true,
                                 .leading = backArrow(std::move(onBack)),
                                 .titleSpacing = 10});
    page->setObjectName(QStringLiteral("flowErrorPage"));
    return page;
}

QWidget *CustomPageUtil::objectSelectionWidget(QWidget *context,
                                               const QString &label,
                                               std::function<void()> onTap,
                                               qint64 reference,
                                               const QString &code,
                                               const QString &description,
                                               ObjectSelectionWidgetOptions options)
{
    if (reference > 0) {
        const double height = ReziseWidgetMeasurement::getCustomHeight(context, 0.06, 100, 50);
        auto *card
                = new BuildCustomColoredContainer(code,
                                                  options.displayName,
                                                  description,
                                                  height,
                                                  options.baseColor.value_or(QColor(0xFF81D4FA)));
        card->setObjectName(QStringLiteral("chosenObjectCard"));
        TapFilter::attach(card, std::move(onTap));
        return card;
    }
    const double height = ReziseWidgetMeasurement::getCustomHeight(context, 0.05, 100, 50);
    auto *button = new CustomButton({.caption = label,
                                     .onPressed = std::move(onTap),
                                     .height = height,
                                     .baseColor = options.baseColor,
                                     .gradientFlow = options.gradientFlow});
    button->setObjectName(QStringLiteral("chooseObjectButton"));
    return button;
}

QWidget *CustomPageUtil::ambarSelectionWidget(QWidget *context,
                                              const Ambar &ambar,
                                              std::function<void()> onTap)
{
    return objectSelectionWidget(context,
                                 QStringLiteral("Ambar Seçimi"),
                                 std::move(onTap),
                                 ambar.reference,
                                 ambar.code,
                                 ambar.desc);
}
