#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

// A situation of the drawer: its icon and title, in the theme's primary colour when it is the
// active one and grey otherwise, and, when its count is above 0, a badge with the count on the
// situation's colour with a tail in the same colour. A tap calls `onTap`.
class SingleSituationWidget : public QWidget
{
    Q_OBJECT

public:
    SingleSituationWidget(QString icon,
                          QString title,
                          qint64 count,
                          bool active,
                          QColor color,
                          std::function<void()> onTap,
                          QWidget *parent = nullptr);

    QString title() const { return m_title; }
    qint64 count() const { return m_count; }
    bool isActive() const { return m_active; }
    bool hasBadge() const { return m_count > 0; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_icon;
    QString m_title;
    qint64 m_count;
    bool m_active;
    QColor m_color;
    std::function<void()> m_onTap;
    bool m_pressed = false;
};
