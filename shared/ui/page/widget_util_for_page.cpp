/*
 * Assembles the plain building blocks of a page: a title bar, padded columns, a two-part row, gaps
 * and a scroll area. The functions keep no state and return widgets without a parent, so the
 * caller must put them into a layout or give them one. Widgets passed in move into the result,
 * which then owns them.
 */
#include "shared/ui/page/widget_util_for_page.h"

#include "shared/extensions/context_extension.h"
#include "shared/extensions/empty_widget.h"
#include "shared/extensions/number_extension.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/page/simple_scaffold.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QWidget *column(const QList<QWidget *> &children, const QString &name)
{
    auto *box = new QWidget;
    box->setObjectName(name);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(6);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    for (QWidget *child : children) {
        // Null entries are skipped, so callers can pass optional children without filtering the
        // list first.
        if (child)
            layout->addWidget(child);
    }
    return box;
}

} // namespace

QWidget *WidgetUtilForPage::simpleScaffold(const QList<QWidget *> &children, const QString &title)
{
    return new SimpleScaffold(children, title);
}

QWidget *WidgetUtilForPage::appBar(const QString &title, QWidget *leading)
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("appBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // The id selector confines the background to the bar; a bare rule would be inherited by the
    // title and the leading widget.
    bar->setStyleSheet(QStringLiteral("#appBar { background: %1; }")
                               .arg(ThemeData::current().colorScheme.primary.name()));
    bar->setFixedHeight(56);
    auto *layout = new QHBoxLayout(bar);
    // Without `leading` the title starts at 16. A leading widget that is present but hidden takes
    // no room, and the margin of 8 plus the spacing of 8 again give 16, so the title lines up
    // either way.
    layout->setContentsMargins(leading ? 8 : 16, 0, 16, 0);
    if (leading) {
        layout->addWidget(leading);
        layout->addSpacing(8);
    }
    auto *label = new QLabel(title);
    label->setObjectName(QStringLiteral("appBarTitle"));
    label->setStyleSheet(QStringLiteral("color: white; font-size: 20px; font-weight: 500;"));
    layout->addWidget(label);
    return bar;
}

QWidget *WidgetUtilForPage::listView(const QList<QWidget *> &children)
{
    // Only a list without entries counts as empty: a list of nothing but nulls still gives the
    // padded column, just with no children in it.
    if (children.isEmpty()) {
        auto *empty = new QWidget;
        empty->setObjectName(QStringLiteral("emptyList"));
        return empty;
    }
    return column(children, QStringLiteral("listView"));
}

// Drops the null entries and keeps the order of the rest.
QList<QWidget *> WidgetUtilForPage::getAsWidgetList(const QList<QWidget *> &children)
{
    QList<QWidget *> present;
    for (QWidget *child : children) {
        if (child)
            present.push_back(child);
    }
    return present;
}

QWidget *WidgetUtilForPage::stdListView(const QList<QWidget *> &children)
{
    // Unlike `listView`, an empty list still gives a padded column here.
    return column(children, QStringLiteral("stdListView"));
}

QWidget *WidgetUtilForPage::col2(QWidget *first, QWidget *second)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("col2"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Either side may be null; the other then has the row to itself.
    if (first)
        layout->addWidget(first);
    if (second)
        layout->addWidget(second);
    return row;
}

QWidget *WidgetUtilForPage::space(const QWidget *context)
{
    // Worked out in double, so fractions survive: a height of 800 gives 40 and one of 810 gives
    // 40.5.
    return EmptyWidget::box(std::nullopt, getScreenHeight(context) * 5 / 100);
}

QWidget *WidgetUtilForPage::verticalSpace()
{
    return EmptyWidget::box(std::nullopt, 10);
}

double WidgetUtilForPage::getScreenHeight(const QWidget *context)
{
    return ContextExtension::deviceSize(context).height();
}

QScrollArea *WidgetUtilForPage::verticalScroll(QWidget *body)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("pageScroll"));
    // The body follows the width of the viewport, which matters because the horizontal bar is off:
    // content that cannot shrink to that width is cut off.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The child selectors reach through the viewport to the body itself, which QScrollArea
    // otherwise sets to fill its own background.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget"
                                         " { background: transparent; }"));
    // The scroll area takes ownership of the body and deletes it along with itself.
    scroll->setWidget(body);
    return scroll;
}
