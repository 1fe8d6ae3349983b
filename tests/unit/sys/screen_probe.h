#pragma once

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

// Reads a screen as the user sees it: its visible texts and its buttons by caption.
inline QStringList visibleTexts(const QWidget *screen)
{
    QStringList texts;
    for (const QLabel *label : screen->findChildren<QLabel *>()) {
        if (!label->isHidden() && !label->text().isEmpty())
            texts.append(label->text());
    }
    return texts;
}

inline QPushButton *buttonCaptioned(const QWidget *screen, const QString &caption)
{
    for (QPushButton *button : screen->findChildren<QPushButton *>()) {
        const auto *label = button->findChild<QLabel *>(QStringLiteral("buttonCaption"));
        if ((label && label->text() == caption) || button->text() == caption)
            return button;
    }
    return nullptr;
}
