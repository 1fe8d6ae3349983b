#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QPushButton;
class QVariantAnimation;

using SlidableHandler = std::function<void(QWidget *context, const QString &key)>;

// One action of a row's pane; `key` ("sil", "sec") tells the handler which was pressed.
struct SlidableAction
{
    QColor background;
    QString icon;
    QString label;
    QString key;
    SlidableHandler handler;
};

enum class SlidablePaneSide { start, end };

struct SlidableRowOptions
{
    // The row's face; the row takes it. Its own buttons still get their taps; a drag on them
    // slides the row instead.
    QWidget *content = nullptr;
    QList<SlidableAction> actions;
    SlidablePaneSide side = SlidablePaneSide::start;
    // Share of the row's width the pane takes when open.
    double paneFraction = 0.5;
    // A tap on the face (not on one of its buttons) while the row is closed.
    SlidableHandler onRow;
};

// A list row that slides sideways to show its actions in a pane beside its face: the pane lies
// at the start (slide right) or at the end (slide left) and takes a given share of the row.
class SlidableRow : public QWidget
{
    Q_OBJECT

public:
    SlidableRow(QWidget *context,
                QString key,
                SlidableRowOptions options,
                QWidget *parent = nullptr);
    // A face of a round avatar, a title and a subtitle, with a start pane half the row wide.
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
    bool isOpen() const { return m_offset != 0; }
    void open();
    void close();
    QWidget *tile() const { return m_tile; }
    QWidget *content() const { return m_content; }
    QWidget *pane() const { return m_pane; }
    // None on a row without the avatar face.
    QWidget *avatar() const { return m_avatar; }
    QList<QPushButton *> actionButtons() const { return m_buttons; }
    SlidablePaneSide side() const { return m_side; }
    int paneWidth() const;
    QSize sizeHint() const override;
    // The face lies in the row by hand: its wrapped texts give the row its height.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchFace(QWidget *widget);
    void setOffset(int offset);
    void slideTo(int offset);
    int openOffset() const;

    QPointer<QWidget> m_context;
    QString m_key;
    SlidableHandler m_onAvatar;
    SlidableHandler m_onRow;
    QList<SlidableAction> m_actions;
    SlidablePaneSide m_side = SlidablePaneSide::start;
    double m_paneFraction = 0.5;
    QWidget *m_pane;
    QWidget *m_tile;
    QWidget *m_content = nullptr;
    QWidget *m_avatar = nullptr;
    QList<QPushButton *> m_buttons;
    QVariantAnimation *m_anim;
    int m_offset = 0;
    QPoint m_pressPos;
    int m_pressOffset = 0;
    bool m_dragging = false;
    bool m_pressed = false;
};
