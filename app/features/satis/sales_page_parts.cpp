/*
 * Builds the title area and the headings used by the sales pages. The widgets are created without
 * a parent, so the caller has to put them into a layout or give them a parent. Object names tell
 * the parts apart for style rules and lookups.
 */
#include "app/features/satis/sales_page_parts.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace SalesPageParts {

QWidget *titleBlock(const QString &title, const QString &line1, const QString &line2)
{
    auto *block = new QWidget;
    block->setObjectName(QStringLiteral("titleBlock"));
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *big = new QLabel(title);
    big->setObjectName(QStringLiteral("pageTitle"));
    big->setStyleSheet(QStringLiteral("color: white; font-size: 20px; font-weight: 700;"));
    column->addWidget(big);
    for (const QString &text : {line1, line2}) {
        // An empty text adds no label: line1 empty and line2 "A1" give the title with one small
        // line. When both are filled, both labels carry the same object name.
        if (text.isEmpty())
            continue;
        auto *small = new QLabel(text);
        small->setObjectName(QStringLiteral("pageSubtitle"));
        small->setStyleSheet(QStringLiteral("color: white; font-size: 12px;"));
        column->addWidget(small);
    }
    return block;
}

QLabel *heading(const QString &text, const QString &objectName)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setStyleSheet(
            QStringLiteral("color: #2855AE; font-size: 15px; font-weight: 700; padding: 4px 0;"));
    return label;
}

} // namespace SalesPageParts
