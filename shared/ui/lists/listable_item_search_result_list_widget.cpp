/*
 * Builds tappable cards from a search result as plain widgets, without a model or delegate. Each
 * card's tap handler holds its own copy of the row and the callback, so it doesn't depend on the
 * result staying alive. The widgets are appended to the caller's list, and placing them is left to
 * the caller.
 */
#include "shared/ui/lists/listable_item_search_result_list_widget.h"

#include "shared/extensions/context_extension.h"
#include "shared/extensions/empty_widget.h"
#include "shared/ui/lists/listable_item_search_result.h"
#include "shared/ui/tap_filter.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

void ListableItemSearchResultListWidget::addToCurrentList(QWidget *context,
                                                          QList<QWidget *> &elements,
                                                          const ListableItemSearchResult &result,
                                                          OnTap onTap)
{
    if (!result.hasItems())
        return;
    int position = 0;
    for (const SimpleListableItem &row : result.itemList) {
        // The position is raised before use, so it starts at 1: three rows append six widgets,
        // card and gap in turn, with positions 1, 2 and 3.
        elements.append(getDefaultButton(context, row, ++position, onTap));
        elements.append(EmptyWidget::lowWidgetHeight(context));
    }
}

QWidget *ListableItemSearchResultListWidget::getDefaultButton(QWidget *context,
                                                              const SimpleListableItem &row,
                                                              int position,
                                                              OnTap onTap)
{
    const ColorScheme &scheme = ContextExtension::colorScheme(context);
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("listableItemCard"));
    card->setCursor(Qt::PointingHandCursor);
    // The name selector keeps the border on the card; a rule for all frames would also match the
    // labels inside, as QLabel is a QFrame.
    card->setStyleSheet(
            QStringLiteral("#listableItemCard { background: %1; border: 1px solid %2; "
                           "border-radius: 8px; }")
                    .arg(scheme.dark ? QStringLiteral("#424242") : QStringLiteral("#ffffff"),
                         scheme.dark ? QStringLiteral("#606060") : QStringLiteral("#dde1e8")));
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(2);
    auto *title = new QLabel(row.code.value_or(QString()));
    title->setObjectName(QStringLiteral("listableItemCode"));
    // Shows the text literally; by default a label renders text that looks like HTML.
    title->setTextFormat(Qt::PlainText);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(14);
    title->setFont(titleFont);
    layout->addWidget(title);
    const QString desc = row.desc.value_or(QString());
    // An empty description gets no label, so it adds no blank line or spacing.
    if (!desc.isEmpty()) {
        auto *description = new QLabel(desc);
        description->setObjectName(QStringLiteral("listableItemDesc"));
        description->setTextFormat(Qt::PlainText);
        description->setWordWrap(true);
        layout->addWidget(description);
    }
    TapFilter::attach(card, [row, position, onTap] {
        // The callback may be empty; a tap then does nothing.
        if (onTap)
            onTap(row, position);
    });
    return card;
}
