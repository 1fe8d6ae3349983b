#pragma once

#include <QWidget>

class ChatUsersMixin;
class CustomPage;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

// The chat user list: the people one can write to with their online state; a tap opens the
// conversation. Dragging the list past its top, or F5, loads it again.
class ChatUsers : public QWidget
{
    Q_OBJECT

public:
    explicit ChatUsers(QWidget *parent = nullptr);

    ChatUsersMixin *mixin() const { return m_mixin; }
    QScrollArea *list() const { return m_list; }
    // The list loads again.
    void refresh();

    // How far the list must be pulled past its top to load again.
    static constexpr int pullDistance = 60;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void redraw();
    QWidget *userCard(int index);
    void enablePullToRefresh();

    ChatUsersMixin *m_mixin = nullptr;
    CustomPage *m_page = nullptr;
    QStackedWidget *m_body = nullptr;
    QScrollArea *m_list = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QWidget *m_loading = nullptr;
    QWidget *m_canceled = nullptr;
    double m_pulled = 0;
};
