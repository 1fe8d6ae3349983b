#pragma once

// Finders of what a flow's screen shows, for the screen tests that run in the test program.
#include "shared/ui/my_html_render_widget.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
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

} // namespace FlowScreenFinders
