#pragma once

#include "app/features/chat/chat_details_mixin.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

class ChatDetailsState;
class CustomPage;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

// The conversation with one partner, oldest message at the top and the newest at the bottom,
// next to the input bar. Scrolling to the top reads the older page. While it is open the scanner
// listener is paused, so that keys go to the text field; it resumes when the screen closes.
class ChatDetails
    : public QWidget
    , public ChatDetailsMixin
{
    Q_OBJECT

public:
    // `argument`: the route's text argument (the partner's reference, or "").
    explicit ChatDetails(const QString &argument, QWidget *parent = nullptr);
    ~ChatDetails() override;

    QCoro::Task<> getTheMessages() override;
    void redrawConversation() override;

    ChatDetailsState *state() const { return m_state; }
    CustomPage *page() const { return m_page; }
    QScrollArea *conversation() const { return m_scroll; }
    QLineEdit *textField() const { return m_field; }
    // Jumps to the newest message and stays there while the conversation grows.
    void scrollDown();

    // How far the conversation must be pulled past its start to count as reaching it.
    static constexpr int pullDistance = 40;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCoro::Task<> start();
    void redraw();
    void redrawHeader();
    void redrawMessages();
    QWidget *tileFor(int index);
    void scrollListener(int value);
    // The view stands at its start: the older page is read unless one is being read or none
    // is left.
    void reachedTop();
    void keepPlace();
    void applyAnchor();
    void setScroll(int value);
    void send();
    QWidget *buildInputBar();
    QWidget *buildEmptyPrompt();

    ChatDetailsState *m_state = nullptr;
    CustomPage *m_page = nullptr;
    QStackedWidget *m_area = nullptr;
    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_olderIndicator = nullptr;
    QLineEdit *m_field = nullptr;
    QLabel *m_partnerName = nullptr;
    QVBoxLayout *m_avatarBox = nullptr;
    QString m_avatarUrl;
    QHash<qint64, QPointer<QWidget>> m_tiles;
    QList<qint64> m_order;
    QSet<qint64> m_reportedBroken;
    // Where the view is held while the conversation's height changes, until the user scrolls.
    enum class Anchor { none, bottom, fromBottom };
    Anchor m_anchor = Anchor::none;
    int m_fromBottom = 0;
    bool m_scrolling = false;
    bool m_pulled = false;
    bool m_started = false;
};
