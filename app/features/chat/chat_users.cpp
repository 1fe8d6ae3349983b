/*
 * Shows the chat users as cards on one page of a three-page stack and loads them after
 * construction, on F5 and on a pull past the top. The mixin holds the load state and the users;
 * its changed() signal leads to redraw(), which picks the page and rebuilds the cards. refresh()
 * just starts a load, so the data comes back through that signal. For the pull, eventFilter()
 * records the greatest distance in m_pulled, and the scroller's state handler compares it with
 * pullDistance when the drag ends.
 */
#include "app/features/chat/chat_users.h"

#include "app/features/chat/chat_users_mixin.h"
#include "app/features/sys/session_widgets.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/feedback/widget_util_for_progress.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/pictures/build_cached_network_image.h"
#include "shared/ui/tap_filter.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollEvent>
#include <QScroller>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

ChatUsers::ChatUsers(QWidget *parent)
    : QWidget(parent)
    , m_mixin(new ChatUsersMixin(this))
{
    setObjectName(QStringLiteral("ChatUsers"));
    // The order of the addWidget calls on this stack matters: redraw() selects by index, 0 for
    // loading, 1 for canceled and 2 for the list.
    m_body = new QStackedWidget;
    // The cancel callback is stored in the progress widget, so it holds a guarded pointer and does
    // nothing once the mixin is gone.
    QPointer<ChatUsersMixin> mixin = m_mixin;
    ProgressOptions progress;
    progress.size = 50;
    progress.onCancel = [mixin] {
        if (mixin)
            mixin->cancel();
    };
    m_loading = WidgetUtilForProgress::simple(this, std::move(progress));
    auto *loadingBox = new QWidget;
    auto *loadingLayout = new QVBoxLayout(loadingBox);
    loadingLayout->addWidget(m_loading, 0, Qt::AlignCenter);
    m_body->addWidget(loadingBox);

    auto *canceled = new QLabel(QStringLiteral("Bir şeyler ters gitti"));
    canceled->setObjectName(QStringLiteral("canceledText"));
    canceled->setAlignment(Qt::AlignCenter);
    canceled->setStyleSheet(QStringLiteral("color: #4A5A75; font-size: 16px;"));
    m_canceled = canceled;
    m_body->addWidget(canceled);

    m_list = SessionWidgets::scrollColumn(m_rows);
    m_list->setObjectName(QStringLiteral("userList"));
    m_list->setFocusPolicy(Qt::StrongFocus);
    m_rows->setSpacing(8);
    m_body->addWidget(m_list);
    enablePullToRefresh();

    CustomPageOptions options;
    options.title = QStringLiteral("Mesajlar");
    options.body = m_body;
    m_page = SessionWidgets::framePage(this, std::move(options));

    connect(m_mixin, &ChatUsersMixin::changed, this, &ChatUsers::redraw);
    // Draws the state before the first load, when the mixin has no users yet.
    redraw();
    // After the first frame.
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void ChatUsers::refresh()
{
    // The task runs up to its first wait inside this call, so the loading page is already chosen
    // when refresh() returns.
    AppErrorHandler::detach(m_mixin->onInit(), QStringLiteral("Chat/KullaniciListesi"));
}

void ChatUsers::enablePullToRefresh()
{
    QWidget *viewport = m_list->viewport();
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
    QScroller *scroller = QScroller::scroller(viewport);
    QScrollerProperties properties = scroller->scrollerProperties();
    // A short list can be pulled as well as a long one.
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QScrollerProperties::OvershootAlwaysOn);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QScrollerProperties::OvershootAlwaysOff);
    // Limits the pull to 0.4 of the viewport's size. In a viewport 600 high that is 240, well
    // beyond pullDistance; one less than 150 high could not reach the 60 needed.
    properties.setScrollMetric(QScrollerProperties::OvershootDragDistanceFactor, 0.4);
    scroller->setScrollerProperties(properties);
    viewport->installEventFilter(this);
    // A drag starts by clearing the distance of the one before. The next state change, to
    // scrolling or to inactive, ends the drag and decides about the reload.
    connect(scroller, &QScroller::stateChanged, this, [this](QScroller::State state) {
        if (state == QScroller::Dragging) {
            m_pulled = 0;
            return;
        }
        if (m_pulled >= pullDistance) {
            // Cleared before the reload, so that the later change from scrolling to inactive does
            // not load a second time for the same pull.
            m_pulled = 0;
            refresh();
        }
    });
}

// Keeps the largest pull of the current drag, so easing back before letting go still reloads: 75
// and then 40 leaves 75. Overshoot outside a drag, as when a fling bounces, is not counted. The
// event is passed on, because the scroll area needs it to move its content.
bool ChatUsers::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::Scroll) {
        const auto *scroll = static_cast<QScrollEvent *>(event);
        // Past the top the content follows the finger downwards: a negative overshoot.
        if (QScroller::scroller(m_list->viewport())->state() == QScroller::Dragging)
            m_pulled = std::max(m_pulled, -scroll->overshootDistance().y());
    }
    return QWidget::eventFilter(watched, event);
}

void ChatUsers::keyPressEvent(QKeyEvent *event)
{
    // The list has the focus; keys it does not use travel up through its parents to this widget.
    if (event->key() == Qt::Key_F5) {
        refresh();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChatUsers::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // F5 reaches the list as soon as it is shown.
    m_list->setFocus(Qt::OtherFocusReason);
}

// Builds one card for the user at this index, which must lie within users(). The card gets its
// parent when redraw() adds it to the rows.
QWidget *ChatUsers::userCard(int index)
{
    const ChatUser &user = m_mixin->users().at(index);
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("userCard"));
    card->setCursor(Qt::PointingHandCursor);
    card->setStyleSheet(QStringLiteral("#userCard { background: white; border: 1px solid #D5DBE6;"
                                       " border-radius: 10px; }"));
    card->setMinimumHeight(64);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(12);
    CachedNetworkImageOptions picture;
    picture.url = user.avatar;
    picture.circle = true;
    picture.radius = 22;
    auto *avatar = new BuildCachedNetworkImage(std::move(picture));
    avatar->setObjectName(QStringLiteral("userAvatar"));
    row->addWidget(avatar);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *title = new QLabel(user.title());
    title->setObjectName(QStringLiteral("userTitle"));
    // Names are data from the server; plain text keeps a name containing markup from being
    // rendered as rich text.
    title->setTextFormat(Qt::PlainText);
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 700; color: #1B2B4B;"));
    texts->addWidget(title);
    auto *state = new QLabel(user.isOnline ? QStringLiteral("çevrimiçi")
                                           : QStringLiteral("çevrimdışı"));
    state->setObjectName(QStringLiteral("userState"));
    state->setStyleSheet(user.isOnline ? QStringLiteral("font-size: 13px; color: #2E7D32;")
                                       : QStringLiteral("font-size: 13px; color: #6B7A90;"));
    texts->addWidget(state);
    row->addLayout(texts, 1);
    auto *arrow = new QLabel;
    arrow->setPixmap(KitIcons::pixmap(
            QStringLiteral("chevron_right"), QColor(0xFF4A5A75), 24, devicePixelRatioF()));
    row->addWidget(arrow);
    QPointer<QWidget> self(this);
    // A copy, since `user` refers into the mixin's list, which a reload clears while this callback
    // may still exist.
    const ChatUser chosen = user;
    TapFilter::attach(card, [self, chosen] {
        if (self)
            ChatUsersMixin::openConversation(self, chosen);
    });
    return card;
}

void ChatUsers::redraw()
{
    // States other than these two, including the one before the first load, show the list page.
    // The cards are rebuilt whichever page is visible, so they match users() when the list
    // appears.
    const QString &state = m_mixin->apiResult().loadingState;
    if (state == QLatin1String("loading")) {
        m_body->setCurrentIndex(0);
    } else if (state == QLatin1String("canceled")) {
        m_body->setCurrentIndex(1);
    } else {
        m_body->setCurrentIndex(2);
    }
    SessionWidgets::clear(m_rows);
    for (int i = 0; i < m_mixin->users().size(); ++i)
        m_rows->addWidget(userCard(i));
    // Takes the spare height, so that a few cards stay at the top instead of spreading out.
    m_rows->addStretch(1);
}
