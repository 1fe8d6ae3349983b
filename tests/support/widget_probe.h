#pragma once

#include "shared/ui/html/my_html_render_widget.h"

#include <QLabel>
#include <QString>
#include <QWidget>

// What a page under `root` shows, as a user would read it.
inline bool showsText(QWidget *root, const QString &text)
{
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root) && label->text() == text)
            return true;
    }
    return false;
}

// The first server HTML shown under `root`.
inline QString shownHtml(QWidget *root)
{
    for (MyHtmlRenderWidget *view : root->findChildren<MyHtmlRenderWidget *>()) {
        if (view->isVisibleTo(root))
            return view->renderedHtml();
    }
    return {};
}
