#pragma once

#include <QColor>
#include <QString>
#include <QToolButton>

#include <functional>

// A button that moves a task to a target state (0 to 11) or deletes it (100): an icon above
// its text, on grey.
class TaskActionButton : public QToolButton
{
    Q_OBJECT

public:
    static constexpr int deleteCode = 100;

    TaskActionButton(int targetCode, std::function<void()> onPressed, QWidget *parent = nullptr);

    int targetCode() const { return m_code; }
    QString iconName() const { return m_iconName; }
    QColor iconColor() const { return m_iconColor; }

    // The empty text for a code outside the table.
    static QString _mapStatusText(int targetCode);
    static QString iconFor(int targetCode);
    // None: the theme's on-surface colour.
    static QColor _getStateColor(int targetCode);

private:
    int m_code;
    QString m_iconName;
    QColor m_iconColor;
};
