#pragma once

#include <QString>
#include <QWidget>

// A form row: an icon in the theme's primary colour, a medium gap, and the child taking the
// remaining width.
class RowWithIconWidget : public QWidget
{
    Q_OBJECT

public:
    // `context` sizes the gap by the screen; `child` is taken over.
    RowWithIconWidget(const QString &icon,
                      QWidget *child,
                      const QWidget *context = nullptr,
                      QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }

private:
    QWidget *m_child;
};
