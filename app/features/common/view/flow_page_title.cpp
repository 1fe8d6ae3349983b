/*
 * Builds a two-line title block: both texts come from the shared text helper and stand in one
 * column without margins or gaps.
 */
#include "app/features/common/view/flow_page_title.h"

#include "shared/ui/controls/widget_util_for_text.h"

#include <QVBoxLayout>
#include <QWidget>

// The block has no parent, so the caller must place it or delete it. `context` goes only to the
// text helper and does not become the parent.
QWidget *FlowPageTitle::lines(QWidget *context,
                              const QString &title,
                              const QString &line,
                              std::optional<QColor> color)
{
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(WidgetUtilForText::text(
            context, title, {.color = color, .textTemplate = TextTemplate::topTitle}));
    column->addWidget(WidgetUtilForText::text(
            context, line, {.color = color, .textTemplate = TextTemplate::topTitleDesc}));
    return block;
}
