/*
 * Builds the plain parts of the session screens: styled inputs, headings and spacers, scrolling
 * columns, and pages framed inside an owner widget. Parts made without an owner or a column have
 * no parent yet, so the caller has to place them in a layout. clear() empties such a layout again
 * for a redraw.
 */
#include "app/features/sys/session_widgets.h"

#include "shared/ui/page/custom_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace SessionWidgets {

// Returns the scroll area and sets `column` to the layout inside it, where the caller adds rows;
// whatever `column` pointed to before is simply overwritten.
QScrollArea *scrollColumn(QVBoxLayout *&column)
{
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget, #scrollContent"
                                       " { background: transparent; }"));
    area->viewport()->setAutoFillBackground(false);
    area->verticalScrollBar()->setStyleSheet(
            QStringLiteral("QScrollBar:vertical { width: 6px; background: transparent; }"
                           "QScrollBar::handle:vertical { background: #B8C2D4; border-radius: 3px;"
                           " min-height: 30px; }"
                           "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"));
    auto *content = new QWidget;
    // The style sheet above addresses the content by this name.
    content->setObjectName(QStringLiteral("scrollContent"));
    content->setAutoFillBackground(false);
    column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(10);
    area->setWidget(content);
    return area;
}

QWidget *unscrolled(QScrollArea *area)
{
    // takeWidget() hands the content over to the caller; if it stayed in the area, it would be
    // deleted together with it.
    QWidget *content = area->takeWidget();
    area->deleteLater();
    return content;
}

QLabel *heading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("heading"));
    label->setStyleSheet(
            QStringLiteral("font-size: 17px; font-weight: 700; color: #1B2B4B; padding-top: 4px;"));
    return label;
}

QWidget *fixedSpace(int height)
{
    auto *space = new QWidget;
    space->setFixedHeight(height);
    return space;
}

QLineEdit *input(const QString &placeholder)
{
    auto *edit = new QLineEdit;
    edit->setPlaceholderText(placeholder);
    edit->setMinimumHeight(48);
    edit->setStyleSheet(QStringLiteral(
            "QLineEdit { border: 1px solid #9AA5B8; border-radius: 8px; padding: 4px 10px;"
            " font-size: 16px; background: white; color: #1B2B4B; }"
            "QLineEdit:focus { border: 2px solid #2855AE; }"));
    return edit;
}

// Gives back the inner layout; what is added to it sits in one widget of its own, with its own
// spacing.
QVBoxLayout *addSection(QVBoxLayout *column, int spacing)
{
    auto *section = new QWidget;
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    column->addWidget(section);
    return layout;
}

CustomPage *framePage(QWidget *owner, const QString &title, QWidget *body)
{
    CustomPageOptions options;
    options.title = title;
    options.body = body;
    return framePage(owner, std::move(options));
}

CustomPage *framePage(QWidget *owner, CustomPageOptions options)
{
    auto *page = new CustomPage(std::move(options));
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    return page;
}

// The body moves into the scroll area first, and only then does the area take its place in the
// options.
CustomPage *scrollingPage(QWidget *owner, CustomPageOptions options)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(options.body);
    options.body = scroll;
    return framePage(owner, std::move(options));
}

// Takes items from the front until takeAt() gives null. Widgets are hidden at once because
// deleteLater() leaves them visible until the event loop runs. A nested layout is emptied first
// and then deleted as the item itself.
void clear(QLayout *layout)
{
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        // Later: the widget may be the sender of the signal that led here.
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        } else if (QLayout *child = item->layout())
            clear(child);
        delete item;
    }
}

} // namespace SessionWidgets
