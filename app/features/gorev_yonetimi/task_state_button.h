#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The status badge of a task: the state's icon above its caption, white on a dark ground. It
// cannot be pressed.
class TaskStateButton : public QWidget
{
    Q_OBJECT

public:
    explicit TaskStateButton(int taskStatus, QWidget *parent = nullptr);

    QString text() const;
    QString iconName() const { return m_iconName; }

    // The state's caption, cut before a "(" that stands after the first character.
    static QString _mapStatusText(int taskStatus);
    static QString iconFor(int taskStatus);

private:
    QString m_iconName;
    QLabel *m_text;
};
