#pragma once

// Finders of what a flow's screen shows, for the screen tests that run in the test program.
#include "app/features/common/view/flow_bottom_bar.h"
#include "shared/ui/html/my_html_render_widget.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

namespace FlowScreenFinders {

// The texts of the visible labels under `root`.
inline QStringList shownTexts(QWidget *root)
{
    QCoreApplication::processEvents();
    QStringList texts;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root->window()) && !label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

// The texts of the labels that show within `root`, whether or not `root` itself is on screen,
// as they stand now: no pending redraw is let in first. None without a root.
inline QStringList labelTexts(QWidget *root)
{
    QStringList texts;
    if (!root)
        return texts;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root) && !label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

inline bool shows(QWidget *root, const QString &text)
{
    return shownTexts(root).contains(text);
}

// A visible button by its caption (its own text or the caption of a kit button).
inline QAbstractButton *buttonWith(QWidget *root, const QString &text)
{
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        const auto *caption = b->findChild<QLabel *>("buttonCaption");
        if (b->isVisibleTo(root->window()) && (caption ? caption->text() : b->text()) == text)
            return b;
    }
    return nullptr;
}

// The server HTML on the page.
inline QString shownHtml(QWidget *root)
{
    QString out;
    for (auto *view : root->findChildren<MyHtmlRenderWidget *>())
        if (view->isVisibleTo(root->window()))
            out += view->renderedHtml();
    return out;
}

// The flow's bottom bar now on screen (an old page's bar may wait for its deletion).
inline FlowBottomBar *visibleBottomBar(QWidget *screen)
{
    FlowBottomBar *found = nullptr;
    for (FlowBottomBar *b : screen->findChildren<FlowBottomBar *>())
        if (b->isVisible())
            found = b;
    return found;
}

// The back arrow of the page now on screen.
inline QToolButton *visibleBackArrow(QWidget *page)
{
    QToolButton *found = nullptr;
    for (QToolButton *b : page->findChildren<QToolButton *>("flowBackButton"))
        if (b->isVisible())
            found = b;
    return found;
}

} // namespace FlowScreenFinders
