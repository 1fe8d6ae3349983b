#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QPushButton;
class QVariantAnimation;

using SlidableHandler = std::function<void(QWidget *context, const QString &key)>;

// One action of a row's start pane; `key` ("sil", "sec") tells the handler which was pressed.
struct SlidableAction
{
    QColor background;
    QString icon;
    QString label;
    QString key;
    SlidableHandler handler;
};

// A list row with a round avatar, a title and a subtitle that slides sideways to show its
// start actions in a pane half the row wide.
class SlidableRow : public QWidget
{
    Q_OBJECT

public:
    SlidableRow(QWidget *context,
                QString key,
                QColor avatarColor,
                QString title,
                QString subtitle,
                SlidableHandler onAvatar,
                SlidableHandler onRow,
                QList<SlidableAction> startActions,
                QWidget *parent = nullptr);

    bool canSlide() const { return !m_actions.isEmpty(); }
    bool isOpen() const { return m_offset > 0; }
    void open();
    void close();
    QWidget *tile() const { return m_tile; }
    QWidget *avatar() const { return m_avatar; }
    QList<QPushButton *> actionButtons() const { return m_buttons; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setOffset(int offset);
    void slideTo(int offset);
    int paneWidth() const { return width() / 2; }

    QPointer<QWidget> m_context;
    QString m_key;
    SlidableHandler m_onAvatar;
    SlidableHandler m_onRow;
    QList<SlidableAction> m_actions;
    QWidget *m_pane;
    QWidget *m_tile;
    QWidget *m_avatar;
    QList<QPushButton *> m_buttons;
    QVariantAnimation *m_anim;
    int m_offset = 0;
    QPoint m_pressPos;
    int m_pressOffset = 0;
    bool m_dragging = false;
    bool m_pressed = false;
};
