/*
 * Makes small widgets and page measures for the screens, and passes texts, progress displays and
 * messages on to the specialised helpers with part of their options already fixed. The context of
 * a call goes on to the helper as it came, while the box and row makers need none. The centring
 * row comes back without a parent, so the caller has to place it in a layout or delete it.
 */
#include "shared/ui/widget_util.h"

#include "shared/extensions/context_util.h"
#include "shared/extensions/empty_widget.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/widget_util_for_progress.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"

#include <QHBoxLayout>
#include <QLabel>

QWidget *WidgetUtil::blank()
{
    return EmptyWidget::box(5, 10);
}

QWidget *WidgetUtil::center(QWidget *element)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("center"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // A wrapped text centres its lines over the whole width: squeezed between stretches it
    // would break at its own narrow hint.
    if (auto *label = qobject_cast<QLabel *>(element); label && label->wordWrap()) {
        // Just the horizontal part is replaced: a label aligned left and top becomes centred and
        // top.
        label->setAlignment(Qt::AlignHCenter | (label->alignment() & Qt::AlignVertical_Mask));
        layout->addWidget(label, 1);
        return row;
    }
    layout->addStretch(1);
    if (element) {
        // Preferred lets the element become narrower than its size hint when the row is tight,
        // which Fixed would not. A null element leaves a row of two stretches.
        element->setSizePolicy(QSizePolicy::Preferred, element->sizePolicy().verticalPolicy());
        layout->addWidget(element, 0);
    }
    layout->addStretch(1);
    return row;
}

QWidget *WidgetUtil::text(QWidget *context,
                          const QString &text,
                          double bottomMargin,
                          std::optional<TextTemplate> textTemplate)
{
    return WidgetUtilForText::text(
            context,
            text,
            {.bottomMargin = bottomMargin, .textTemplate = textTemplate, .topMargin = 0});
}

QWidget *WidgetUtil::loading(QWidget *context, std::function<void()> onCancel)
{
    return WidgetUtilForProgress::simple(context, {.onCancel = std::move(onCancel), .size = 50});
}

QWidget *WidgetUtil::verticalSpace()
{
    return EmptyWidget::box(std::nullopt, 30);
}

double WidgetUtil::getPageHeight(const QPointer<QWidget> &context, double extra)
{
    const double height = ContextUtil::screenHeight(context);
    // Zero is tested before extra is added: with extra -50, a height of 700 gives 650, but 0 stays
    // 0 and does not become -50.
    return height > 0 ? height + extra : 0;
}

double WidgetUtil::getPageWidth(const QPointer<QWidget> &context, double extra)
{
    const double width = ContextUtil::screenWidth(context);
    return width > 0 ? width + extra : 0;
}

void WidgetUtil::showMessage(QWidget *context,
                             const QString &text,
                             MessageTypes type,
                             int durationInMs)
{
    WidgetUtilForSnackBar::showMessage(
            context,
            text,
            type,
            {.durationInMs = durationInMs, .playSound = false, .topMargin = 20});
}
